#include "celestial/moon/MoonOrbit.h"

#include "celestial/moon/MoonMotion.h"
#include "core/clock/SimTimeController.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/menu/SlideLerp.h"
#include "wallet/Payment.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

constexpr float epsilon = std::numeric_limits<float>::denorm_min(); ///< Only excludes zero.

void SetAlpha(Label* label, float alpha) {
    if (label) label->color.a = alpha;
}

} // namespace

void MoonOrbit::Awake() {
    if (Node* points = node().Find("Points"))
        for (Drawable* drawable : points->GetAllInChildren<Drawable>(Inactive::Include)) drawable->SetEnabled(false);
    degreesPerDay = 13.176339686037107;
    if (!cameraController) cameraController = World::Find<EarthOrCameraRotate>();
    if (!planetCenterForFragments) planetCenterForFragments = earthCenter;
    if (!impactFXSpawner) impactFXSpawner = World::Find<ImpactFXSpawner>();
}

void MoonOrbit::Start() {
    if (DataController::I) {
        RefreshCoinUI(DataController::I->GetCoins());
        DataController::I->OnCoinsChanged.Add(this, &MoonOrbit::HandleCoinsChanged);
    }
    if (!SimTimeController::Instance) Log::Error("[MoonOrbit] SimTimeController 가 없어 달이 공전하지 않습니다.");
    node().SetPosition(EarthCenter() + Vector3{0, 0, orbitRadius});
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
    moonDistance = Distance(node().Position(), EarthCenter());
    if (blackHoleConsumeMode) {
        BlackHoleStep();
    } else if (isOrbiting) {
        OrbitStep();
        if (isDiving && useSpiralMode) SpiralStep();
    } else if (isDiving && !useSpiralMode) {
        StraightStep();
    }
    ApplyRocheScale();
    CheckRelease();
    MoveReleasedFragments();
    if (!rocheLimitPlayed && rocheLimitUI && moonDistance <= scaleDistanceStart) {
        rocheLimitPlayed = true;
        StartRoutine(ShowRocheLimit());
    }
}

void MoonOrbit::OrbitStep() {
    const SimTimeController* clock = SimTimeController::Instance.Get();
    if (!clock) return;
    const auto degrees = static_cast<float>(clock->DeltaSimDays() * degreesPerDay);
    const Quaternion turn = Quaternion::AngleAxis(degrees, Vector3::up);
    const Vector3 center = EarthCenter();
    node().SetPosition(center + turn * (node().Position() - center));
    node().SetRotation(turn * node().Rotation());
}

void MoonOrbit::StraightStep() {
    const Vector3 target = blackHoleTarget ? blackHoleTarget->Position() : EarthCenter();
    const moon::Step step =
        moon::StraightStep(node().Position(), target, _diveDirection, stopDistance, diveSpeed, Time::delta);
    node().SetPosition(step.position);
    if (step.direction != Vector3::zero) _diveDirection = step.direction;
    if (!step.arrived) return;
    isOrbiting = false;
    blackHoleTarget = nullptr;
    EndDive();
}

void MoonOrbit::SpiralStep() {
    const moon::Step step = moon::SpiralStep(node().Position(), EarthCenter(), stopDistance, inwardSpeed, Time::delta);
    node().SetPosition(step.position);
    if (!step.arrived) return;
    isOrbiting = false;
    EndDive();
}

void MoonOrbit::EndDive() {
    isDiving = false;
    if (cameraController) cameraController->StopTrackingMoon();
}

void MoonOrbit::BlackHoleStep() {
    if (!blackHole) return;
    const Vector3 target = blackHole->Position();
    const float distance = Distance(node().Position(), target);
    // A step that the stop distance cuts short arrives, or rounding could hold the Moon just outside it.
    const bool arrives =
        distance <= blackHoleStopDistance || blackHoleDiveSpeed * Time::delta >= distance - blackHoleStopDistance;
    if (arrives) {
        LOG_INFO("[MoonOrbit] Moon reached black hole. Destroying moon object.");
        node().Destroy();
        return;
    }
    if (distance > epsilon)
        node().SetPosition(node().Position() +
                           (target - node().Position()) / distance * (blackHoleDiveSpeed * Time::delta));
}

void MoonOrbit::ApplyRocheScale() {
    if (!isDiving || !fragmentsRoot || _fragmentsReleased) return;
    const float scale = moon::RocheScale(moonDistance, scaleDistanceStart, scaleDistanceEnd, farScale, nearScale);
    if (Approximately(scale, _lastAppliedScale)) return;
    _lastAppliedScale = scale;
    for (Node* piece : fragmentsRoot->Children()) piece->SetLocalScale({scale, scale, scale});
}

Routine MoonOrbit::ShowRocheLimit() {
    Label* detail = rocheDetailUI.Get();
    rocheLimitUI->node().SetActive(true);
    if (detail) detail->node().SetActive(true);
    const auto fade = [&](float alpha) {
        SetAlpha(rocheLimitUI.Get(), alpha);
        SetAlpha(rocheDetailUI.Get(), alpha);
    };
    for (float t = 0; t < 1;) {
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
    SetActive(rocheLimitUI ? &rocheLimitUI->node() : nullptr, false);
    SetActive(rocheDetailUI ? &rocheDetailUI->node() : nullptr, false);
}

bool MoonOrbit::CanStartDive() const {
    const bool hidden = !fragmentsRoot || !fragmentsRoot->IsActiveInHierarchy();
    return !hidden && !_fragmentsReleased && !blackHoleConsumeMode;
}

bool MoonOrbit::PayForDive() {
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
    FillReport(false);
    LOG_INFO("[MoonOrbit] Mode A: Straight Dive Started. Dive Direction set.");
    return true;
}

void MoonOrbit::StartSpiralIn() {
    if (!PayForDive()) return;
    CloseMenu();
    isOrbiting = isDiving = useSpiralMode = true;
    if (cameraController) cameraController->StartTrackingOrbitMoon(&node());
    FillReport(true);
    LOG_INFO("[MoonOrbit] Mode B: Spiral In Started.");
}

void MoonOrbit::CloseMenu() {
    if (slideLerp) slideLerp->Close();
}

void MoonOrbit::BeginConsumeByBlackHole() {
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
