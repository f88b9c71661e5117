#pragma once

#include "engine/render/Drawable.h"

namespace pelmora {

/// Draws a mesh at its node.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    MaterialPtr material; ///< Usually shared with others.
    ShaderValues values; ///< For this renderer alone.

    /// Swaps `material` for a private copy, unless it is one already; null without a material.
    MaterialPtr OwnMaterial();
    /// The box round the mesh in the world.
    Bounds WorldBounds() const;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    std::weak_ptr<Material> ownMaterial;
};

/// Adds a renderer to `node` and gives it both.
MeshRenderer& AddMesh(Node& node, MeshPtr mesh, MaterialPtr material);

} // namespace pelmora
