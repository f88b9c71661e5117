/*
 * Starts a timed change of the planet's mass and reports it in a label. `Run` cancels the ramp in
 * progress, picks both ends and launches `CoRamp`, which writes the simulation, the panel and the
 * label once a frame. The handle `running` ties them together: `Run` replaces it and the routine
 * clears it at its end.
 */
#include "weather/drivers/MassRampExperiment.h"

#include "core/environment/SimulationManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {

std::string RampLine(float from, float to) {
    return "Ramp: " + Format("{0:0.00}", from) + " →" + Format(" {0:0.00}", to);
}

void MassRampExperiment::Start() {
    if (!sim) sim = World::Find<SimulationManager>(Inactive::Include);
    if (!uiBinder) uiBinder = World::Find<UIDefaultsBinder>(Inactive::Include);
    if (targetMassSlider && label)
        targetMassSlider->onValueChanged.Add(
            this, [this](float value) { SetText(label, "Slider = " + Format("{0:0.00}", value)); });
}

void MassRampExperiment::Run() {
    if (!sim || !sim->config) {
        Log::Warning("[MassRampExperiment] SimulationManager or config missing.");
        return;
    }
    // Stopped before the mass is read, so a new ramp sets out from wherever the old one had got
    // to.
    running.Stop();
    const float from = sim->config->massFactor;
    // Taken once, because the ramp itself overwrites the panel's mass scale every frame.
    const float to = uiBinder ? uiBinder->CurrentMassScale() : targetMassSlider ? targetMassSlider->Value() : from;
    if (Approximately(from, to)) {
        LOG_INFO("[MassRampExperiment] from == to, skip ramp.");
        return;
    }
    SetText(label, RampLine(from, to));
    running = StartRoutine(CoRamp(from, to, rampSeconds));
}

Routine MassRampExperiment::CoRamp(float from, float to, float seconds) {
    if (!sim || !sim->config) co_return;
    seconds = std::max(seconds, 0.0001f);
    float t = 0;
    const std::string head = RampLine(from, to);
    while (true) {
        t += Time::delta / seconds;
        const float k = Clamp01(rampCurve.Evaluate(Clamp01(t)));
        // From 1 to 10, a `k` of 0.5 gives 5.5.
        const float mass = std::clamp(from + (to - from) * k, minMass, maxMass);
        sim->SetMassFactor(mass);
        if (uiBinder) uiBinder->SetMassScale(mass);
        SetText(label, head + "\nCurrent = " + Format("{0:0.00}", mass));
        co_await Wait::NextFrame();
        // Tested after the wait, so the final mass is written and stays a frame before `IsRunning`
        // turns false.
        if (t >= 1) {
            running = {};
            co_return;
        }
    }
}

} // namespace pelmora
