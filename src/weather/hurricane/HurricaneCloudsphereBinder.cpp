/*
 * Places the marker on the cloud layer each frame and, whenever the layer sets its material
 * values, writes a mask centred on that marker. The listener lasts from enable to disable.
 */
#include "weather/hurricane/HurricaneCloudsphereBinder.h"

#include "weather/hurricane/HurricaneCenter.h"

namespace pelmora {

void HurricaneCloudsphereBinder::OnEnable() {
    if (!cloudsphere) cloudsphere = node().Get<CloudSphere>();
    if (cloudsphere) cloudsphere->OnSetProperties.Add(this, &HurricaneCloudsphereBinder::HandleSet);
}

void HurricaneCloudsphereBinder::OnDisable() {
    if (cloudsphere) cloudsphere->OnSetProperties.Remove(this);
}

void HurricaneCloudsphereBinder::Update() {
    if (!autoSnapMarkerToSurface || !cloudsphere || !hurricaneMarker) return;
    // In the layer's own frame, so `PointToWorld` adds its position, turn and scale: a radius of
    // 1.5 puts the marker 1.485 from the centre.
    const Vector3 local = DirFromLatLon(latDeg, lonDeg).Normalized() * (cloudsphere->radius * radiusScale);
    hurricaneMarker->SetPosition(cloudsphere->node().PointToWorld(local));
}

void HurricaneCloudsphereBinder::HandleSet(Material& material) {
    if (!cloudsphere || !hurricaneMarker) return;
    material.Set("_QOR_SphereMask", 1);
    material.Set("_QOR_SphereMaskPosition", Vector4::From(hurricaneMarker->Position(), 0));
    // World units, to match the mask's position: a quarter of the layer's scaled radius.
    material.Set("_QOR_SphereMaskRadius", cloudsphere->radius * std::abs(cloudsphere->node().WorldScale().x) * 0.25f);
    material.Set("_QOR_SphereMaskFalloff", 0.1f);
    material.Set("_QOR_Detail", 0);
    material.Set("_QOR_Erode", 0);
}

} // namespace pelmora
