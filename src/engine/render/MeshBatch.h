#pragma once

#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// Draws the meshes of its node's children as one, while each stands where it stood when they were gathered, and
/// leaves them to draw themselves once any has moved, changed or gone. One draw for a hundred pieces of a body that
/// is whole until it breaks. The shaders see the node's matrix for them all, and positions in the node's space.
class MeshBatch : public Drawable {
public:
    /// Takes every renderer on a direct child that shares the first one's material, and has no values of its own.
    void Gather();
    /// Is drawn in their place in this frame.
    bool IsWhole() const { return whole; }
    void Draw(DrawList& list, const Camera& camera) override;

private:
    struct Part {
        Ref<MeshRenderer> renderer;
        MeshPtr mesh;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    void LateUpdate() override;
    void OnDisable() override;
    bool StandsAsGathered(const Part& part) const;
    void Release();

    std::vector<Part> parts;
    Mesh merged;
    MaterialPtr material;
    bool whole = false;
};

} // namespace pelmora
