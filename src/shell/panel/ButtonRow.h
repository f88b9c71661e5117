#pragma once

#include "engine/ui/Button.h"

namespace pelmora {

/// What one button does to a value.
struct Step {
    float times = 1;
    float plus = 0;

    float From(float value) const { return value * times + plus; }
};

/// The six buttons of a value: x0.1, x0.5, x2, x10, minus and plus. Any may be unset.
struct ButtonRow {
    using Steps = std::array<Step, 6>;

    std::array<Ref<Button>, 6> buttons;
    Steps steps;

    /// The four multipliers, with a minus and a plus that take away and add `amount`.
    static ButtonRow Adding(float amount) { return Multipliers({1, -amount}, {1, amount}); }
    /// The same, with a minus and a plus that change the value by a `share` of itself.
    static ButtonRow Scaling(float share) { return Multipliers({1 - share}, {1 + share}); }
    static ButtonRow Multipliers(Step minus, Step plus) { return {.steps{{{0.1f}, {0.5f}, {2}, {10}, minus, plus}}}; }
    /// For temperatures in °C, which it makes no sense to multiply.
    static ButtonRow Degrees() { return {.steps{{{1, -100}, {1, -10}, {1, 10}, {1, 100}, {1, -1}, {1, 1}}}}; }

    void Bind(Referable& owner, const std::function<void(Step)>& edit) const;
};

/// Makes `action` the button's only run-time listener. The button may be null.
void BindOnly(Button* button, Referable& owner, std::function<void()> action);

} // namespace pelmora
