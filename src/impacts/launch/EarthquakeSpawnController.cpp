/*
 * Leads the player from a tap on the globe to a quake. A tap that hits the planet fixes the target
 * and whether it is water, and opens the popup. Confirming checks the needed objects, takes
 * payment, sets off a wave or a crack, and passes the estimated toll to the report and the
 * population. `isWater` and `pick` carry the choice from the tap to the confirmation, and
 * confirming and cancelling both finish in `EndPick`.
 */
#include "impacts/launch/EarthquakeSpawnController.h"

#include "core/cities/GeoImpactCalculator.h"
#include "core/planet/PlanetClickProbeSimple.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "core/water/PlanetWaterWave.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "impacts/reports/LocationLine.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "impacts/terrain/ImpactDeformer.h"
#include "shell/audio/AudioManager.h"
#include "shell/menu/ReportWindow.h"
#include "shell/menu/SimpleToggleView.h"
#include "shell/panel/UIDefaultsBinder.h"
#include "wallet/Payment.h"

namespace pelmora {

void EarthquakeSpawnController::Awake() {
    if (!mainCam) mainCam = Camera::Main();
    if (!mainCam) Log::Warning("[PlanetClickProbeSimple] Camera가 비어 있습니다.");
    SetActive(targetPopupPanel, false);
}

void EarthquakeSpawnController::BeginTargetSelection() {
    // The callback lets the pick call off the selection by the same route as the selector's own
    // cancel.
    pick.Arm(*this, [this] { CancelTargetSelection(); });
    PauseSpin();
    SetActive(targetPopupPanel, false);
    LOG_INFO("[EarthquakeSpawn] Target selection STARTED. Click/tap Earth surface.");
}

void EarthquakeSpawnController::CancelTargetSelection() {
    EndPick();
    LOG_INFO("[EarthquakeSpawn] Target selection CANCELED.");
}

void EarthquakeSpawnController::OnTargetPopupCancel() {
    EndPick();
}

// Undoes what `BeginTargetSelection` set up: the armed pick and the paused spin. It also gives up
// this controller's place as the current selection, if there is a manager.
void EarthquakeSpawnController::EndPick() {
    SetActive(targetPopupPanel, false);
    pick.End();
    RestoreSpin();
    if (DisasterSelectionManager::Instance) DisasterSelectionManager::Instance->ClearCurrent(this);
}

void EarthquakeSpawnController::Update() {
    // The tap is polled even without a camera; the check here is what lets `TryPickEpicenter`
    // dereference `mainCam`.
    if (const auto tap = pick.PollTap(); tap && mainCam) TryPickEpicenter(*tap);
}

// Each early return comes before anything is stored, so a tap that misses leaves the earlier
// target, marker and popup as they were.
void EarthquakeSpawnController::TryPickEpicenter(Vector2 screenPoint) {
    if (!targetPlanet) return Log::Warning("[EarthquakeSpawn] mainCam or targetPlanet is missing.");
    const auto hit = TargetPick::Cast(*mainCam, screenPoint, earthLayerMask);
    if (!hit) return LOG_INFO("[EarthquakeSpawn] Raycast missed Earth collider.");
    const auto* planet = hit->collider->node().GetInParents<QorPlanet>();
    if (!planet) {
        if (logResult) LOG_INFO("[PlanetClickProbeSimple] QorPlanet 컴포넌트를 찾지 못했습니다.");
        return;
    }

    // Kept until the player confirms, when it selects the checks, the sound and the kind of quake.
    isWater = IsWaterAtWorldPosition(*planet, hit->point, logResult);
    // The target is held relative to `targetPlanet`, while the marker may hang from `planetRoot`
    // instead.
    pick.Choose(hit->point, targetPlanet->node());
    pick.PlaceMarker(epicenterMarkerPrefab, epicenterMarkerOffset, planetRoot ? *planetRoot : targetPlanet->node());
    SetActive(targetPopupPanel, true);
    const LatLon place = pick.Place();
    ShowLocation(place, locationLocalizer, locationText);
    LOG_INFO("[EarthquakeSpawn] Epicenter picked at lat={:.2f}, lon={:.2f}", place.latitude, place.longitude);
}

// Looks the binder up once and keeps it, so later calls return from the first branch. Without a
// binder the quake still happens, at magnitude 1.
float EarthquakeSpawnController::GetEarthquakeScaleFromUI() {
    if (uiBinder) {
        LOG_INFO("11uiBinder.earthquakeScale:{}", uiBinder->EarthquakeScale());
        return uiBinder->EarthquakeScale();
    }
    uiBinder = World::Find<UIDefaultsBinder>();
    if (!uiBinder) {
        Log::Warning("[EarthquakeSpawn] UIDefaultsBinder was not found; the magnitude is 1.");
        return 1;
    }
    LOG_INFO("22uiBinder.earthquakeScale:{}", uiBinder->EarthquakeScale());
    return uiBinder->EarthquakeScale();
}

// Besides checking, it fills in the wave or the deformer that the trigger methods then use without
// a check of their own. Only the one that the picked surface needs is looked up, so a missing wave
// does not stop a quake on land.
bool EarthquakeSpawnController::CanTrigger() {
    const auto refuse = [this](std::string_view missing) {
        Log::Warning("[EarthquakeSpawn] TriggerEarthquake{}: {} is missing.", isWater ? "Wave" : "Deform", missing);
        return false;
    };
    if (!pick.HasTarget()) return refuse("pendingHitPointWorld");
    if (isWater) {
        if (!planetWaterWave) planetWaterWave = PlanetWaterWave::Instance;
        // `refuse` runs only when the left side is unset; it logs and returns false, which becomes
        // the result.
        return planetWaterWave || refuse("PlanetWaterWave");
    }
    // Tries the planet's own node first, and the nodes under `planetRoot` only if that has none.
    if (!impactDeformer) impactDeformer = targetPlanet->node().Get<ImpactDeformer>();
    if (!impactDeformer && planetRoot) impactDeformer = planetRoot->GetInChildren<ImpactDeformer>();
    return impactDeformer || refuse("ImpactDeformer");
}

void EarthquakeSpawnController::OnTargetPopupOk() {
    // The order matters: payment is not attempted for a quake that cannot be set off, and nothing
    // below runs if it is not paid.
    if (!CanTrigger() || !PayOrOpenShop(cost, "Earthquake", ShopPanel)) return;
    const float magnitude = GetEarthquakeScaleFromUI();
    PlaySound(isWater ? &AudioManager::PlayTsunamiSfx : &AudioManager::PlayEarthquakeSfx);
    if (isWater)
        TriggerEarthquakeWave(magnitude);
    else
        TriggerEarthquakeDeform(magnitude);
    // Reads the direction while the pick is still in progress, so it has to stay ahead of
    // `EndPick`.
    OnQuake(pick.WorldDirection(), magnitude, isWater);
    ReportWindow::Publish(earthquakePanel);
    EndPick();
}

void EarthquakeSpawnController::TriggerEarthquakeWave(float magnitude) {
    const LatLon place = pick.Place();
    const Vector3 worldHit = pick.WorldPoint();
    // The wave takes its direction in the space of its own node, so the world direction is
    // converted there and not with the planet's node.
    const Vector3 localDir = planetWaterWave->node().DirectionToLocal(pick.WorldDirection());
    planetWaterWave->TriggerWave(localDir, 1);
    LOG_INFO("[EarthquakeSpawn] TriggerWave at lat={:.2f}, lon={:.2f}, worldHit=({:.2f}, {:.2f}, {:.2f}), "
             "localDir=({:.2f}, {:.2f}, {:.2f})",
             place.latitude, place.longitude, worldHit.x, worldHit.y, worldHit.z, localDir.x, localDir.y, localDir.z);
    OnTsunamiImpact(place.latitude, place.longitude, magnitude);
}

void EarthquakeSpawnController::TriggerEarthquakeDeform(float magnitude) {
    const Vector3 worldPos = pick.WorldPoint(), worldNormal = pick.WorldDirection();
    LOG_INFO("[EarthquakeSpawn] TriggerEarthquakeDeform: worldPos=({:.2f}, {:.2f}, {:.2f}), "
             "worldNormal=({:.2f}, {:.2f}, {:.2f}), sizeKm={}, strength={}",
             worldPos.x, worldPos.y, worldPos.z, worldNormal.x, worldNormal.y, worldNormal.z, std::max(magnitude, 0.1f),
             earthquakeDeformStrength);
    // Unlike the wave, the crack is queued with the direction in world space.
    impactDeformer->QueueCrackLine(worldNormal, magnitude, lengthDeg, segments, earthquakeDeformStrength,
                                   craterRadiusDeg, false);
    const LatLon place = pick.Place();
    OnEarthquakeImpact(place.latitude, place.longitude, magnitude);
}

void EarthquakeSpawnController::OnEarthquakeImpact(double lat, double lon, float magnitude) {
    const RegionCasualtySummary summary = impactCalc->EstimateEarthquakeCasualties(lat, lon, magnitude);
    report.ShowEarthquake(summary, {static_cast<float>(lat), static_cast<float>(lon)}, magnitude);
    // The estimate and the report come first, so the toll is worked out before this quake's dead
    // are taken from the population.
    population->ApplyEarthquakeTsunami(summary.totalDead, summary.totalInjured);
}

void EarthquakeSpawnController::OnTsunamiImpact(double lat, double lon, float magnitude) {
    const TsunamiImpactSummary summary = impactCalc->EstimateTsunamiImpact(lat, lon, magnitude);
    report.ShowTsunami(summary, magnitude);
    population->ApplyEarthquakeTsunami(summary.totalDead, summary.totalInjured);
}

} // namespace pelmora
