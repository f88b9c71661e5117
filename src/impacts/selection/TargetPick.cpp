/*
 * Carries a pick from arming through a tap to a point kept in the planet's frame. `Arm` claims the
 * single open pick and holds the spin, and `End` gives both back. Between them the launcher polls
 * for a tap, casts it into the scene and passes the hit to `Choose`, which must come before
 * `PlaceMarker`.
 */
#include "impacts/selection/TargetPick.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/menu/SimpleToggleView.h"

namespace pelmora {
namespace {

constexpr float tapSlopPixels = 20;

} // namespace

void TargetPick::Arm(Component& launcher, std::function<void()> cancel) {
    // Comes before `HoldSpin`, since a pick cancelled in here may release the spin in its own
    // `End`.
    DisasterSelectionManager::Claim(launcher, std::move(cancel));
    Forget();
    owner = launcher;
    armed = true;
    armedFrame = Time::frame;
    // Nothing but the player moves the ground under the aim: not a landing's late restart of the spin, nor the view
    // still turning towards it.
    HoldSpin(launcher);
    if (auto* view = World::Find<EarthOrCameraRotate>()) view->HoldStill();
    LOG_INFO("[TargetPick] Armed for {}.", launcher.node().name);
}

void TargetPick::End() {
    Forget();
    armed = false;
    // A pick that was never armed has no owner and so nothing to give back.
    if (!owner) return;
    DisasterSelectionManager::Release(*owner);
    ReleaseSpin(*owner);
}

void TargetPick::Forget() {
    Destroy(std::exchange(marker, nullptr));
    planet = nullptr;
    pressPosition.reset();
}

std::optional<Vector2> TargetPick::PollTap() {
    const Touch* touch = Input::Primary();
    // The touch that armed the pick may have hidden its own button.
    if (!armed || !touch || Time::frame == armedFrame) return std::nullopt;
    const bool began = touch->phase == TouchPhase::Began;
    if (!began && touch->phase != TouchPhase::Ended) return std::nullopt;

    // Taken out at either phase, so a press serves one release at most, and one that began over
    // the interface leaves nothing to pair with.
    const std::optional<Vector2> press = std::exchange(pressPosition, std::nullopt);
    if (Canvas::IsOverInterface(touch->position)) return std::nullopt;
    if (began) pressPosition = touch->position;

    // A press at (100, 100) released at (112, 109) has moved 15 pixels and is a tap; released at
    // (112, 116) it has moved 20 and is not.
    const bool tapped = press && Distance(*press, touch->position) < tapSlopPixels;
    const bool counts =
        began ? gesture == Gesture::Press : gesture == Gesture::Release || (gesture == Gesture::Tap && tapped);
    return counts ? std::optional(touch->position) : std::nullopt;
}

std::optional<RaycastHit> TargetPick::Cast(const Camera& camera, Vector2 screenPoint, LayerMask layers,
                                           float maxDistance, Triggers triggers) {
    return Physics::Raycast(camera.ScreenPointToRay(screenPoint), maxDistance, layers, triggers);
}

void TargetPick::Choose(Vector3 worldPoint, Node& pickedPlanet) {
    planet = pickedPlanet;
    localPoint = pickedPlanet.PointToLocal(worldPoint);
    armed = movable;
}

void TargetPick::PlaceMarker(const Template& source, float offset, Node& parent) {
    if (!source) return;
    // The old marker goes first, so a movable pick shows one marker however often its place
    // changes.
    Destroy(marker);
    const Vector3 outward = WorldDirection();
    marker = Instantiate(source, WorldPoint() + outward * offset, Quaternion::LookRotation(outward), &parent);
}

} // namespace pelmora
