/*
 * Moves a rect or a node along x between two places. A new slide stops the running one and starts
 * from the panel's current x, so turning back midway causes no jump.
 */
#include "shell/menu/SlideLerp.h"

#include "engine/scene/Time.h"

namespace pelmora {

void SlideLerp::Awake() {
    if (!rect && !target) rect = node().Get<UiRect>();
    if (!rect && !target) target = node();
    SetImmediate(isOpen ? openedX : closedX);
}

void SlideLerp::SlideTo(bool open) {
    isOpen = open;
    slide.Stop();
    slide = StartRoutine(Slide(CurrentX(), open ? openedX : closedX));
}

Routine SlideLerp::Slide(float from, float to) {
    for (float t = 0; t < duration;) {
        SetImmediate(LerpUnclamped(from, to, ease.Evaluate(t / duration)));
        t += useUnscaledTime ? Time::realDelta : Time::delta;
        co_await Wait::NextFrame();
    }
    // The loop stops before the ease is read at its end, so this step lands the panel exactly.
    // With a duration of 0 it is the only move.
    SetImmediate(to);
}

float SlideLerp::CurrentX() const {
    if (rect) return rect->Position().x;
    return target ? target->LocalPosition().x : 0;
}

void SlideLerp::SetImmediate(float x) {
    if (rect) {
        rect->SetPosition({x, rect->Position().y});
    } else if (target) {
        const Vector3 position = target->LocalPosition();
        target->SetLocalPosition({x, position.y, position.z});
    }
}

} // namespace pelmora
