#pragma once

#include "engine/space/CloudSphere.h"

namespace pelmora {

/// Clears the cloud layer round a hurricane marker through the cloud shader's sphere mask, and can pin the marker to a
/// place on the layer.
class HurricaneCloudsphereBinder : public Component {
public:
    Ref<CloudSphere> cloudsphere; ///< The one on this node while unset.
    Ref<Node> hurricaneMarker;
    bool autoSnapMarkerToSurface = true; ///< Puts the marker at `latDeg`, `lonDeg` on the layer every frame.
    float latDeg = 15;
    float lonDeg = 140;
    float radiusScale = 0.99f; ///< Of the layer's radius: just below the cloud tops.

    /// Listens to the layer: writes the mask into the cloud material each time the layer sets its values.
    void HandleSet(Material& material);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace pelmora
