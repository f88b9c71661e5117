#pragma once

#include "engine/ui/Label.h"
#include "shell/panel/Parameter.h"

namespace pelmora {

/// One figure that a disaster is set up with, and its controls. Any of those may be unset.
struct SetupValue {
    enum class Kind {
        Tenths, ///< Any value, shown to a tenth.
        Whole,
        ShownWhole, ///< Keeps its fraction, so that halving and doubling come back to where they began.
    };

    Kind kind = Kind::Tenths;
    ValueRange range;
    ButtonRow row;
    float value = 1;
    Ref<Slider> slider;
    Ref<Label> label;
    Ref<Button> doneButton;

    /// Takes the controls over, for as long as `owner` lives.
    void Bind(Referable& owner, std::function<void()> done);
    void Set(float newValue, bool updateSlider);
    int Rounded() const { return RoundToInt(value); }
};

} // namespace pelmora
