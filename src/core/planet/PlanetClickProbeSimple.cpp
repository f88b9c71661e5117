/*
 * Turns a press on the screen into a land-or-sea answer in the log. A press casts a ray from the
 * camera, the collider it hits leads up to its planet, and `IsWaterAtWorldPosition` compares the
 * height map there with the water level. That function keeps no state of its own, so it can also
 * be called without the probe.
 */
#include "core/planet/PlanetClickProbeSimple.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Log.h"
#include "engine/text/Format.h"

namespace pelmora {

bool IsWaterAtWorldPosition(const QorPlanet& planet, Vector3 worldPos, bool logResult) {
    // Without the bulge `WaterLine` returns `waterLevel` itself, so the level logged below is the
    // very one the ground was tested against.
    const PlanetSurface surface = planet.Surface().WithoutBulge();
    const Vector3 direction = planet.node().PointToLocal(worldPos);
    const bool isWater = surface.IsWater(direction);
    if (!logResult) return isWater;
    if (const std::optional<float> land = surface.Height(direction))
        LOG_INFO("{}", Format("[PlanetClickProbeSimple] land={0:F3}, waterLevel={1:F3}, isWater={2}", *land,
                              surface.waterLevel, isWater));
    else
        Log::Warning("[PlanetClickProbeSimple] Planet MaterialHeightmap is null.");
    LOG_INFO("[PlanetClickProbeSimple] 클릭 지점은 {} 입니다. worldPos=({:.2f}, {:.2f}, {:.2f})",
             isWater ? "<color=#3399ff>바다</color>" : "<color=#66cc66>땅</color>", worldPos.x, worldPos.y, worldPos.z);
    return isWater;
}

void PlanetClickProbeSimple::Update() {
    const Touch* touch = Input::Primary();
    // Only the frame in which a press begins counts, so holding or dragging logs nothing more.
    if (!logResult || !touch || touch->phase != TouchPhase::Began) return;
    const std::string pointer = fmt::format("({:.2f}, {:.2f})", touch->position.x, touch->position.y);
    LOG_INFO("{}", Format("[PlanetClickProbeSimple] Pointer pressed at {0}", pointer));

    // The camera found at the first press is kept for later ones.
    if (!cam) cam = Camera::Main();
    if (!cam) return Log::Warning("[PlanetClickProbeSimple] There is no camera.");
    const auto hit =
        Physics::Raycast(cam->ScreenPointToRay(touch->position), 100'000, planetLayerMask, Triggers::Ignore);
    if (!hit) return;
    const Node& touched = hit->collider->node();
    const std::string point = fmt::format("({:.2f}, {:.2f}, {:.2f})", hit->point.x, hit->point.y, hit->point.z);
    LOG_INFO("{}", Format("[PlanetClickProbeSimple] Raycast hit {0} at {1}", touched.name, point));

    // The collider may sit on a child, so the planet is looked for up the hierarchy.
    const QorPlanet* planet = touched.GetInParents<QorPlanet>();
    if (!planet) return Log::Warning("[PlanetClickProbeSimple] That is no planet.");
    const bool isWater = IsWaterAtWorldPosition(*planet, hit->point, true);
    LOG_INFO("[PlanetClickProbeSimple] The point is {}.", isWater ? "sea" : "land");
}

} // namespace pelmora
