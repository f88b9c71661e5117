/*
 * Copies the eye's colour, centre, radius and edge falloff into the overlay's material each frame,
 * once all its references are set.
 */
#include "weather/hurricane/EyeOverlayBinder.h"

namespace pelmora {

void EyeOverlayBinder::LateUpdate() {
    if (!overlayRenderer || !hurricaneMarker || !cloudsphereRoot || !overlayRenderer->material) return;
    Material& material = *overlayRenderer->material;
    material.Set("_Color", color);
    material.Set("_CenterWS", Vector4::From(hurricaneMarker->Position(), 0));
    // In world units: 0.25 × 1.5 at a root scale of 2 gives 0.75. The absolute value keeps a
    // mirrored root's radius positive.
    material.Set("_Radius",
                 std::max(eyeRadiusRatio * cloudsphereRadiusLocal * std::abs(cloudsphereRoot->WorldScale().x), 0.001f));
    material.Set("_Falloff", std::max(falloff, 0.001f));
}

} // namespace pelmora
