/*
 * Runs meteor and nuke launches through one flow. `currentMode` is set before selection starts and
 * decides the popup, the price label, the prefab, the scale and the camera view. A tap stores the
 * hit and the target; confirming launches a body from straight above that target, and cancelling
 * restores the spin. The impact methods later turn a place and a size into a casualty report, with
 * `death` and `injury` holding the latest totals. `impactCalc` is used without a check, so it must
 * be set.
 */
#include "impacts/launch/MeteorSpawnController.h"

#include "core/cities/GeoImpactCalculator.h"
#include "core/planet/PlanetClickProbeSimple.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/scene/Log.h"
#include "impacts/bodies/MeteorGravityBody.h"
#include "impacts/bodies/NukeGravityBody.h"
#include "impacts/reports/LocationLine.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/menu/SimpleToggleView.h"
#include "shell/menu/SlideLerp.h"
#include "wallet/Payment.h"

namespace pelmora {
namespace {

constexpr float pickRange = 40000;
constexpr float meteorScalePerKm = 0.16f;
constexpr float nukeScalePerKt = 0.0005f;

// The result is a divisor in `Launch`, so a missing config or a radius of nearly zero falls back
// to the reference radius.
float PlanetRadiusKm(const GameConfig* config) {
    return static_cast<float>(config && config->radius_km > 1e-4 ? config->radius_km : GameConfig::EarthRadiusKmRef);
}

// Only logs. The loop also finds single lines left unset in a list that is not empty.
void WarnOfMissingLabels(const CasualtyReport& nukeReport, const Label* popupCity) {
    if (!nukeReport.mainCityTitle) Log::Warning("[NukeReport] nukeMainCityTitle is NULL");
    if (!popupCity) Log::Warning("[NukeReport] nukeMainCityText is NULL");
    if (!nukeReport.mainCountryTitle) Log::Warning("[NukeReport] nukeMainCountryTitle is NULL");
    if (nukeReport.subCityLines.empty()) Log::Warning("[NukeReport] nukeSubCityLines is NULL or length==0");
    for (std::size_t i = 0; i < nukeReport.subCityLines.size(); ++i)
        if (!nukeReport.subCityLines[i]) Log::Warning("[NukeReport] nukeSubCityLines[{}] is NULL", i);
}

} // namespace

void MeteorSpawnController::Awake() {
    HidePopups();
    if (!mainCam && !Camera::Main()) Log::Warning("[PlanetClickProbeSimple] Camera가 비어 있습니다.");
    meteorReport.Reset();
    // A yield that is already positive is kept; zero or less takes the default.
    if (currentNukeYieldKt <= 0) currentNukeYieldKt = static_cast<float>(defaultYieldKt);
}

void MeteorSpawnController::SetMeteorRadiusKm(float km) {
    // Holds the radius between 0.1 and 500 km: 0.05 becomes 0.1 and 800 becomes 500.
    currentMeteorRadiusKm = Clamp(km, 0.1f, 500);
    LOG_INFO("[MeteorSpawn] Meteor radius set from UI = {:.1f} km", currentMeteorRadiusKm);
}

void MeteorSpawnController::SetNukeYieldKt(float kt) {
    currentNukeYieldKt = std::max(kt, 1.0f);
    LOG_INFO("[NukeSpawn] Nuke yield set from UI = {:.1f} kt", currentNukeYieldKt);
}

void MeteorSpawnController::BeginMeteorExperiment() {
    // Set before the selection starts, which already reads the mode for its log line.
    currentMode = ImpactMode::Meteor;
    BeginMeteorTargetSelection();
}

void MeteorSpawnController::BeginNukeExperiment() {
    currentMode = ImpactMode::Nuke;
    BeginMeteorTargetSelection();
}

void MeteorSpawnController::BeginMeteorTargetSelection() {
    pick.Arm(*this, [this] { OnTargetPopupCancel(); });
    PauseSpin();
    HidePopups();
    LOG_INFO("[MeteorSpawn] Target selection started. Mode={}. Click/tap Earth surface.",
             IsMeteor() ? "Meteor" : "Nuke");
}

void MeteorSpawnController::Update() {
    if (const auto tap = pick.PollTap(); tap && mainCam) TryPickImpactPoint(*tap);
}

void MeteorSpawnController::TryPickImpactPoint(Vector2 screenPoint) {
    if (!planetRoot) return Log::Warning("[MeteorSpawn] mainCam 또는 planetRoot가 비어 있습니다.");
    const auto hit = TargetPick::Cast(*mainCam, screenPoint, hitMask, pickRange, Triggers::Hit);
    if (!hit) return LOG_INFO("[MeteorSpawn] Raycast missed Earth collider.");

    LOG_INFO("[ImpactClickTest] UV=({:.2f}, {:.2f}) Tri={}", hit->uv.x, hit->uv.y, hit->triangle);
    // The whole hit is kept, not just its point, because `Launch` passes it on to the body as the
    // planned hit.
    lastClickHit = *hit;
    // The target belongs to `targetPlanet` when that is set, but the marker hangs from
    // `planetRoot` in either case.
    pick.Choose(hit->point, targetPlanet ? *targetPlanet : *planetRoot);
    pick.PlaceMarker(targetMarkerPrefab, targetMarkerOffset, *planetRoot);
    ShowPopup();

    // From here on the surface is only looked up for the log; a launch does not depend on land or
    // water.
    if (!logResult) return;
    if (const auto* planet = hit->collider->node().GetInParents<QorPlanet>())
        IsWaterAtWorldPosition(*planet, hit->point, true);
    else
        LOG_INFO("[PlanetClickProbeSimple] QorPlanet 컴포넌트를 찾지 못했습니다.");
}

void MeteorSpawnController::ShowPopup() {
    const LatLon place = pick.Place();
    SetActive(IsMeteor() ? targetPopupPanel : targetNukePopupPanel, true);
    if (const GeoPlaceResult nearest = impactCalc->GetPlaceByLatLon(place.latitude, place.longitude); nearest.found) {
        LOG_INFO("city found:{}", nearest.cityName);
        // Both popups' labels get the name, whichever of the two is open.
        for (Label* label : {mainCityText, nukeMainCityText}) SetText(label, nearest.cityName);
    } else {
        LOG_INFO("city Not found");
    }
    ShowLocation(place, locationLocalizer, locationText);
    ShowLocation(place, nukeLocationLocalizer, NukelocationText);
    LOG_INFO("[MeteorSpawn] Target picked at lat={:.2f}, lon={:.2f}", place.latitude, place.longitude);
}

void MeteorSpawnController::HidePopups() {
    for (Node* popup : {targetPopupPanel, targetNukePopupPanel}) SetActive(popup, false);
}

void MeteorSpawnController::OnTargetPopupOk() {
    // `CanLaunch` goes first, so nobody pays for a launch that cannot happen. If payment fails,
    // the popup stays open and the target is kept.
    if (!CanLaunch() || !PayOrOpenShop(cost, IsMeteor() ? "Asteroid" : "Nuke", ShopPanel)) return;
    HidePopups();
    // Has to run before `pick.End`, because it reads the target from the pick. Unlike a cancel,
    // this path does not restore the spin.
    Launch();
    pick.End();
    CloseMenu();
}

void MeteorSpawnController::OnTargetPopupCancel() {
    HidePopups();
    pick.End();
    RestoreSpin();
}

void MeteorSpawnController::CloseMenu() {
    if (framing) framing->ToCenter();
    if (slideLerp) slideLerp->Close();
}

bool MeteorSpawnController::CanLaunch() const {
    const std::string_view tag = IsMeteor() ? "MeteorSpawn" : "NukeSpawn";
    if (!(IsMeteor() ? meteorPrefab : nukePrefab) || !planetRoot) {
        Log::Warning("[{}] {} 또는 planetRoot가 비어 있습니다. 스폰 불가.", tag,
                     IsMeteor() ? "meteorPrefab" : "nukePrefab");
        return false;
    }
    if (!pick.HasTarget()) Log::Warning("[{}] Pending hit point is zero. Did you pick a target?", tag);
    return pick.HasTarget();
}

// Builds the whole flight from the picked point as it is now: the body starts on the line from the
// planet's centre through that point and heads straight down it.
void MeteorSpawnController::Launch() {
    RaycastHit aim = lastClickHit;
    aim.point = pick.WorldPoint();
    const Vector3 up = (aim.point - planetRoot->Position()).Normalized();
    // Measured to the picked point, so the body's surface radius fits the ground at that place. A
    // distance of 1000 units on a planet of 5000 km gives 0.2 units per km, and a speed of 10 km a
    // second becomes 2 units a second.
    const float radiusUnits = Distance(aim.point, planetRoot->Position());
    const float unitsPerKm = radiusUnits / PlanetRadiusKm(config);
    const Vector3 start = aim.point + up * (entryAltitudeKm * unitsPerKm);
    const Vector3 velocity = -up * (initialSpeedKmPerSec * unitsPerKm);

    Node& body = Instantiate(IsMeteor() ? meteorPrefab : nukePrefab, start);
    const float scale = IsMeteor() ? currentMeteorRadiusKm * meteorScalePerKm : currentNukeYieldKt * nukeScalePerKt;
    // A 10 km meteor has a scale of 10 * 0.16 = 1.6, and a reference radius of 2 halves that to
    // 0.8 times the prefab's size. The lower bound keeps the division from being by zero.
    body.SetLocalScale(body.LocalScale() * (scale / std::max(referenceMeteorRadiusKm, 1e-4f)));

    // The component found on the body decides here, not the mode. In both branches the size is set
    // first, and `SetPlannedHit` follows `Init` because it needs the planet that `Init` stores.
    if (auto* meteor = body.Get<MeteorGravityBody>()) {
        meteor->meteorRadiusKm = currentMeteorRadiusKm;
        meteor->Init(planetRoot, velocity, radiusUnits, lavaPainters);
        meteor->SetPlannedHit(aim);
        LOG_INFO("[MeteorSpawn] Spawned meteor (R={:.1f} km) at ({:.2f}, {:.2f}, {:.2f}), heading to impact.",
                 currentMeteorRadiusKm, start.x, start.y, start.z);
    } else if (auto* warhead = body.Get<NukeGravityBody>()) {
        warhead->nukeNum = currentNukeYieldKt;
        warhead->Init(planetRoot, velocity, radiusUnits);
        warhead->SetPlannedHit(aim);
    }
    if (!cameraController) return;
    if (IsMeteor())
        cameraController->StartTracking(&body, viewScale.Evaluate(scale));
    else
        cameraController->StartTracking(&body, warheadViewScale, warheadViewTilt, warheadViewAim);
}

// Adds the people outside the cities to the toll, which the nuke's report does not do.
void MeteorSpawnController::OnMeteorImpact(double lat, double lon, float meteorSizeKm) {
    Report(meteorReport, impactCalc->EstimateRegionalCasualties(lat, lon, meteorSizeKm),
           Format("{0:0.0} km", meteorSizeKm), mainCityText,
           impactCalc->EstimateCountrysideCasualties(lat, lon, meteorSizeKm, PeopleOutsideCities()));
}

// What is left of the living population after the cities' total, and never negative: 8000 people
// with 5000 in cities leave 3000, while 4000 leave 0. Without a population or a city database it
// counts nobody.
double MeteorSpawnController::PeopleOutsideCities() const {
    if (!population || !impactCalc->cityDb) return 0;
    return std::max(0.0, population->Population() - static_cast<double>(impactCalc->cityDb->TotalPopulation()));
}

void MeteorSpawnController::OnNukeImpact(double lat, double lon, float yieldKt) {
    const RegionCasualtySummary summary = impactCalc->EstimateNuclearCasualties(lat, lon, yieldKt);
    // An empty result is only logged; the report below is still filled from it.
    if (summary.cityResults.empty()) LOG_INFO("[NukeReport] No affected cities. Set '-' and return.");
    WarnOfMissingLabels(nukeReport, nukeMainCityText);
    Report(nukeReport, summary, Format("{0:0.0} kt", yieldKt), nukeMainCityText);
    // Logs `death` and `injury`, which `Report` has just set, so it must stay after that call.
    LOG_INFO("[NukeReport] lat={:.2f}, lon={:.2f}, yieldKt={}: cities={}, fatalR={:.1f}km, maxR={:.1f}km, dead={}, "
             "injured={}",
             lat, lon, yieldKt, summary.cityResults.size(), summary.fatalRadiusKm, summary.maxRadiusKm, death, injury);
}

void MeteorSpawnController::Report(const CasualtyReport& page, const RegionCasualtySummary& summary,
                                   std::string_view size, Label* popupCity, std::optional<Toll> beyondCities) {
    // With 300 dead in the cities and 50 beyond them, `death` is 350 and the page is given that
    // total. Without `beyondCities` the page gets no total of its own and has only the summary to
    // go by.
    death = summary.totalDead + (beyondCities ? beyondCities->dead : 0);
    injury = summary.totalInjured + (beyondCities ? beyondCities->injured : 0);
    const std::string mainCity = page.Fill(summary, size, beyondCities ? std::optional(death) : std::nullopt);
    // An open popup is asking about the next target.
    if (!pick.HasTarget()) SetText(popupCity, mainCity);
}

} // namespace pelmora
