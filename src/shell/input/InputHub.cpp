/*
 * Reads the touches once a frame and raises rotate, zoom and tap events. One finger is followed
 * from its start in `tap`, which serves drags as well as taps; a second finger ends that and makes
 * a pinch. The wheel joins the pinch at Spread.
 */
#include "shell/input/InputHub.h"

#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"

namespace pelmora {

void InputHub::Awake() {
    if (!mainCam) mainCam = Camera::Main();
}

float InputHub::PixelScale() const {
    // On a screen 1440 high the scale is 0.5, so 100 real pixels count as 50. The floor of 1 keeps
    // a height of 0 from dividing by zero.
    return referenceHeight / std::max(1.0f, Screen::Size().y);
}

void InputHub::Update() {
    if (Input::Wheel() != 0 && !Canvas::IsOverInterface(Input::PointerPosition()))
        Spread(Input::Wheel() * wheelNotchPixels);

    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) return;
    if (touches.size() > 1) return Pinch(touches[0], touches[1]);

    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began)
        tap = {.startPos = touch.position, .startTime = Time::now, .active = true};
    else if (tap.active && touch.phase == TouchPhase::Moved)
        Drag(touch);
    else if (tap.active && touch.phase == TouchPhase::Ended)
        Release(touch);
}

void InputHub::Pinch(const Touch& first, const Touch& second) {
    // The finger that stays down after a pinch neither rotates nor taps until a new touch begins.
    tap.active = false;
    if (Canvas::IsOverInterface(first.position) || Canvas::IsOverInterface(second.position)) return;
    // The earlier gap is rebuilt from the deltas. Fingers that go from 100 to 120 apart at a scale
    // of 0.5 spread 10, which zooms by -5.
    const float before = Distance(first.position - first.delta, second.position - second.delta);
    Spread((Distance(first.position, second.position) - before) * PixelScale());
}

void InputHub::Spread(float pixels) const {
    if (std::abs(pixels) <= 0.001f) return;
    if (debugLogs) LOG_INFO("{}", Format("[InputHub] Pinch {0}", pixels));
    OnZoom(-pixels * pinchZoomScale);
}

void InputHub::Drag(const Touch& touch) {
    if (Canvas::IsOverInterface(touch.position)) {
        tap.active = false;
        return;
    }
    const Vector2 moved = touch.delta * PixelScale();
    // This tests a single step and remembers the result; a slow drag made of small steps is caught
    // in Release, by its distance from the start.
    tap.movedTooFar |= moved.Length() > tapMoveThreshold;
    if (moved.SqrLength() > 0.0001f) OnRotate(Vector2{moved.x, -moved.y} * dragScale);
}

void InputHub::Release(const Touch& touch) {
    tap.active = false;
    const bool wasQuick = Time::now - tap.startTime <= tapTimeThreshold;
    const bool wasStill = !tap.movedTooFar && Distance(tap.startPos, touch.position) * PixelScale() <= tapMoveThreshold;
    if (wasQuick && wasStill && !Canvas::IsOverInterface(touch.position)) CastTap(touch.position);
}

void InputHub::CastTap(Vector2 point) const {
    if (!mainCam) return;
    const auto hit = Physics::Raycast(mainCam->ScreenPointToRay(point), 100'000, Layers::all, Triggers::Ignore);
    if (!hit) return;
    if (debugLogs) {
        const std::string point = fmt::format("({:.2f}, {:.2f}, {:.2f})", hit->point.x, hit->point.y, hit->point.z);
        LOG_INFO("{}", Format("[InputHub] TapWorld {0}", point));
    }
    OnTapWorld(hit->point, hit->normal);
}

} // namespace pelmora
