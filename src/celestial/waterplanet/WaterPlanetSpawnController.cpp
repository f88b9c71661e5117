/*
 * Runs a launch from aiming to impact. Arming the pick stops the Earth, a tap stores the hit and
 * opens the popup, and the answer either cancels or pays and spawns. `pick`, `pendingHit` and the
 * pending count carry the choice between these steps, and are cleared only once the spawn has used
 * them. After the spawn, `Update` watches the body so that the camera can let go when it strikes.
 */
#include "celestial/waterplanet/WaterPlanetSpawnController.h"

#include "celestial/waterplanet/WaterPlanetBody.h"
#include "core/environment/GameConfig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/menu/SimpleToggleView.h"
#include "shell/menu/SlideLerp.h"
#include "shell/panel/ButtonRow.h"
#include "wallet/Payment.h"

namespace pelmora {
namespace {

std::string VectorText(Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

} // namespace

void WaterPlanetSpawnController::Awake() {
    if (!config) config = World::Find<GameConfig>();
    if (!mainCam) mainCam = Camera::Main();
    HidePopup();
    BindOnly(popupYesButton, *this, [this] { OnPopupYes(); });
    BindOnly(popupNoButton, *this, [this] { OnPopupNo(); });
    if (logVerbose)
        LOG_INFO("[WaterPlanetSpawn] popup={0}, prefab={1}", popupPanel ? popupPanel->name : "NULL",
                 waterPlanetPrefab ? waterPlanetPrefab.name : "NULL");
}

void WaterPlanetSpawnController::BeginWaterPlanetTargetSelection(int waterPlanetCount) {
    // A cancel from the pick takes the same path as the No button, so it also sets the spin again.
    pick.Arm(*this, [this] { OnPopupNo(); });
    if (planetSpin) planetSpin->degreesPerSimDay = offRotationDegPerDay;
    HidePopup();
    // Drops the hit of an earlier selection, which would otherwise aim this one.
    pendingHit.reset();
    // A request for 0 becomes 1, and one for 100 becomes 40.
    pendingWaterPlanetCount = Clamp(waterPlanetCount, 1, maxCount);
    if (logVerbose)
        LOG_INFO("[WaterPlanetSpawn] Target selection started. pendingCount={0}", pendingWaterPlanetCount);
    else
        LOG_INFO("[WaterPlanetSpawn] Target selection started.");
}

void WaterPlanetSpawnController::Update() {
    if (const auto tap = pick.PollTap(); tap && mainCam) TryPickTarget(*tap);
    // The close view lets go as the body strikes, rather than follow it down into the sea.
    if (falling && falling->HasImpacted()) {
        // The camera may be tracking something else by now, and then it is left alone.
        if (cameraController && cameraController->IsTracking(falling->node())) cameraController->StopTracking();
        falling = nullptr;
    }
}

void WaterPlanetSpawnController::TryPickTarget(Vector2 screenPos) {
    if (!mainCam || !planetRoot) return Log::Warning("[WaterPlanetSpawn] mainCam 또는 planetRoot가 비어 있습니다.");
    // A miss leaves the hit empty and returns without ending the pick.
    pendingHit = TargetPick::Cast(*mainCam, screenPos, earthLayerMask);
    if (!pendingHit) return LOG_INFO("[WaterPlanetSpawn] Raycast missed Earth collider.");

    // The place and the marker below are taken from the pick, so the point has to be chosen first.
    pick.Choose(pendingHit->point, *planetRoot);
    const LatLon place = pick.Place();
    LOG_INFO("[WaterPlanetSpawn] Target picked at lat={:.2f}, lon={:.2f}", place.latitude, place.longitude);
    pick.PlaceMarker(targetMarkerPrefab, targetMarkerOffset, *planetRoot);
    if (popupPanel) {
        // Set only when there is a panel to show; `OnPopupYes` does nothing while it is false.
        isPopupOpen = true;
        SetText(popupMessage, Format("물 행성 {0}개를 이곳에 떨어뜨릴까요?\n바다가 차올라 낮은 땅이 물에 잠깁니다.",
                                     pendingWaterPlanetCount));
        if (popupMessageLocalizer) {
            popupMessageLocalizer->arguments = {{"", FormatValue(pendingWaterPlanetCount)}};
            popupMessageLocalizer->Refresh();
        }
        popupPanel->SetActive(true);
    }
    if (logVerbose) {
        LOG_INFO("{}", Format("[WaterPlanetSpawn] Target picked at worldPos={0}, ", VectorText(pendingHit->point)) +
                           Format("count={0}", pendingWaterPlanetCount));
    } else {
        LOG_INFO("[WaterPlanetSpawn] Target picked. Showing popup.");
    }
}

void WaterPlanetSpawnController::OnPopupYes() {
    // Nothing is charged for a launch that cannot happen.
    if (!isPopupOpen) return;
    if (!waterPlanetPrefab || !planetRoot)
        return Log::Warning("[WaterPlanetSpawn] waterPlanetPrefab 또는 planetRoot가 비어 있어 스폰할 수 없습니다.");
    if (!PayOrOpenShop(cost, "Water", ShopPanel)) return;

    // Clears `isPopupOpen`, so a second press of Yes returns before it can pay again.
    HidePopup();
    const int count = std::max(1, pendingWaterPlanetCount);
    LOG_INFO("[WaterPlanetSpawn] Popup YES. Spawning water planet. count={0}", count);
    // The spawn reads `pick` and `pendingHit`, so both are cleared after it. The spin is not set
    // here: that is left to the body's impact.
    InternalSpawn(count);
    pendingWaterPlanetCount = 0;
    pendingHit.reset();
    pick.End();
    CloseMenu();
}

void WaterPlanetSpawnController::OnPopupNo() {
    EndPick();
    // The player's switch may hold the Earth still; without one it turns at this launcher's rate.
    if (SimpleToggleView::Instance)
        RestoreSpin();
    else if (planetSpin)
        planetSpin->degreesPerSimDay = onRotationDegPerDay;
}

void WaterPlanetSpawnController::EndPick() {
    // Logged before `HidePopup` clears the flag, so a cancel without an open popup logs nothing.
    if (isPopupOpen) LOG_INFO("[WaterPlanetSpawn] Popup NO. Cancelled water planet spawn.");
    HidePopup();
    pendingWaterPlanetCount = 0;
    pendingHit.reset();
    pick.End();
}

void WaterPlanetSpawnController::HidePopup() {
    SetActive(popupPanel, false);
    isPopupOpen = false;
}

void WaterPlanetSpawnController::CloseMenu() {
    if (framing) framing->ToCenter();
    if (slideLerp) slideLerp->Close();
}

float WaterPlanetSpawnController::PresentRadiusUnits() const {
    // Takes the largest axis of the scale: 1000 units at a scale of 1.5 give 1500. `planetRoot`
    // must be set.
    return planetRadiusUnits * planetRoot->WorldScale().MaxAbs();
}

// Needs `planetRoot`, which `OnPopupYes` checks before it charges. The body starts on the line
// from the Earth's centre through the target, and so falls straight at it.
void WaterPlanetSpawnController::InternalSpawn(int waterPlanetCount) {
    const Vector3 center = planetRoot->Position();
    Vector3 dir = pick.HasTarget() ? pick.WorldDirection() : planetRoot->Forward();
    // A direction of almost no length cannot be normalized.
    if (dir.SqrLength() < 1e-6f) dir = Vector3::forward;
    dir = dir.Normalized();

    double radiusKm = config ? config->radius_km : GameConfig::EarthRadiusKmRef;
    // A missing or tiny radius falls back to the reference, as the altitude is divided by it
    // below.
    if (radiusKm <= 0.001) radiusKm = GameConfig::EarthRadiusKmRef;
    const float radiusUnits = PresentRadiusUnits();
    // Converts the altitude at the Earth's present scale: with 1000 units for 5000 km, 10000 km
    // adds 2000, so the body starts 3000 from the centre.
    const float spawnDistance = radiusUnits + entryAltitudeKm * radiusUnits / static_cast<float>(radiusKm);
    const Vector3 start = center + dir * spawnDistance;

    Node& body = Instantiate(waterPlanetPrefab, start);
    const int n = Clamp(waterPlanetCount, 1, maxCount);
    // The count scales the width, not the volume: 8 planets at a base of 1 make a body 8 times as
    // wide.
    const float scale = baseScalePerCount * static_cast<float>(n);
    body.SetLocalScale(body.LocalScale() * scale);
    const Vector3 down = (center - start).Normalized();

    if (auto* water = body.Get<WaterPlanetBody>()) {
        // Set before `Init`, which logs it.
        water->waterPlanetCount = n;
        water->Init(planetRoot, down * initialSpeedUnitsPerSec, radiusUnits);
        if (pendingHit) {
            RaycastHit aim = *pendingHit;
            // The rest of the hit stays as it was cast, but the point is asked of the pick again
            // at launch.
            aim.point = pick.WorldPoint();
            water->SetPlannedHit(aim);
        }
    } else {
        Log::Warning("[WaterPlanetSpawn] 스폰한 물체에 WaterPlanetBody 컴포넌트가 없습니다.");
    }
    if (logVerbose)
        LOG_INFO("{}", Format("[WaterPlanetSpawn] Spawned water planet (count={0}, scale={1:0}) ", n, scale) +
                           Format("at {0}, dir={1}", VectorText(start), VectorText(down)));
    else
        LOG_INFO("[WaterPlanetSpawn] Spawned water planet (count={0})", n);
    if (!cameraController) return;
    cameraController->StartTrackingClose(&body, viewRadii * body.LocalScale().MaxAbs(), viewTilt);
    // Set only when a camera follows the body, since `Update` needs it just to end that tracking.
    falling = body.Get<WaterPlanetBody>();
}

} // namespace pelmora
