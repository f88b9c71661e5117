/*
 * Reads the centre from the material each frame and turns it into a world position on the sphere,
 * leaving `worldPos` as it was when there is no centre or sphere.
 */
#include "weather/hurricane/HurricaneMarker.h"

#include "engine/render/MeshRenderer.h"

namespace pelmora {

std::optional<Vector2> HurricaneMarker::TryGetLatLon() const {
    const Material* material = hurricaneMat.get();
    if (!material)
        if (const auto* renderer = node().Get<MeshRenderer>()) material = renderer->material.get();
    if (!material) return std::nullopt;
    return ReadHurricaneCenter(*material, {centerLatProp, centerLonProp, centerLatLonVecProp});
}

void HurricaneMarker::Update() {
    const std::optional<Vector2> center = TryGetLatLon();
    if (!center || !sphere) return;
    const float radius = radiusOverride > 0 ? radiusOverride : sphere->WorldScale().x / 2;
    // Only the sphere's rotation is applied to the direction, since `radius` is already in world
    // units.
    worldPos = sphere->Position() + sphere->Rotation() * DirFromLatLon(center->x, center->y) * radius;
    if (marker) marker->SetPosition(worldPos);
}

} // namespace pelmora
