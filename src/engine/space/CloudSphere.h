#pragma once

#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// A layer of cloud round its node, whose parent is taken to be the planet. Its material is the "clouds" shader, with
/// the cover in "_MainTex".
class CloudSphere : public MeshRenderer {
public:
    float radius = 1; ///< In the node's units. Nothing shows at 0 or less.
    Color color; ///< Alpha fades the whole layer.
    float brightness = 1;
    MaterialPtr ground; ///< Is told where the shadows fall.
    /// Late in every frame, for others to add their values.
    Event<Material&> OnSetProperties;

    CloudSphere();
    void Draw(DrawList& list, const Camera& camera) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    bool IsVisible() const { return radius > 0 && color.a > 0; }
    void CastShadows(float thinning) const;
};

} // namespace pelmora
