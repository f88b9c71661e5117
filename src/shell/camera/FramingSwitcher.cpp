/*
 * Eases the follow camera's horizontal screen position to a given x, a step each frame. A new
 * slide stops the one under way and starts from wherever that had got to.
 */
#include "shell/camera/FramingSwitcher.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace pelmora {

void FramingSwitcher::Awake() {
    composer = node().Get<FollowCamera>();
    if (!composer)
        Log::Error("[FramingSwitcher] The composer is missing: this belongs on the follow camera's node "
                   "(팔로우 카메라를 확인하세요).");
}

void FramingSwitcher::SlideTo(float x) {
    slide.Stop();
    if (composer) slide = StartRoutine(Slide(x));
}

Routine FramingSwitcher::Slide(float x) {
    const float start = composer->screenPosition.x;
    for (float seconds = 0; seconds < duration;) {
        composer->screenPosition.x = LerpUnclamped(start, x, ease.Evaluate(seconds / duration));
        seconds += Time::delta;
        co_await Wait::NextFrame();
    }
    // The loop ends before the curve is read at 1, so this line lands on x exactly. A duration of
    // 0 skips the loop and comes straight here.
    composer->screenPosition.x = x;
}

} // namespace pelmora
