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
    /// Canvas units over which the content fades out at an edge of the viewport's `ClipRect` that it runs past.
    float fadeLength = 0;

    UiRect& Viewport() const;
    /// 1 at the top and 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    void StopMovement() { motion.speed = 0; }
    void TurnWheel(float notches);

private:
    struct Motion {
        float speed = 0; ///< Of the offset, in canvas units a second.
        float dragged = 0; ///< Since the last update.
        bool dragging = false;
    };

    void OnAttached() override { RectOf(node()); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Remap(const CloneMap& map) override;
    void OnGrab() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent&) override { motion.dragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { motion.dragging = false; }
    /// How far the content's top lies above the viewport's, and the most that this may be.
    float Offset() const;
    float Range() const;
    void ScrollTo(float offset);
    void ShowThumb();
    void ShowFades();

    Uncopied<Motion> motion;
};

} // namespace pelmora
