/*
 * Carries the player's edits to the model. Step buttons and `Nudge` both work out a new value from
 * `ValueOf` and hand it to `Edit`, which keeps it to the hard range, may hold it back behind the
 * pass popup, and then calls `Apply`. Factors go to the simulation driver if there is one,
 * otherwise straight to the model, while temperatures and rotation are written to model fields
 * directly. The model's answer comes back through `OnEnvironmentChanged` during the call, so
 * fields set before it may have changed by the time it returns.
 */
#include "core/environment/GameConfig.h"
#include "core/environment/SimulationManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "shell/menu/SimpleToggleView.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {
namespace {

using enum UIDefaultsBinder::ExtremeType;

constexpr float zeroCelsiusK = 273.15f;
constexpr float nudgeDeadZone = 0.001f;

// A figure of 0 has not been filled yet and would read as -273.15 °C, so the model's temperature
// is used instead; 288.15 K gives 15 °C.
float ShownCelsius(double shownK, float modelK) {
    return (shownK > 0 ? static_cast<float>(shownK) : modelK) - zeroCelsiusK;
}

} // namespace

// The order must follow `ExtremeType`, because `ParameterOf` uses the type less one as the index.
// Rotation must also stay last, as `ValueOf` reaches it through `back()`.
UIDefaultsBinder::Parameters UIDefaultsBinder::DefaultParameters() {
    return {{
        {.row = ButtonRow::Adding(0.0001f)}, // Mass
        {.row = ButtonRow::Adding(0.0001f), .hard{0.01f, 50}}, // Radius
        {.row = ButtonRow::Scaling(0.1f)}, // CoreTemp
        Parameter::Temperature(), // SurfaceTemp
        Parameter::Temperature(), // SeaTemp
        {.row = ButtonRow::Scaling(0.1f)}, // AtmoPress
        {.row = ButtonRow::Scaling(0.1f)}, // CO2
        {.row = ButtonRow::Adding(0.1f), .hard{0, 100}}, // Rotation
    }};
}

void UIDefaultsBinder::BindParameters() {
    for (const ExtremeType type : {Mass, Radius, CoreTemp, SurfaceTemp, SeaTemp, AtmoPress, CO2, Rotation}) {
        const Parameter& parameter = ParameterOf(type);
        if (parameter.slider) {
            // No listener is added in its place: `Nudge` reads the slider every frame.
            parameter.slider->onValueChanged.RemoveAll();
            parameter.slider->SetRange(-1, 1);
            parameter.RestSlider();
        }
        // The handler keeps a reference into the `parameters` array, whose elements never move
        // within this object. The value is read at the time of the click, so steps build on
        // earlier edits.
        parameter.row.Bind(*this, [this, type, &parameter](Step step) {
            Edit(type, step.From(ValueOf(type)), true);
            if (parameter.inDegrees) parameter.RestSlider();
        });
    }
}

void UIDefaultsBinder::Nudge(ExtremeType type) {
    const Parameter& parameter = ParameterOf(type);
    if (!parameter.slider) return;
    const float deflection = parameter.slider->Value();
    // At half deflection, a speed of 0.2 and a frame of 0.02 s, a scale of 1 becomes 1.002. A
    // temperature at 10 degrees per second gains 0.1 °C.
    if (std::abs(deflection) > nudgeDeadZone)
        Edit(type, parameter.Nudged(ValueOf(type), deflection, Time::delta), true);
    // Runs inside the dead zone too, so that the slider settles. With a spring speed of 4 and a
    // frame of 0.02 s, 0.5 falls to 0.46.
    parameter.slider->SetValue(Lerp(deflection, 0, Time::delta * parameter.sliderSpringSpeed));
}

float UIDefaultsBinder::ValueOf(ExtremeType type) const {
    switch (type) {
    case Mass: return CurrentMassScale();
    case Radius: return radiusScale;
    case CoreTemp: return coreTempScale;
    case SurfaceTemp: return ShownCelsius(curSurfaceTempK, config->surfaceTemp_K);
    case SeaTemp: return ShownCelsius(curSeaTempK, config->seaTemp_K);
    case AtmoPress: return pressureScale;
    case CO2: return co2Scale;
    // No multiplier would ever move a planet that stands still.
    case Rotation: return rotationScale > 0 ? rotationScale : std::max(parameters.back().soft.min, 0.1f);
    case None: break;
    }
    return 0;
}

void UIDefaultsBinder::Edit(ExtremeType type, float value, bool checkExtreme) {
    // These three can be edited without a model; the rest read or write `config` further down
    // without checking it.
    const bool needsModel = type != Mass && type != Radius && type != Rotation;
    if (type == None || (needsModel && !config)) return;
    value = LimitToHardRange(type, value);
    if (checkExtreme) {
        // Edits are dropped while the popup waits, so a slider still springing back cannot replace
        // the held one.
        if (pass.IsPopupOpen()) return;
        const ValueRange soft = ParameterOf(type).soft;
        // A rotation outlasts the pass, and stays free to change until it is back in its range.
        const bool exempt = type == Rotation && !soft.Contains(rotationScale);
        // The held edit comes back here with the check off, so it does not ask again, but it is
        // limited anew, by the model's bounds at that time.
        if (!soft.Contains(value) && !exempt && !pass.HasExtremePass())
            return pass.ShowExtremePopup([this, type, value] { Edit(type, value, false); });
    }
    Apply(type, value);
    ShowBody();
    ShowClimate();
}

float UIDefaultsBinder::LimitToHardRange(ExtremeType type, float value) {
    const Parameter& parameter = ParameterOf(type);
    // An infinite or NaN rotation counts as 1, since NaN would pass through the comparisons below.
    const float limited = parameter.hard.Limit(type == Rotation && !std::isfinite(value) ? 1 : value);
    if (type == Rotation) {
        // An edit to 0 stops a turning planet. A planet already at a standstill gets the soft
        // minimum instead, 0.1 by default, so that it starts again. Tiny positive values are
        // raised to `rotationScaleMinHard`.
        if (limited > 0) return std::max(limited, rotationScaleMinHard);
        return rotationScale > 0 ? limited : parameter.soft.min;
    }
    if (type != SurfaceTemp) return limited;

    const float candidateK = limited + zeroCelsiusK;
    // The model has its own limits in kelvin, which can be narrower than the hard range in °C.
    // `config` is set here, because `Edit` turns surface temperatures away without it.
    const float clampedK = Clamp(candidateK, config->minSurfaceTemp_K, config->maxSurfaceTemp_K);
    LOG_INFO("[UI_SURF] targetC={:.2f}, uiClampedC={:.2f}, candidateK={:.2f}, clampedK={:.2f}, clampedC={:.2f}", value,
             limited, candidateK, clampedK, clampedK - zeroCelsiusK);
    return clampedK - zeroCelsiusK;
}

void UIDefaultsBinder::Apply(ExtremeType type, float value) {
    // Either way the model recomputes, and the panel hears of it before this returns.
    const auto setFactor = [&](void (SimulationManager::*onDriver)(float), void (GameConfig::*onModel)(float)) {
        if (sim)
            std::invoke(onDriver, *sim, value);
        else if (config)
            std::invoke(onModel, *config, value);
    };
    switch (type) {
    case Mass:
        massScale = targetMassScale = value;
        setFactor(&SimulationManager::SetMassFactor, &GameConfig::SetMassFactor);
        break;
    case Radius:
        radiusScale = value;
        setFactor(&SimulationManager::SetRadiusFactor, &GameConfig::SetRadiusFactor);
        radiusTween.Restart(*this, radiusScale);
        break;
    case AtmoPress:
        pressureScale = value;
        setFactor(&SimulationManager::SetPressureFactor, &GameConfig::SetPressureFactor);
        // Read after the factor is set, when the model has recomputed. Setting the shown figure as
        // well as the target makes the player's own edit appear without easing.
        curPressure_hPa = tgtPressure_hPa = config->atmPressure_hPa;
        break;
    case CO2:
        co2Scale = value;
        setFactor(&SimulationManager::SetCO2Factor, &GameConfig::SetCO2Factor);
        curCO2_ppm = tgtCO2_ppm = config->co2_ppm;
        break;
    case SurfaceTemp:
        // The same kelvin value goes to the panel and the model, so nothing is left to ease: 15 °C
        // becomes 288.15 K everywhere.
        curSurfaceTempK = tgtSurfaceTempK = config->surfaceTemp_K = config->targetSurfaceTemp_K = value + zeroCelsiusK;
        break;
    case SeaTemp: curSeaTempK = tgtSeaTempK = config->seaTemp_K = config->targetSeaTemp_K = value + zeroCelsiusK; break;
    case CoreTemp: ApplyCoreTemp(value); break;
    case Rotation: ApplyRotation(value); break;
    case None: break;
    }
}

void UIDefaultsBinder::ApplyCoreTemp(float scale) {
    coreTempScale = scale;
    config->SetCoreTempK(Clamp(scale * baseCoreTempK, coreTempMinK, coreTempMaxK));
    // The panel listens to this event itself: `OnEnvironmentChanged` takes the model's core
    // temperature as the new base and sets the scale back to 1. From a base of 5500 K, a scale of
    // 1.1 asks for 6050 K, and the next edit multiplies that.
    if (sim) sim->OnEnvironmentComputed(*config);
}

void UIDefaultsBinder::ApplyRotation(float scale) {
    rotationScale = scale;
    if (config) config->rotationPeriod_km = static_cast<float>(EquatorSpeedKmps());
    SimpleToggleView* spinSwitch = SimpleToggleView::Instance;
    // The switch learns the scale even while it is off, when the spin itself is left alone. With
    // the default bases, a scale of 2 means 0.93 km/s and -720 degrees a day.
    if (spinSwitch) spinSwitch->rotationScale = scale;
    if (planetSpin && (!spinSwitch || spinSwitch->IsOn()))
        planetSpin->degreesPerSimDay = std::max(0.0f, scale) * baseDegreesPerSimDay;
}

// Runs when the pass ends. Rotation is left out because it may outlast the pass. The check is off,
// or the clamping itself could open the popup.
void UIDefaultsBinder::ClampAllValuesToSoftRange() {
    for (const ExtremeType type : {Mass, Radius, CoreTemp, AtmoPress, CO2, SurfaceTemp, SeaTemp}) {
        const Parameter& parameter = ParameterOf(type);
        const float value = ValueOf(type);
        // A mass scale of 25 comes back to 10. Temperatures are applied even when in range, which
        // pins both the model's present and target values to the figure shown.
        if (parameter.inDegrees || !parameter.soft.Contains(value)) Edit(type, parameter.soft.Limit(value), false);
    }
}

} // namespace pelmora
