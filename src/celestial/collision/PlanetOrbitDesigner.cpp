#include "celestial/collision/PlanetOrbitDesigner.h"

#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "celestial/collision/PlanetCollisionStageController.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"

namespace pelmora {
namespace {

constexpr Color dangerColor{1, 0, 0, 1}, warningColor{1, 0.6f, 0, 1}, safeColor{1, 1, 1, 1};

} // namespace

void PlanetOrbitDesigner::Awake() {
    if (!mainCam) mainCam = Camera::Main();
    stage = World::Find<PlanetCollisionStageController>(Inactive::Include);
    ClearLine();
    HideWarning();
}

void PlanetOrbitDesigner::Update() {
    if (centralBody && orbitingBody && nbody && mainCam) HandleInput();
}

void PlanetOrbitDesigner::HandleInput() {
    const Touch* pointer = Input::Primary();
    if (!pointer) return;
    // A press on Yes, No or the menu is the interface's, even where the planet lies behind it.
    if (pointer->phase == TouchPhase::Began && !Canvas::IsOverInterface(pointer->position))
        TryBeginOrbitDrag(pointer->position);
    if (pointer->IsDown() && aiming) UpdateOrbitDrag(pointer->position);
    if (pointer->phase == TouchPhase::Ended && aiming) ConfirmOrbit(pointer->position);
}

std::optional<Vector3> PlanetOrbitDesigner::HitOnPlane(Vector2 screenPos) const {
    return PlaneHit(mainCam->ScreenPointToRay(screenPos), orbitPlane);
}

std::optional<Vector3> PlanetOrbitDesigner::BaseDir() const {
    return baseDirInitialized ? std::optional(baseDirWorld) : std::nullopt;
}

void PlanetOrbitDesigner::SetBaseDirToward(Vector3 point, float leastOffset) {
    const Vector3 flat{point.x - orbitCenter.x, 0, point.z - orbitCenter.z};
    if (flat.SqrLength() <= leastOffset * leastOffset) return;
    baseDirWorld = flat.Normalized();
    baseDirInitialized = true;
}

float PlanetOrbitDesigner::TotalGM() const {
    return nbody->G * (centralBody->mass + orbitingBody->mass);
}

void PlanetOrbitDesigner::TryBeginOrbitDrag(Vector2 screenPos) {
    const Ray ray = mainCam->ScreenPointToRay(screenPos);
    const auto hit = Physics::Raycast(ray, infinity, planetHitMask);
    if (!hit || !hit->collider->node().IsUnder(&centralBody->node())) {
        aiming = false;
        return;
    }
    if (stage && stage->guideText) stage->guideText->node().SetActive(false);

    aiming = true;
    orbitCenter = centralBody->position;
    orbitPlane = OrbitPlane::Through(orbitCenter, ORBIT_PLANE_NORMAL);
    if (const auto onPlane = PlaneHit(ray, orbitPlane)) dragStartWorld = *onPlane;
    // The ray meets a sphere at its radius, wherever on the planet the press falls.
    planetRadius = Distance(hit->point, orbitCenter);
    // Half a pixel off the middle would name a direction that nobody chose: a press near the centre leaves it to the
    // way the drag leaves the planet.
    baseDirInitialized = false;
    SetBaseDirToward(dragStartWorld, std::max(1e-2f, planetRadius / 2));
    gestureOrbitBlend = 0;
    ClearLine();
    previewPath.clear();
}

void PlanetOrbitDesigner::UpdateOrbitDrag(Vector2 screenPos) {
    const auto hit = HitOnPlane(screenPos);
    if (!hit || Distance(*hit, orbitCenter) < 0.001f) return;
    if (!baseDirInitialized) SetBaseDirToward(*hit, planetRadius);
    gestureOrbitBlend = ComputeOrbitBlendByPerp(*hit - orbitCenter, BaseDir(), shape);
    if (gestureOrbitBlend < straightModeMaxBlend) {
        const auto shot = ComputeStraightShotState(*hit, orbitCenter, TotalGM(), BaseDir(), shape);
        PlaceEarthAt(shot->start);
        DrawStraightPreview(shot->start);
        previewPath.clear();
        lastZoneState = -1;
        SetActive(rocheWarningText ? &rocheWarningText->node() : nullptr, false);
        previewed = Preview{*shot, orbitCenter, true};
        return;
    }
    const auto state = ComputeOrbitState(*hit, orbitCenter, TotalGM(), BaseDir(), shape);
    PlaceEarthAt(state->start);
    DrawOrbitPreview(*state);
    previewed = Preview{*state, orbitCenter, false};
}

void PlanetOrbitDesigner::DrawStraightPreview(Vector3 startPos) {
    if (!orbitLine) return;
    orbitLine->points = {orbitCenter, startPos};
    orbitLine->startColor = orbitLine->endColor = straightPreviewColor;
}

void PlanetOrbitDesigner::DrawOrbitPreview(const LaunchState& state) {
    NBodyBody& central = *centralBody;
    NBodyBody& orbiting = *orbitingBody;
    const std::array saved{std::pair(central.position, central.velocity),
                           std::pair(orbiting.position, orbiting.velocity)};
    central.position = orbitCenter;
    orbiting.position = state.start;
    std::tie(central.velocity, orbiting.velocity) =
        SplitVelocity(state.vRel, central.mass, orbiting.mass, central.isLocked, orbiting.isLocked);
    // Seen from the planet, as the view sees it: a light Earth beside a small planet mostly pulls the planet to itself.
    // The view holds a fifth more than the farthest start, and the line ends before the Earth leaves it.
    NBodyForecast forecast = nbody->ForecastAsSeenFrom(orbiting, central, previewSteps, 1.1f * shape.maxRadius);
    std::tie(central.position, central.velocity) = saved[0];
    std::tie(orbiting.position, orbiting.velocity) = saved[1];

    previewPath = std::move(forecast.path);
    previewPath.insert(previewPath.begin(), state.start);
    if (orbitLine) orbitLine->points = previewPath.size() > 1 ? previewPath : std::vector<Vector3>{};
    ColourByRocheZone(forecast.meets ? 0 : forecast.closest);
}

void PlanetOrbitDesigner::ColourByRocheZone(float closest) {
    if (!stage || !stage->earthStretch) return;
    const EarthTidalStretch& stretch = *stage->earthStretch;

    const auto message = [](std::string_view key, const std::string& open) -> std::string {
        const auto text = Localization::Find(key);
        return text && !text->empty() ? open + *text + "</color>" : std::string();
    };
    int zone = 0;
    Color colour = safeColor;
    std::string shown;
    // Against the small rocky planets the Earth that flies is the proxy, on which no tides act: its line tells only
    // whether it meets the planet.
    const bool tidesAct = orbitingBody && stretch.node().GetInParents<NBodyBody>() == orbitingBody.Get();
    if (!tidesAct) {
        if (closest <= 0) zone = 2, colour = dangerColor, shown = message("COLLISION_MEETS", "<color=red>");
    } else if (closest <= stretch.rocheMaxStretchDistance) {
        zone = 2, colour = dangerColor, shown = message("ROCHE_DANGER", "<color=red>");
    } else if (closest <= stretch.rocheEnterDistance) {
        // A pass that only stretches the Earth is told apart from one whose tides boil its seas away and kill everyone.
        zone = 1, colour = warningColor;
        shown = message(stretch.DriesAt(closest) ? "ROCHE_BOIL" : "ROCHE_WARNING", "<color=#FF9900>");
    }
    if (zone == 0 && lastZoneState != 0 && messageRoutine) {
        messageRoutine.Stop();
        HideWarning();
    }
    if (zone != lastZoneState || shown != lastShown) {
        if (zone > 0 && !shown.empty()) ShowWarning(shown);
        lastZoneState = zone;
        lastShown = shown;
    }
    if (orbitLine) orbitLine->startColor = orbitLine->endColor = colour;
}

void PlanetOrbitDesigner::ConfirmOrbit(Vector2 screenPos) {
    UpdateOrbitDrag(screenPos);
    aiming = false;
    lastReleasedScreenPos = screenPos;
    if (confirmPopupPanel)
        confirmPopupPanel->SetActive(true);
    else
        OnYesButton();
}

void PlanetOrbitDesigner::OnNoButton() {
    SetActive(confirmPopupPanel, false);
    ClearLine();
    previewed.reset();
}

void PlanetOrbitDesigner::ClearLine() {
    if (orbitLine) orbitLine->points.clear();
}

void PlanetOrbitDesigner::HideWarning() {
    if (rocheWarningText) rocheWarningText->node().SetActive(false);
}

} // namespace pelmora
