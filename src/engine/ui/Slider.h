#pragma once

#include "engine/ui/Control.h"

namespace pelmora {

/// Horizontal. It moves the horizontal anchors of `fill` and `handle` within their parents.
class Slider : public Cloneable<Slider, Control>, public DragHandler {
public:
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    bool wholeNumbers = false;
    bool fillsFromZero = false; ///< Instead of from the left end, for a range with 0 inside it.
    Event<float> onValueChanged;

    float Value() const { return value; }
    float Min() const { return min; }
    float Max() const { return max; }
    /// Clamps the value, and raises the event when that changes it.
    void SetRange(float newMin, float newMax);
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// Where a finger must go to set that value.
    Vector2 ScreenPointOf(float someValue) const;

private:
    void OnPress(const PointerEvent& event) override;
    bool TakesDrags() const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEnable() override { ShowValue(); }
    void Remap(const CloneMap& map) override;
    UiRect& Track() const;
    void ShowValue();

    float min = 0;
    float max = 1;
    float value = 0;
};

} // namespace pelmora
