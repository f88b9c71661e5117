/*
 * Moves the Moon frame by frame as a calendar orbit, a dive at the planet or a fall into a black
 * hole, and lets a grown planet take it whole. Update measures the distance, moves the node by the
 * mode flags, and then scales, releases and moves the pieces from that one measurement. A dive is
 * checked, then paid for, and only then sets the flags, camera and report that the following
 * frames act on. LateUpdate tests for contact with the planet once those moves are done.
 */
#include "celestial/moon/MoonOrbit.h"

#include "celestial/moon/MoonMotion.h"
#include "core/clock/SimTimeController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "impacts/bodies/MeteorGravityBody.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/menu/SlideLerp.h"
#include "wallet/Payment.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

void SetAlpha(Label* label, float alpha) {
    if (label) label->color.a = alpha;
}

/// Fades the Roche labels in, holds them and fades them out. It runs on the title, not on the Moon, so that a Moon
/// swallowed halfway through leaves no label standing.
Routine FadeRocheLabels(Ref<Label> title, Ref<Label> detail) {
    for (Label* label : {title.Get(), detail.Get()})
        if (label) label->node().SetActive(true);
    // Gets both labels anew on each call, since frames pass between calls; SetAlpha skips one that
    // is null.
    const auto fade = [&](float alpha) {
        SetAlpha(title.Get(), alpha);
        SetAlpha(detail.Get(), alpha);
    };
    for (float t = 0; t < 1;) {
        // Time is added before drawing, so the first frame already shows, and the clamp absorbs
        // the overshoot: 0.98 plus 0.05 draws as 1.
        t += Time::delta;
        fade(Clamp01(t));
        co_await Wait::NextFrame();
    }
    fade(1);
    co_await Wait::Seconds(1);
    for (float t = 0; t < 1;) {
        t += Time::delta;
        fade(1 - Clamp01(t));
        co_await Wait::NextFrame();
    }
    fade(0);
    for (Label* label : {title.Get(), detail.Get()})
        if (label) label->node().SetActive(false);
}

/// Lands the swallowed Moon a frame later, among the routines: it is found after the late updates have already hidden
/// what the open menu covers, and the impact brings back the planet buttons, which would show through the menu.
Routine StrikeNextFrame(Ref<ImpactFXSpawner> spawner, Vector3 point, float radiusKm) {
    co_await Wait::NextFrame();
    if (spawner) spawner->SpawnImpact(point, radiusKm, "Moon");
}

} // namespace

void MoonOrbit::Awake() {
    if (Node* points = node().Find("Points"))
        for (Drawable* drawable : points->GetAllInChildren<Drawable>(Inactive::Include)) drawable->SetEnabled(false);
    // Replaces whatever the field held, so a rate set before Awake has no effect. It agrees with
    // the header's 360 / 27.3217.
    degreesPerDay = 13.176339686037107;
    if (!cameraController) cameraController = World::Find<EarthOrCameraRotate>();
    if (!planetCenterForFragments) planetCenterForFragments = earthCenter;
    if (!impactFXSpawner) impactFXSpawner = World::Find<ImpactFXSpawner>();
}

void MoonOrbit::Start() {
    if (DataController::I) {
        // The event reports changes alone, so the present balance has to be shown once by hand.
        RefreshCoinUI(DataController::I->GetCoins());
        DataController::I->OnCoinsChanged.Add(this, &MoonOrbit::HandleCoinsChanged);
    }
    if (!SimTimeController::Instance) Log::Error("[MoonOrbit] SimTimeController 가 없어 달이 공전하지 않습니다.");
    // With the default radius and no earthCenter, the Moon starts at (0, 0, 8000).
    node().SetPosition(EarthCenter() + Vector3{0, 0, orbitRadius});
    // The loop doesn't stop at a match, so the last tagged trigger wins. With none found,
    // TouchesPlanet stays false and the Moon is not swallowed.
    if (Node* planet = FragmentPlanet())
        for (SphereCollider* sphere : planet->GetAllInChildren<SphereCollider>())
            if (sphere->isTrigger && sphere->node().tag == "EarthTrigger") planetTrigger = sphere;
    // Needs the planet and the effect spawner that Awake looked up, as it copies both into the
    // pieces.
    PrepareDormantMeteors();
    if (rocheLimitUI) {
        for (Label* label : {rocheLimitUI.Get(), rocheDetailUI.Get()}) SetAlpha(label, 0);
        rocheLimitUI->node().SetActive(false);
        if (rocheDetailUI) rocheDetailUI->node().SetActive(false);
    }
}

void MoonOrbit::OnDestroy() {
    if (DataController::I) DataController::I->OnCoinsChanged.Remove(this);
}

Vector3 MoonOrbit::EarthCenter() const {
    return earthCenter ? earthCenter->Position() : Vector3::zero;
}

void MoonOrbit::Update() {
    // Taken before this frame's move, so the scale, the release and the labels below lag one step
    // behind the node. At 2000 units a second and 60 frames a second that is about 33 units.
    moonDistance = Distance(node().Position(), EarthCenter());
    // Black hole mode outranks the other flags. A spiral has isOrbiting and isDiving both set, so
    // it turns first and then falls inward; a straight dive needs isOrbiting cleared to be
    // reached.
    if (blackHoleConsumeMode) {
        BlackHoleStep();
    } else if (isOrbiting) {
        OrbitStep();
        if (isDiving && useSpiralMode) SpiralStep();
    } else if (isDiving && !useSpiralMode) {
        StraightStep();
    }
    // Scaling comes before release, so the pieces break loose at the size for this distance and
    // keep it from then on.
    ApplyRocheScale();
    CheckRelease();
    MoveReleasedFragments();
    // Asks for distance alone, not for a dive. The flag is raised only once a label exists, and
    // keeps the fade from starting again on the next frame.
    if (!rocheLimitPlayed && rocheLimitUI && moonDistance <= scaleDistanceStart) {
        rocheLimitPlayed = true;
        rocheLimitUI->StartRoutine(FadeRocheLabels(rocheLimitUI, rocheDetailUI));
    }
}

// After the frame's routines, where the planet's radius tween runs, and before the next physics step strikes: a planet
// grown out to the Moon's orbit takes in the Moon as one body, rather than as a hundred meteors that no dive began.
// A dive's own pieces strike one by one, as they are meant to.
void MoonOrbit::LateUpdate() {
    if (!swallowed && !isDiving && TouchesPlanet()) Swallow();
}

bool MoonOrbit::TouchesPlanet() const {
    const SphereCollider* trigger = planetTrigger.Get();
    if (!trigger || !trigger->node().IsActiveInHierarchy() || !fragmentsRoot || !fragmentsRoot->IsActiveInHierarchy())
        return false;
    const Vector3 center = trigger->WorldCenter();
    const float reach = trigger->WorldRadius();
    return std::ranges::any_of(fragmentsRoot->Children(), [&](const Node* piece) {
        const auto* sphere = piece->Get<SphereCollider>();
        // A piece that has already struck must not count as the whole Moon arriving.
        if (const auto* meteor = piece->Get<MeteorGravityBody>(); meteor && meteor->HasImpacted()) return false;
        // Touching surfaces count: radii of 1000 and 0.5 meet at 1000.5 between centres. One piece
        // is enough.
        return sphere && Distance(sphere->WorldCenter(), center) <= reach + sphere->WorldRadius();
    });
}

// Call only after TouchesPlanet has returned true, which proves that planetTrigger can be
// dereferenced.
void MoonOrbit::Swallow() {
    swallowed = true;
    LOG_INFO("[MoonOrbit] The planet has grown out to the Moon and swallows it whole.");
    FillReport(Story::Swallowed, 1);
    const SphereCollider& trigger = *planetTrigger;
    const Vector3 center = trigger.WorldCenter();
    // The strike point lies on the trigger's surface on the Moon's side. If both centres coincide
    // there is no side, and the world's up stands in.
    const Vector3 up = (node().Position() - center).Normalized();
    if (impactFXSpawner)
        impactFXSpawner->StartRoutine(
            StrikeNextFrame(impactFXSpawner, center + (up == Vector3::zero ? Vector3::up : up) * trigger.WorldRadius(),
                            swallowedImpactRadiusKm));
    if (cameraController) cameraController->StopTrackingMoon();
    node().Destroy();
}

void MoonOrbit::OrbitStep() {
    const SimTimeController* clock = SimTimeController::Instance.Get();
    if (!clock) return;
    const auto degrees = static_cast<float>(clock->DeltaSimDays() * degreesPerDay);
    const Quaternion turn = Quaternion::AngleAxis(degrees, Vector3::up);
    const Vector3 center = EarthCenter();
    // Turning the offset keeps the distance unchanged; half a simulated day gives about 6.6
    // degrees. The same turn on the rotation keeps one face towards the Earth.
    node().SetPosition(center + turn * (node().Position() - center));
    node().SetRotation(turn * node().Rotation());
}

void MoonOrbit::StraightStep() {
    const Vector3 target = blackHoleTarget ? blackHoleTarget->Position() : EarthCenter();
    const moon::Step step =
        moon::StraightStep(node().Position(), target, _diveDirection, stopDistance, diveSpeed, Time::delta);
    node().SetPosition(step.position);
    // A step without a direction keeps the last one, which released linear pieces still travel
    // along.
    if (step.direction != Vector3::zero) _diveDirection = step.direction;
    if (!step.arrived) return;
    isOrbiting = false;
    // Dropping the target sends the next straight dive to the Earth again.
    blackHoleTarget = nullptr;
    EndDive();
}

void MoonOrbit::SpiralStep() {
    // Only the inward part of the spiral; OrbitStep has already turned the Moon this frame.
    const moon::Step step = moon::SpiralStep(node().Position(), EarthCenter(), stopDistance, inwardSpeed, Time::delta);
    node().SetPosition(step.position);
    if (!step.arrived) return;
    isOrbiting = false;
    EndDive();
}

void MoonOrbit::EndDive() {
    isDiving = false;
    // A view that has gone on to follow the Moon's pieces is theirs.
    if (cameraController && cameraController->IsTracking(node())) cameraController->StopTrackingMoon();
}

void MoonOrbit::BlackHoleStep() {
    // Until a black hole is given, the Moon hangs where it is, since this mode shuts out the other
    // steps.
    if (!blackHole) return;
    // The same fall as a dive, so that a step cut short by the stop distance arrives here too.
    const moon::Step step = moon::StraightStep(node().Position(), blackHole->Position(), _diveDirection,
                                               blackHoleStopDistance, blackHoleDiveSpeed, Time::delta);
    if (step.arrived) {
        LOG_INFO("[MoonOrbit] Moon reached black hole. Destroying moon object.");
        node().Destroy();
        return;
    }
    node().SetPosition(step.position);
}

void MoonOrbit::ApplyRocheScale() {
    if (!isDiving || !fragmentsRoot || _fragmentsReleased) return;
    const float scale = moon::RocheScale(moonDistance, scaleDistanceStart, scaleDistanceEnd, farScale, nearScale);
    // Saves rewriting all the pieces when nothing changed. The field starts at -1, outside the
    // scales from 0.4 to 1, so the first one is applied.
    if (Approximately(scale, _lastAppliedScale)) return;
    _lastAppliedScale = scale;
    for (Node* piece : fragmentsRoot->Children()) piece->SetLocalScale({scale, scale, scale});
}

bool MoonOrbit::CanStartDive() const {
    const bool hidden = !fragmentsRoot || !fragmentsRoot->IsActiveInHierarchy();
    return !hidden && !_fragmentsReleased && !blackHoleConsumeMode && !swallowed;
}

bool MoonOrbit::PayForDive() {
    // Checked before payment, so that a dive that can't start costs nothing.
    if (!CanStartDive()) {
        LOG_INFO("[MoonOrbit] A dive cannot start now; nothing was charged.");
        return false;
    }
    return PayOrOpenShop(diveCost, "Moon", ShopPanel);
}

void MoonOrbit::StartDiveStraight() {
    DiveStraight();
}

bool MoonOrbit::DiveStraight() {
    if (!PayForDive()) return false;
    CloseMenu();
    isOrbiting = false;
    isDiving = true;
    useSpiralMode = false;
    _diveDirection = (EarthCenter() - node().Position()).Normalized();
    if (cameraController) cameraController->StartTrackingDirectMoon(&node());
    // CanStartDive has vouched for fragmentsRoot. The pieces are counted now, while they are still
    // its children; the release detaches them.
    FillReport(Story::Straight, static_cast<int>(fragmentsRoot->ChildCount()));
    LOG_INFO("[MoonOrbit] Mode A: Straight Dive Started. Dive Direction set.");
    return true;
}

void MoonOrbit::StartSpiralIn() {
    if (!PayForDive()) return;
    CloseMenu();
    // Leaving isOrbiting set is what makes this a spiral. No dive direction is needed, as ring
    // pieces don't use it.
    isOrbiting = isDiving = useSpiralMode = true;
    if (cameraController) cameraController->StartTrackingOrbitMoon(&node());
    FillReport(Story::Spiral, static_cast<int>(fragmentsRoot->ChildCount()));
    LOG_INFO("[MoonOrbit] Mode B: Spiral In Started.");
}

void MoonOrbit::CloseMenu() {
    if (slideLerp) slideLerp->Close();
}

void MoonOrbit::BeginConsumeByBlackHole() {
    // Stops the orbit and the dive but does not start the fall, so the Moon stands still until
    // StartDiveToBlackHole.
    isOrbiting = isDiving = false;
    if (cameraController) cameraController->StopTrackingMoon();
}

void MoonOrbit::StartDiveToBlackHole(Node* bh) {
    blackHole = bh;
    isOrbiting = isDiving = useSpiralMode = false;
    blackHoleConsumeMode = true;
    if (cameraController) cameraController->StopTrackingMoon();
    LOG_INFO("[MoonOrbit] StartDiveToBlackHole: {}", bh ? bh->name : "null");
}

void MoonOrbit::HandleCoinsChanged(int /*oldCoins*/, int newCoins) {
    RefreshCoinUI(newCoins);
}

void MoonOrbit::RefreshCoinUI(int coins) {
    SetText(coinText.Get(), Format("{0:N0}", coins));
}

} // namespace pelmora
