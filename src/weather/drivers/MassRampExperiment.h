#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace pelmora {

class SimulationManager;
class UIDefaultsBinder;

/// A test control: `Run` eases the planet's mass from where it is to the panel's mass scale over a few real seconds,
/// a step a frame through the driver and the panel, so the model, its listeners and the panel's figures all follow.
class MassRampExperiment : public Component {
public:
    static constexpr float minMass = 0.1f, maxMass = 10; ///< The ramp keeps within these.

    Ref<SimulationManager> sim; ///< Looked up at the start while unset, like `uiBinder`.
    Ref<UIDefaultsBinder> uiBinder;
    Ref<Slider> targetMassSlider; ///< The target without a panel. Its changes are shown in `label`.
    Ref<Label> label;
    float rampSeconds = 8; ///< Scaled.
    Curve rampCurve = Curve::EaseInOut();

    void Run();
    bool IsRunning() const { return static_cast<bool>(running); }

private:
    void Start() override;
    Routine CoRamp(float from, float to, float seconds);

    RoutineHandle running;
};

/// "Ramp: 1.00 → 10.00".
std::string RampLine(float from, float to);

} // namespace pelmora
