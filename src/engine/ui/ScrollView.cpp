/*
 * Scrolls by moving the content, and works out the offset anew from the node positions instead of
 * storing it. The wheel, a drag, the inertia and a set position all end in ScrollTo, which clamps,
 * moves, and then updates the thumb and the fades. It also runs before each draw, so that a
 * changed size is taken in when nobody scrolls. Update turns the distance dragged in a frame into
 * a speed, on which the list flies on once released.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace pelmora {
namespace {

constexpr float speedLeftAfterASecond = 0.05f;
constexpr float restingSpeed = 10; ///< Canvas units a second.
constexpr float speedMemory = 0.04f; ///< Seconds of a drag that decide how fast the list flies on.
constexpr float smallestThumb = 0.08f;

} // namespace

UiRect& ScrollView::Viewport() const {
    return viewport ? *viewport : RectOf(node());
}

float ScrollView::VerticalPosition() const {
    Canvas::UpdateLayout();
    // Content that fits counts as being at the top, which also avoids a division by a range of 0.
    return content && Range() > 0 ? 1 - Clamp01(Offset() / Range()) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    Canvas::UpdateLayout();
    if (content) ScrollTo((1 - position) * Range());
}

void ScrollView::TurnWheel(float notches) {
    StopMovement();
    if (content) ScrollTo(Offset() - notches * scrollSensitivity);
}

/// Adds up local positions, so that it also holds while a panel above is scaled to nothing.
float ScrollView::Offset() const {
    const UiRect& window = Viewport();
    float top = content->LocalRect().max.y;
    // The sum ends at the viewport, or at the root if the content does not lie beneath it.
    for (const Node* at = &content->node(); at && at != &window.node(); at = at->Parent()) top += at->LocalPosition().y;
    return top - window.LocalRect().max.y;
}

float ScrollView::Range() const {
    return std::max(content->Size().y - Viewport().Size().y, 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    const float allowed = Clamp(offset, 0, Range());
    // Reaching an end stops the inertia, which would otherwise go on pushing against it.
    if (allowed != offset) StopMovement();
    // A difference this small is left alone, so that the call before each draw does not shift a
    // resting list by rounding errors.
    if (const float move = allowed - Offset(); std::abs(move) > 0.001f)
        content->SetPosition(content->Position() + Vector2{0, move});
    ShowThumb();
    ShowFades();
}

void ScrollView::ShowFades() {
    auto* clip = Viewport().node().Get<ClipRect>();
    if (!clip) return;
    constexpr float hidden = 0.5f; ///< Canvas units of content past an edge that are taken for none.
    clip->fadeTop = Offset() > hidden ? fadeLength : 0;
    clip->fadeBottom = Offset() < Range() - hidden ? fadeLength : 0;
}

void ScrollView::ShowThumb() {
    if (!thumb) return;
    const bool scrolls = Range() > 0.5f;
    thumb->node().SetActive(scrolls);
    if (!scrolls) return;
    const float length = std::max(Viewport().Size().y / content->Size().y, smallestThumb);
    Placement placement = thumb->GetPlacement();
    // A viewport of 200 over content of 800 gives a length of 0.25. At an offset of 300 out of 600
    // the thumb then reaches from 0.375 up to 1 - 0.5 * 0.75 = 0.625.
    placement.anchorMax.y = 1 - Offset() / Range() * (1 - length);
    placement.anchorMin.y = placement.anchorMax.y - length;
    thumb->Place(placement);
}

void ScrollView::OnEnable() {
    // After the layout, so that a list that has just shrunk is never drawn beyond its end.
    Canvas::OnBeforeDraw.Add(this, [this] {
        if (content) ScrollTo(Offset());
    });
}

void ScrollView::OnDisable() {
    Canvas::OnBeforeDraw.Remove(this);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    const UiRect& window = Viewport();
    // Both points are converted, so the move comes out in the viewport's own units, however the
    // canvas is scaled.
    const float move = window.ScreenToLocal(event.position).y - window.ScreenToLocal(event.position - event.delta).y;
    motion.dragged += move;
    ScrollTo(Offset() + move);
}

void ScrollView::Update() {
    const float seconds = Time::realDelta;
    // Emptied before the return below, so that no distance is counted in a later update.
    const float dragged = std::exchange(motion.dragged, 0);
    if (!content || seconds <= 0) return;
    if (motion.dragging) {
        // After 0.04 seconds the old speed still weighs about 0.37. A finger that rests before it
        // lifts adds zeros, so the list does not fly on.
        motion.speed = Lerp(dragged / seconds, motion.speed, std::exp(-seconds / speedMemory));
    } else if (std::abs(motion.speed) > restingSpeed) {
        // The power makes the slowing independent of the frame rate: two half seconds leave 0.05
        // of the speed, as one whole second does.
        motion.speed *= std::pow(speedLeftAfterASecond, seconds);
        ScrollTo(Offset() + motion.speed * seconds);
    }
}

void ScrollView::Remap(const CloneMap& map) {
    map.Remap(viewport);
    map.Remap(content);
    map.Remap(thumb);
}

} // namespace pelmora
