#pragma once

#include "engine/ui/Slider.h"
#include "shell/panel/ButtonRow.h"

namespace pelmora {

struct ValueRange {
    float min = 0, max = 0;

    bool Contains(float value) const { return value >= min && value <= max; }
    float Limit(float value) const { return Clamp(value, min, max); }
};

/// How one of the planet's parameters is edited: a multiple of the Earth's value, or a temperature in °C.
struct Parameter {
    static constexpr ValueRange usualSoftRange{0.1f, 10};

    ButtonRow row;
    ValueRange hard{0.01f, 100};
    ValueRange soft = usualSoftRange; ///< Leaving it takes the extreme-range pass.
    bool inDegrees = false;
    float nudgeSpeed = 0.2f; ///< Per second at full deflection: a share of the value, or degrees.
    float sliderSpringSpeed = 4; ///< Per second.
    Ref<Slider> slider; ///< Nudges the value while it is off its centre, and springs back.

    static Parameter Temperature() {
        return {
            .row = ButtonRow::Degrees(), .hard{-273.15f, 3000}, .soft{-100, 100}, .inDegrees = true, .nudgeSpeed = 10};
    }

    float Nudged(float value, float deflection, float seconds) const {
        const float change = deflection * nudgeSpeed * seconds;
        return inDegrees ? value + change : value * (1 + change);
    }
    void RestSlider() const {
        if (slider) slider->SetValueWithoutNotify(0);
    }
};

} // namespace pelmora
