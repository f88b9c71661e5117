#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace pelmora {

/// Scrolls `content` up and down within `viewport`, by drag with inertia and by wheel, and never past its ends.
class ScrollView : public Cloneable<ScrollView>, public DragHandler {
public:
    Ref<UiRect> viewport; ///< Its own rectangle while unset. Give that node a `ClipRect`.
    Ref<UiRect> content;
    Ref<UiRect> thumb; ///< Optional: its vertical anchors show the part in view, and it hides when that is all.
    float scrollSensitivity = 90; ///< Canvas units for a notch of the wheel.

    UiRect& Viewport() const;
    /// 1 at the top and 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    void StopMovement();
};

} // namespace pelmora
