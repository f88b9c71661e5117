/*
 * Turns the finger's place along a track into a value, and shows the value through anchors that
 * are shares of the parent's width. Changes to the value pass through SetValueWithoutNotify, which
 * rounds, clamps and shows it, and SetValue adds the event. A press acts as a drag to the same
 * spot, so a tap moves the handle at once.
 */
#include "engine/ui/Slider.h"

namespace pelmora {
namespace {

void SetHorizontalAnchors(UiRect* rect, float from, float to) {
    if (!rect) return;
    Placement placement = rect->GetPlacement();
    placement.anchorMin.x = from;
    placement.anchorMax.x = to;
    rect->Place(placement);
}

} // namespace

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Clamping cannot bring a NaN into the range, so it leaves the old value standing.
    if (std::isnan(newValue)) return;
    // Clamped after the rounding, so that rounding cannot carry the value past an end.
    value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, min, max);
    ShowValue();
}

void Slider::ShowValue() {
    const float share = InverseLerp(min, max, value);
    const float origin = fillsFromZero ? InverseLerp(min, max, 0.0f) : 0;
    // In a range from -10 to 10 that fills from zero, the origin is 0.5, and a value of -5 fills
    // from 0.25 to 0.5. The fill thus grows to either side.
    SetHorizontalAnchors(fill, std::min(origin, share), std::max(origin, share));
    SetHorizontalAnchors(handle, share, share);
}

/// The rectangle whose width stands for the range.
UiRect& Slider::Track() const {
    // Anchors are relative to the parent, so the parent of the moving part is the track, and that
    // part must have one.
    const UiRect* moving = handle ? handle : fill;
    return RectOf(moving ? *moving->node().Parent() : node());
}

Vector2 Slider::ScreenPointOf(float someValue) const {
    const Rect track = Track().LocalRect();
    const float x = Lerp(track.min.x, track.max.x, InverseLerp(min, max, someValue));
    const Vector3 point = Track().node().PointToWorld({x, track.Center().y, 0});
    return {point.x, point.y};
}

void Slider::OnPress(const PointerEvent& event) {
    Control::OnPress(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect track = Track().LocalRect();
    const float share = InverseLerp(track.min.x, track.max.x, Track().ScreenToLocal(event.position).x);
    SetValue(std::lerp(min, max, share));
}

void Slider::Remap(const CloneMap& map) {
    Control::Remap(map);
    map.Remap(fill);
    map.Remap(handle);
}

} // namespace pelmora
