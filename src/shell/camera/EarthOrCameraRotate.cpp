/*
 * Places the follow camera round a centre from a pitch, a yaw and a distance, which input,
 * tracking and the collision view all write. `Update` decides whether a press spins the planet or
 * turns the view. `LateUpdate` drops a lost body, scales the distances with the planet, frames
 * what is tracked, eases the angles towards their goal and only then writes the camera's offset.
 * `earth` is the current centre and is swapped for the collision view, while `mainOrbitTarget`
 * keeps the way back.
 */
#include "shell/camera/EarthOrCameraRotate.h"

#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "shell/camera/OrbitOffset.h"

namespace pelmora {
namespace {

constexpr float zoomPerSecond = 500;
constexpr float pitchPerSecond = 20;
constexpr float aimPerSecond = 5;
constexpr float arrivalDistance = 500; ///< From the Earth's centre, where the tracking of a falling body ends.
constexpr float closeInPerSecond = 5; ///< Share of the way back to a close watch that the view comes each second.

// At least 0.01, because `RescaleWithRadius` divides by the last factor.
float RadiusFactor(const GameConfig* config) {
    return config ? std::max(0.01f, config->radiusFactor) : 1;
}

} // namespace

void EarthOrCameraRotate::Awake() {
    if (!config) config = World::Find<GameConfig>();
    // The distances as set in the scene are taken to fit the factor at the start, so only later
    // changes scale them.
    viewedRadiusFactor = lastRadiusFactor = RadiusFactor(config);
    if (!input) input = World::Find<InputHub>();
    if (!vcam) vcam = node().Get<FollowCamera>();
    FindRayCam();
    if (!mainOrbitTarget) mainOrbitTarget = earth;
    if (!input) return;
    input->OnRotate.Add(this, &EarthOrCameraRotate::OnRotate);
    input->OnZoom.Add(this, &EarthOrCameraRotate::OnZoom);
}

// Called again before each use, so a camera that was not there in `Awake` is still picked up
// later.
void EarthOrCameraRotate::FindRayCam() {
    if (!rayCam && input) rayCam = input->mainCam;
    if (!rayCam) rayCam = Camera::Main();
}

void EarthOrCameraRotate::OnRotate(Vector2 delta) {
    if (IsAiming() || !earth || !vcam) return;
    // A drag overrides any turn under way. While a falling body is tracked, though,
    // `FrameTrackedBody` sets the aim again in the next `LateUpdate`, and the goal too if
    // `faceEase` is above 0.
    faceGoal.reset();
    landingAim = Vector3::zero;
    if (draggingEarth) return earth->RotateWorld(Vector3::up, -delta.x * earthRotateSpeed);
    camYaw += delta.x;
    camPitch = Clamp(camPitch + delta.y, pitchMin, pitchMax);
}

void EarthOrCameraRotate::OnZoom(float d) {
    if (!IsAiming() && vcam) distance = Clamp(distance + d, distMin, distMax);
}

void EarthOrCameraRotate::Update() {
    if (IsAiming()) return;
    const std::span<const Touch> touches = Input::Touches();
    if (IsTracking() || std::ranges::none_of(touches, &Touch::IsDown)) {
        // Decided only when a touch begins. Between press and release neither branch runs, so a
        // drag that began on the planet goes on spinning it after the pointer has left it.
        draggingEarth = false;
    } else if (const auto press = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
               press != touches.end()) {
        draggingEarth =
            std::ranges::none_of(touches, Canvas::IsOverInterface, &Touch::position) && IsOnEarth(press->position);
    }
}

bool EarthOrCameraRotate::IsOnEarth(Vector2 screenPoint) {
    FindRayCam();
    if (!rayCam || !earth) return false;
    const auto hit = Physics::Raycast(rayCam->ScreenPointToRay(screenPoint), infinity, hitMask);
    return hit && hit->collider->node().IsUnder(earth);
}

bool EarthOrCameraRotate::Track(Tracking style, Node* body) {
    if (!vcam || !body) return false;
    // Comes before the new body is taken, so that a close watch still running first gives back the
    // distance it had borrowed.
    EndCloseWatch();
    tracking = style;
    faceGoal.reset();
    landingAim = Vector3::zero;
    vcam->target = tracked = body;
    draggingEarth = false;
    return true;
}

void EarthOrCameraRotate::StartTracking(Node* newTarget, float viewScale, float tilt, float aim) {
    // A null target leaves the settings of the body now being watched as they are.
    if (newTarget) {
        meteorViewScale = viewScale;
        meteorViewTilt = tilt;
        meteorViewAim = aim;
    }
    if (Track(Tracking::Meteor, newTarget)) distance = std::max(distance, meteorFollowDistance);
}

void EarthOrCameraRotate::StartTrackingClose(Node* newTarget, float viewDistance, float tilt) {
    StartTracking(newTarget, 1, tilt);
    // Tracking fails on a null body or without a follow camera, and then the close distance must
    // not be set either.
    if (!IsTracking() || tracked != newTarget) return;
    distanceBeforeClose = distance;
    closeDistance = distance = viewDistance;
    // The follow camera glides over to its new target, and the view's angle comes with it in the same swoop.
    Aim(tracked->Position() - earth->Position(), tilt);
    if (faceGoal) std::tie(camPitch, camYaw) = std::pair(faceGoal->x, faceGoal->y);
}

void EarthOrCameraRotate::EndCloseWatch() {
    // The exchange makes a second call do nothing, so the tilt is added back only once. With the
    // body over latitude 30 and a tilt of 40, `Aim` had set the pitch goal to -10, and here it
    // becomes 30.
    if (std::exchange(closeDistance, 0.0f) <= 0) return;
    distance = Clamp(distanceBeforeClose, distMin, distMax);
    // The view ends over the landing place itself, where the sea rises.
    if (faceGoal) faceGoal->x = Clamp(faceGoal->x + meteorViewTilt, pitchMin, pitchMax);
}

void EarthOrCameraRotate::StartTrackingDirectMoon(Node* newMoon) {
    if (Track(Tracking::MoonDirect, newMoon)) distance = std::max(distance, moonDirectFollowDistance);
}

void EarthOrCameraRotate::StartTrackingOrbitMoon(Node* newMoon) {
    if (!Track(Tracking::MoonOrbit, newMoon)) return;
    camYaw = 0;
    camPitch = 45;
    distance = moonMaxViewDistance;
}

void EarthOrCameraRotate::StopTracking() {
    Release(tracking == Tracking::Meteor);
}

void EarthOrCameraRotate::StopTrackingMoon() {
    Release(tracking != Tracking::Meteor);
}

// `tracked` keeps the old body, so `tracking` has to be checked before it is read. With
// `wasTracked` false, only the follow target changes.
void EarthOrCameraRotate::Release(bool wasTracked) {
    if (!vcam) return;
    if (wasTracked) {
        tracking = Tracking::None;
        EndCloseWatch();
    }
    if (earth) vcam->target = earth;
}

void EarthOrCameraRotate::EnterCollisionView() {
    if (!vcam || !collisionOrbitTarget) return;
    tracking = Tracking::None;
    inCollisionView = true;
    TurnAbout(*collisionOrbitTarget, collisionStartPitch,
              collisionStartDistance > 0 ? collisionStartDistance : 0.6f * distMax);
}

void EarthOrCameraRotate::SetCollisionViewDistance(float targetDistance) {
    // Saved only on the first call outside the collision view; a second one before entering would
    // otherwise store the collision limits as the Earth's own. A target of 5000 then gives limits
    // of 2000 and 10000.
    if (!inCollisionView && !earthZoom) earthZoom = Vector3{distance, distMin, distMax};
    collisionStartDistance = std::max(10.0f, targetDistance);
    distMin = 0.4f * collisionStartDistance;
    distMax = 2 * collisionStartDistance;
    if (inCollisionView) distance = collisionStartDistance;
}

float EarthOrCameraRotate::CollisionDistanceToHold(float reach) {
    FindRayCam();
    return DistanceToHold(reach, collisionStartPitch, rayCam ? rayCam->fieldOfView : 40,
                          Screen::Size().x / std::max(1.0f, Screen::Size().y));
}

void EarthOrCameraRotate::HoldInCollisionView(float reach) {
    if (!inCollisionView) return;
    FindRayCam();
    const float need = DistanceToHold(reach, camPitch, rayCam ? rayCam->fieldOfView : 40,
                                      Screen::Size().x / std::max(1.0f, Screen::Size().y));
    distMax = std::max(distMax, need);
    // Out as far as the bodies need, and back in to the player's own distance as they close again, unless the player
    // has zoomed in the meantime.
    if (distance != heldDistance) heldOut = false;
    if (distance < need && !heldOut) {
        heldOut = true;
        distanceBeforeHold = distance;
    }
    // From a player's distance of 2000, a need of 3000 draws the view out towards 3000; once the
    // need falls to 1500, it settles back at 2000.
    if (heldOut) distance = Lerp(distance, std::max(need, distanceBeforeHold), std::min(1.0f, 3 * Time::delta));
    heldDistance = distance;
}

void EarthOrCameraRotate::ExitCollisionView() {
    if (!vcam || !mainOrbitTarget) return;
    inCollisionView = false;
    heldOut = false;
    // The limits go back before `TurnAbout`, which clamps the distance to them.
    if (earthZoom) {
        distMin = earthZoom->y;
        distMax = earthZoom->z;
        distance = std::exchange(earthZoom, std::nullopt)->x;
    }
    TurnAbout(*mainOrbitTarget, 20, distance);
}

void EarthOrCameraRotate::TurnAbout(Node& centre, float pitch, float newDistance) {
    faceGoal.reset();
    landingAim = Vector3::zero;
    closeDistance = 0;
    vcam->target = earth = centre;
    camYaw = 0;
    camPitch = Clamp(pitch, pitchMin, pitchMax);
    distance = Clamp(newDistance, distMin, distMax);
    draggingEarth = false;
}

void EarthOrCameraRotate::HoldStill() {
    // Cleared before `Release`, so `EndCloseWatch` finds no goal to shift and gives back only the
    // distance.
    faceGoal.reset();
    if (!vcam) return;
    if (IsTracking()) Release(true);
    landingAim = Vector3::zero;
    vcam->aimOffset = Vector3::zero;
    vcam->Snap();
}

std::function<void()> EarthOrCameraRotate::SuspendTrackingForPlanetView() {
    draggingEarth = false;
    closeDistance = 0; // Whoever takes the view sets its distance.
    faceGoal.reset();
    landingAim = Vector3::zero;
    return [rig = Ref(this), body = tracked, style = std::exchange(tracking, Tracking::None),
            collisionView = std::exchange(inCollisionView, false)] {
        if (!rig) return;
        // A body destroyed in the meantime is not tracked again. A close watch does not come back
        // either: its body is then framed from the ordinary distances.
        rig->tracking = body ? style : Tracking::None;
        rig->tracked = body;
        rig->inCollisionView = collisionView;
        rig->draggingEarth = false;
    };
}

void EarthOrCameraRotate::LateUpdate() {
    if (!vcam || !earth) return;
    // Must precede the framing, which dereferences `tracked`.
    if (IsTracking() && !tracked) DropLostTarget();
    if (autoScaleWithRadius && config) RescaleWithRadius();
    if (IsTracking()) FrameTrackedBody();
    TurnToFace();
    CatchUpWithRadius();
    // When the factor drops from 1 to 0.5, a distance of 2000 becomes 1000 at once, but the ratio
    // starts at 1 / 0.5, so the camera still stands at 2000 and does not jump.
    vcam->offset = OrbitOffset(camPitch, camYaw, distance * (viewedRadiusFactor / lastRadiusFactor));

    vcam->aimOffset = Lerp(vcam->aimOffset, AimOffset(), aimPerSecond * Time::delta);
}

Vector3 EarthOrCameraRotate::AimOffset() const {
    // The spiral is watched from between the Moon and the Earth, so that both are in the picture.
    if (tracking == Tracking::MoonOrbit) return (earth->Position() - tracked->Position()) / 2;
    // While a body is tracked, it is itself the follow target and needs no offset; `landingAim`
    // counts only once the target is the Earth again.
    return IsTracking() ? Vector3::zero : landingAim;
}

/// The distances change at once but the planet takes a while, and a shrinking one would have the camera inside it.
/// So the view is placed for the size that the planet shows, and comes to rest framing it as it was framed at first.
void EarthOrCameraRotate::CatchUpWithRadius() {
    if (radiusCatchUpSeconds <= 0 || !autoScaleWithRadius) {
        viewedRadiusFactor = lastRadiusFactor;
        return;
    }
    // The planet whose radius it is, also while the view turns about another.
    const Node& planet = mainOrbitTarget ? *mainOrbitTarget : *earth;
    const auto [low, high] = std::minmax({viewedRadiusFactor, lastRadiusFactor});
    const float size = Clamp(planet.LocalScale().x, low, high);
    const float eased = Lerp(viewedRadiusFactor, size, std::min(1.0f, Time::realDelta / radiusCatchUpSeconds));
    // With a floor of 0.85, a planet that has shrunk to 0.8 is viewed for a size between 0.8 and
    // 0.94. For a growing one the lower bound wins, so the view keeps pace with it.
    viewedRadiusFactor = Clamp(eased, size, size / Clamp(radiusCatchUpFloor, 0.01f, 1.0f));
}

void EarthOrCameraRotate::DropLostTarget() {
    if (tracking == Tracking::Meteor)
        LOG_INFO("[Camera] meteorTarget is null -> StopTracking() (추적하던 물체가 사라졌습니다)");
    else if (tracking == Tracking::MoonDirect)
        LOG_INFO("[Camera] moonDirectTarget is null -> StopTrackingMoon() (달이 사라졌습니다)");
    else
        LOG_INFO("[Camera] moonTarget is null -> StopTrackingMoon() (달이 사라졌습니다)");
    Release(true);
}

void EarthOrCameraRotate::RescaleWithRadius() {
    const float factor = RadiusFactor(config);
    // Returns without storing the factor, so small changes add up until they count.
    if (Approximately(factor, lastRadiusFactor)) return;
    const float growth = factor / std::exchange(lastRadiusFactor, factor);
    // A length missing from this list keeps its size when the planet's changes. The limits are
    // scaled before `distance` is clamped to them.
    for (float* length : {&distMin, &distMax, &meteorFollowDistance, &approachDistance, &safeDistance,
                          &moonDirectFollowDistance, &moonDirectApproachDistance, &moonDirectSafeDistance,
                          &moonOrbitViewDistance, &moonMaxViewDistance, &moonApproachDistance, &moonSplitDistance})
        *length *= growth;
    distance = Clamp(distance * growth, distMin, distMax);
}

void EarthOrCameraRotate::FrameTrackedBody() {
    const float gap = Distance(tracked->Position(), earth->Position());
    if (tracking == Tracking::MoonOrbit) {
        FrameSpiral(gap);
    } else if (tracking == Tracking::MoonDirect) {
        FrameDive(gap, moonDirectFollowDistance, moonDirectApproachDistance, moonDirectSafeDistance);
    } else {
        if (closeDistance > 0) // Back to it after a pinch.
            distance = Lerp(distance, closeDistance, std::min(1.0f, closeInPerSecond * Time::delta));
        else
            FrameDive(gap, meteorFollowDistance, approachDistance, safeDistance, meteorViewScale);
        // Where it lands stays in the middle of the view once it is gone.
        const Vector3 over = tracked->Position() - earth->Position();
        // Goal and landing aim are both set before `StopTracking`, which adjusts the goal and
        // leaves the aim in force.
        Aim(over, meteorViewTilt);
        landingAim = over * meteorViewAim; // Its last place before it is gone is the landing place.
        if (gap < arrivalDistance) StopTracking();
    }
}

void EarthOrCameraRotate::FrameDive(float gap, float follow, float approach, float safe, float viewScale) {
    // With the default distances, a gap of 11500 is halfway from approach to safe, so the goal is
    // halfway between 3200 and 1000, or 2100.
    const float goal = gap < safe ? Lerp(0.8f * distMax, follow, InverseLerp(approach, safe, gap)) : follow;
    distance = MoveTowards(distance, goal * viewScale, zoomPerSecond * Time::delta);
}

void EarthOrCameraRotate::Face(Vector3 worldDirection, float tilt) {
    landingAim = Vector3::zero;
    Aim(worldDirection, tilt);
}

void EarthOrCameraRotate::Aim(Vector3 worldDirection, float tilt) {
    if (faceEase <= 0 || worldDirection.SqrLength() < 1e-10f) return;
    const Vector3 over = worldDirection.Normalized();
    const float pitch = SafeAsin(over.y) * radToDeg - tilt;
    // A direction of (0, 0.5, -0.87) with a tilt of 10 gives pitch 20 and yaw 0.
    faceGoal = Vector2{Clamp(pitch, pitchMin, pitchMax), Atan2(-over.x, -over.z) * radToDeg};
}

void EarthOrCameraRotate::TurnToFace() {
    if (!faceGoal) return;
    const float share = std::min(1.0f, faceEase * Time::delta);
    // Takes the shorter way round: from yaw 350 to a goal of -170 the turn is -160, not -520.
    const Vector2 turn{faceGoal->x - camPitch, Repeat(faceGoal->y - camYaw + 180, 360) - 180};
    camPitch += turn.x * share;
    camYaw += turn.y * share;
    // Kept while a falling body is tracked, so that `EndCloseWatch` still has a goal to shift if
    // the body vanishes between frames.
    if (turn.Length() < 0.01f && tracking != Tracking::Meteor) faceGoal.reset();
}

void EarthOrCameraRotate::FrameSpiral(float gap) {
    const bool isNear = gap < moonApproachDistance;
    // By default, a gap of 6250 gives 0.5, hence a distance goal of 41875 and a pitch goal of 50.
    // Both are approached at a limited speed, which also smooths the jump in the goal at the
    // approach distance.
    const float farness = isNear ? InverseLerp(moonSplitDistance, moonApproachDistance, gap) : 1;
    const float goal = isNear ? Lerp(1.5f * moonSplitDistance, moonMaxViewDistance, farness) : moonOrbitViewDistance;
    distance = MoveTowards(distance, goal, zoomPerSecond * Time::delta);
    camPitch = MoveTowards(camPitch, Lerp(70, 30, farness), pitchPerSecond * Time::delta);
}

float DistanceToHold(float reach, float pitchDegrees, float fieldOfView, float aspect) {
    // A point `reach` towards the camera rises on screen by reach sin p and comes reach cos p nearer; one beside the
    // centre stands out by reach at the full distance, across a width of `aspect` heights.
    const float margin = 0.8f * std::tan(0.5f * fieldOfView * degToRad);
    const float p = std::abs(pitchDegrees) * degToRad;
    // The stricter of height and width wins. For a reach of 1000, a pitch of 25 and a field of 40,
    // the height asks for about 2360; a window half as wide as high asks for about 6870.
    return reach * std::max(std::sin(p) / margin + std::cos(p), 1 / (margin * std::max(aspect, 0.01f)));
}

} // namespace pelmora
