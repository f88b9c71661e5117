#pragma once

#include "engine/math/Curve.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"

namespace pelmora {

/// Paints growing rings into a mask that the planet's materials sample, all of them in one pass.
class RingMaskPainter : public Component {
public:
    struct Impact {
        Vector2 uv;
        float radius = 0; ///< In texture coordinates.
        float t = 0; ///< Its age in seconds.
        bool alive = true;
        float speedScale = 1;
    };

    static constexpr std::size_t MAX = 32; ///< One more ring pushes the oldest out.

    TexturePtr lavaMask;
    MaterialPtr paintMat;
    float baseRadius = 0.02f; ///< At the start, when none is given.
    float expansionSpeed = 0.05f; ///< Radius a second.
    float maxRadius = 0; ///< 0 or less sets no limit.
    Curve speedOverTime = Curve::Linear({{0, 1}, {5, 0.5f}});
    float feather = 0.02f;
    float ringThickness = 0; ///< 0 fills the ring.
    float additiveStrength = 1;
    bool skipWhenNoImpact = false;

    std::span<const Impact> Impacts() const { return impacts; }
    void AddImpact(const RaycastHit& hit, float speedScale = 1, float startRadius = -1) {
        AddImpactUV(hit.uv, speedScale, startRadius);
    }
    virtual void AddImpactUV(Vector2 uv, float speedScale, float startRadius);

protected:
    /// Without its mask or material it logs an error under `tag` and disables itself.
    bool CheckReferences(std::string_view tag);
    /// Grows the live rings, ends those older than a positive `lifeSeconds`, and runs the pass.
    void Paint(float lifeSeconds);
    void OnDisable() override { previous.reset(); }

    std::vector<Impact> impacts;

private:
    TexturePtr previous; ///< A pass cannot read the target that it writes.
};

} // namespace pelmora
