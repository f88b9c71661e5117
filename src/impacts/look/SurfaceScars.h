#pragma once

#include "core/planet/QorPlanet.h"

#include <deque>

namespace pelmora {

/// A piece of a sphere round a direction, for a decal. Its texture coordinates run from -1 to 1, v to the north, over
/// `halfAngles` radians to either side.
MeshPtr SurfacePatch(Vector3 direction, float radius, Vector2 halfAngles);

/// Draws the fine detail of craters and cracks, which the planet's mesh is too coarse to hold. It sits on the planet's
/// node. Each scar's shader gets "_Age" in seconds, "_Seed", and its "_HalfAngles".
class SurfaceScars : public Drawable {
public:
    std::size_t limit = 16; ///< Beyond it the oldest goes, and leaves only its dent.

    void Add(MaterialPtr material, Vector3 localDirection, Vector2 halfAngles);
    void Draw(DrawList& list, const Camera& camera) override;

private:
    struct Scar {
        MeshPtr mesh;
        MaterialPtr material;
        ShaderValues values;
        Vector3 direction;
        bool madeAtSea = false;
        float age = 0;
    };

    void Awake() override { planet = node().Get<QorPlanet>(); }
    void Update() override;

    Ref<QorPlanet> planet;
    std::deque<Scar> scars;
};

} // namespace pelmora
