/*
 * Runs the placement as a small state machine: choosing moves a preview and waits for a tap, a tap
 * that meets the plane leads to the question, and an accepted or refused answer returns to idle.
 * State changes go through SetState, which keeps the text, popup, preview and pick in step with
 * them. A paid yes spawns the hole and then passes it to the planet, the effects and the Moon. The
 * strengths rise over later frames in routines, which check their targets again after each wait.
 */
#include "celestial/blackhole/BlackHolePlacementFlow.h"

#include "celestial/blackhole/BlackHolePlanetVfxBinder.h"
#include "celestial/blackhole/MoonSpaghettifier.h"
#include "core/planet/QorPlanet.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/space/SolarProminence.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "wallet/Payment.h"

namespace pelmora {

// Solves Dot(normal, origin + t * direction) = Dot(normal, earthPosition) for t. With the camera
// at the origin looking along z and the Earth at z = 3000, the central ray has denominator 1 and t
// = 3000. A ray parallel to the plane, or a plane behind the ray's start, gives no point.
std::optional<Vector3> BlackHolePlacementFlow::WorldPoint(const Camera& camera, Vector3 earthPosition,
                                                          Vector2 screenPoint) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const Vector3 normal = camera.node().Forward().Normalized();
    const float denominator = Dot(normal, ray.direction);
    if (Approximately(denominator, 0)) return std::nullopt;
    const float t = (Dot(normal, earthPosition) - Dot(normal, ray.origin)) / denominator;
    if (t <= 0) return std::nullopt;
    return ray.At(t);
}

// 10 units are 63.71 km and show as 64; 0.07 units are about 0.45 km and show as 0.
int BlackHolePlacementFlow::DistanceKm(float units) {
    const float km = units * (EarthRadiusKm / 1000);
    return km < 0.5f ? 0 : RoundToInt(km);
}

void BlackHolePlacementFlow::Awake() {
    if (!cam) cam = Camera::Main();
    // The state is idle already, but this call also hides the text and the popup, however the
    // scene left them.
    SetState(State::Idle);
}

void BlackHolePlacementFlow::SetState(State next) {
    state = next;
    SetActive(chooseTextRoot, state == State::ChoosingPosition);
    SetActive(confirmPopupRoot, state == State::Confirming);
    if (state == State::ChoosingPosition && previewPrefab && !previewInstance)
        previewInstance = Instantiate(previewPrefab, Vector3{}, Quaternion{});
    // Confirming keeps both the preview and the pick, so the chosen spot stays marked while the
    // question is open. Only idle releases them.
    if (state != State::Idle) return;
    pelmora::Destroy(std::exchange(previewInstance, nullptr));
    pick.End();
}

void BlackHolePlacementFlow::StartChoosing() {
    // One pick at a time, from the aim to the answer: another launcher's gives way, and this one, its question
    // included, gives way to the next.
    pick.Arm(*this, [this] { SetState(State::Idle); });
    SetState(State::ChoosingPosition);
}

void BlackHolePlacementFlow::Update() {
    if (state != State::ChoosingPosition || !cam || !earth) return;
    const Vector2 pointer = Input::PointerPosition();
    // Leaves before the tap is polled, so a press on the interface does not choose a position
    // behind it.
    if (Canvas::IsOverInterface(pointer)) return;
    if (const auto point = WorldPoint(*cam, earth->Position(), pointer); point && previewInstance)
        previewInstance->SetPosition(*point);

    const auto press = pick.PollTap();
    if (!press) return;
    // Uses the tap's own position, which need not be where the pointer is now. A tap that misses
    // the plane leaves the flow choosing.
    const auto point = WorldPoint(*cam, earth->Position(), *press);
    if (!point) return;
    candidatePos = *point;
    candidateRot = {};
    if (previewInstance) previewInstance->SetPosition(candidatePos);
    // Needs candidatePos, and fills in the text before the popup appears.
    ShowDistance();
    SetState(State::Confirming);
}

void BlackHolePlacementFlow::ShowDistance() {
    if (!confirmDistanceText || !earth) return;
    const float units = Distance(earth->Position(), candidatePos);
    const int km = DistanceKm(units);
    confirmDistanceText->arguments = {{"", km}};
    confirmDistanceText->Refresh();
    const float kmPerUnit = EarthRadiusKm / 1000, exactKm = units * kmPerUnit;
    LOG_INFO("{}", Format("[BH Dist] units={0:F2}, radiusUnits={1:F2}, kmPerUnit={2:F2}, km={3:F0}", units, 1000.0f,
                          kmPerUnit, exactKm < 0.5f ? 0.0f : exactKm));
}

void BlackHolePlacementFlow::OnConfirmNo() {
    SetActive(BlackholePanel, false);
    SetState(State::Idle);
}

void BlackHolePlacementFlow::OnConfirmYes() {
    // The first successful yes ends in idle, so a second press cannot pay and spawn again.
    if (state != State::Confirming) return;
    // Checked before the payment, so that nothing is charged when there is no hole to spawn. If
    // the payment then fails, the state stays Confirming and the popup can be answered again.
    if (!blackHolePrefab) return Log::Warning("[BH] blackHolePrefab is not set.");
    if (!PayOrOpenShop(cost, "Blackhole", ShopPanel)) return;

    Node& blackHole = SpawnBlackHole();
    if (planet) planet->SetBlackHole(&blackHole);
    if (vfxBinder) {
        vfxBinder->NotifyBlackHoleConfirmed();
        vfxBinder->SetProminence(blackHole.GetInChildren<SolarProminence>(Inactive::Include));
    }
    if (planet) {
        // An earlier ramp must end first, or two routines would write the same strength in each
        // frame.
        spaghettificationRoutine.Stop();
        planet->spaghettificationStrength = 0;
        spaghettificationRoutine = StartRoutine(PlanetRamp(0, 100));
    }
    TakeTheMoon(blackHole);
    SetState(State::Idle);
    if (populationSimulator) populationSimulator->KillAllPopulation();
}

Node& BlackHolePlacementFlow::SpawnBlackHole() {
    Node& blackHole = Instantiate(blackHolePrefab, candidatePos, candidateRot);
    PrepareForGravity(blackHole);
    return blackHole;
}

void BlackHolePlacementFlow::TakeTheMoon(Node& blackHole) {
    DisablePhysicsOnMoonTaggedObjects();
    // The Moon may have been swallowed by an earlier black hole.
    if (moonOrbit) {
        if (startMoonDive) startMoonDive(*moonOrbit, blackHole);
        SetActive(lava, true);
    }
    if (moonSpaghettifier) {
        SetActive(moonObject, false);
        moonSpaghettifier->blackHole = blackHole;
        moonSpaghettifier->spaghettificationStrength = 0;
        StartRoutine(MoonRamp(moonSpaghettifier, 0, 100));
    }
}

// Eases in and out: from 0 to 100 it passes 50 at 10 of the 20 seconds. The last assignment lands
// exactly on the end value, whatever the frame times add up to.
Routine BlackHolePlacementFlow::PlanetRamp(float from, float to) {
    for (float t = 0; t < rampSeconds; co_await Wait::NextFrame()) {
        if (!planet) co_return;
        t += Time::delta;
        planet->spaghettificationStrength = from + (to - from) * SmoothStep(t / rampSeconds);
    }
    if (planet) planet->spaghettificationStrength = to;
}

// Rises evenly, so 5 of the 20 seconds give 25. The target is taken by value, because the routine
// outlives the call that starts it.
Routine BlackHolePlacementFlow::MoonRamp(Ref<MoonSpaghettifier> target, float from, float to) {
    for (float t = 0; t < rampSeconds; co_await Wait::NextFrame()) {
        if (!target) co_return; // The Moon has gone into the black hole.
        t += Time::delta;
        target->spaghettificationStrength = from + (to - from) * Clamp01(t / rampSeconds);
    }
    if (target) target->spaghettificationStrength = to;
}

} // namespace pelmora
