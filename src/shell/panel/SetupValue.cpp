/*
 * Keeps one number within its range and in step with its slider, step buttons and label; changes
 * from either control go through `Set`.
 */
#include "shell/panel/SetupValue.h"

namespace pelmora {

void SetupValue::Bind(Referable& owner, std::function<void()> done) {
    if (slider) {
        slider->onValueChanged.RemoveAll();
        slider->SetRange(range.min, range.max);
        // The handler holds `this`, so the object must stay where it is while bound. The slider is
        // already where it was dragged, so it is not set again.
        slider->onValueChanged.Add(&owner, [this](float moved) { Set(moved, false); });
    }
    row.Bind(owner, [this](Step step) { Set(step.From(value), true); });
    BindOnly(doneButton, owner, std::move(done));
    // Brings the initial value into range as well.
    Set(value, true);
}

void SetupValue::Set(float newValue, bool updateSlider) {
    value = range.Limit(kind == Kind::Whole ? std::nearbyint(newValue) : newValue);
    if (updateSlider && slider) slider->SetValueWithoutNotify(value);
    SetText(label, kind == Kind::Tenths ? FormatNumber(value, "0.0") : std::to_string(Rounded()));
}

} // namespace pelmora
