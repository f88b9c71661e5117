#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/UiRect.h"

namespace pelmora {

/// Slides a side panel between its closed and its open place.
class SlideLerp : public Component {
public:
    Ref<UiRect> rect; ///< Moved by its anchored x. With neither this nor `target` set, its own node moves.
    Ref<Node> target; ///< Moved by its local x.
    float closedX = 250;
    float openedX = -560;
    float duration = 0.35f; ///< Seconds.
    Curve ease = Curve::EaseInOut();
    bool useUnscaledTime = false;
    bool isOpen = false; ///< Changes at once; the panel follows.

    void Open() { SlideTo(true); }
    void Close() { SlideTo(false); }
    void Toggle() { SlideTo(!isOpen); }
    /// Changes neither `isOpen` nor a running slide.
    void SetImmediate(float x);

private:
    void Awake() override;
    void SlideTo(bool open);
    Routine Slide(float from, float to);
    float CurrentX() const;

    RoutineHandle slide;
};

} // namespace pelmora
