#pragma once

#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// Feeds the eye-overlay material with where the eye is and how large, from a marker on the cloud layer. The values go
/// to the shared material, so every renderer that uses it shows them.
class EyeOverlayBinder : public Component {
public:
    Ref<MeshRenderer> overlayRenderer;
    Ref<Node> hurricaneMarker;
    Ref<Node> cloudsphereRoot;
    float cloudsphereRadiusLocal = 1.5f; ///< The layer's radius in its root's units.
    float eyeRadiusRatio = 0.25f; ///< Of the layer's radius.
    float falloff = 0.2f; ///< The share of the radius over which the edge fades.
    Color color{1, 0, 0, 0.9f};

private:
    void LateUpdate() override;
};

} // namespace pelmora
