#pragma once

#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// A layer of cloud round its node, whose parent is taken to be the planet. Its material is the "clouds" shader, with
/// the cover in "_MainTex".
class CloudSphere : public MeshRenderer {
public:
    float radius = 1; ///< In the node's units. Nothing shows at 0 or less.
    Color color; ///< Alpha fades the whole layer.
    float opacity = 1; ///< Fades the whole layer too, for what fades it while others set the colour.
    float brightness = 1;
    MaterialPtr ground; ///< Is told where the shadows fall.
    /// Late in every frame, for others to add their values.
    Event<Material&> OnSetProperties;
    /// While set, the layer is drawn in parts, and each part has values of its own: the renderer's, and what
    /// `OnDrawPart` adds. For an effect that is paid for by every pixel of a draw but shows only in a few parts.
    bool drawInParts = false;
    /// In each drawn frame, once for each part: its values, and the cone round it, as its axis in the node's space
    /// and the cosine of its half angle.
    Event<ShaderValues&, Vector3, float> OnDrawPart;

    CloudSphere();
    void Draw(DrawList& list, const Camera& camera) override;

    /// The parts, each a patch of the layer's triangles as they are, with the cone round it.
    struct Part {
        MeshPtr mesh;
        Vector3 axis;
        float cosHalfAngle = 1;
        ShaderValues values;
    };
    static std::vector<Part> Split(const Mesh& layer, int columns, int rows);

private:
    void LateUpdate() override;
    void OnDisable() override;
    float Alpha() const { return color.a * opacity; }
    bool IsVisible() const { return radius > 0 && Alpha() > 0; }
    void CastShadows(float thinning) const;

    std::vector<Part> parts;
    MeshPtr partsOf; ///< The mesh that `parts` were cut from.
};

} // namespace pelmora
