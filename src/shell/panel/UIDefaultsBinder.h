#pragma once

#include "shell/panel/DisasterSetup.h"
#include "shell/panel/ExtremePass.h"
#include "shell/panel/PanelLabels.h"
#include "shell/panel/PlanetFigures.h"
#include "shell/panel/RadiusTween.h"

namespace pelmora {

class GameConfig;
class PlanetSpinBySimDay;
class QorPlanet;
class SimTimeController;

/// The planet's parameter panel: shows the environment model, and lets the player edit eight of its values.
class UIDefaultsBinder : public Component {
public:
    enum class ExtremeType { None, Mass, Radius, CoreTemp, SurfaceTemp, SeaTemp, AtmoPress, CO2, Rotation };

    // These three are looked up when unset.
    Ref<GameConfig> config;
    Ref<SimulationManager> sim;
    Ref<SimTimeController> simTime;

    PanelLabels labels;
    ExtremePass pass;
    DisasterSetup disasters;
    RadiusTween radiusTween;
    CentrifugalCurve centrifugal;
    Ref<QorPlanet> qorPlanet;
    Ref<PlanetSpinBySimDay> planetSpin;
    Ref<Slider> orbPeriodSliderD; ///< Moves its label and nothing else.
    float uiResponseYears = 10; ///< Simulated; the time constant with which the figures follow the model.
    float coreTempMinK = 0;
    float coreTempMaxK = 10000;
    float rotationScaleMinHard = 1e-6f; ///< The slowest rotation that is not a standstill.
    /// At the start of a reset: storms are cleared and target picks end.
    Event<> OnResetting;

    // As the panel shows them. The eased ones are doubles, since a frame's step is too small for a float to take.
    double massScale = 1;
    float radiusScale = 1;
    float rotationScale = 1;
    double curSurfaceTempK = 0; ///< 0 before the start, like the next three.
    double curSeaTempK = 0;
    double curPressure_hPa = 0;
    double curCO2_ppm = 0;

    float CurrentSurfaceTempK() const { return static_cast<float>(curSurfaceTempK); }
    float CurrentSeaTempK() const { return static_cast<float>(curSeaTempK); }
    float CurrentPressure_hPa() const { return static_cast<float>(curPressure_hPa); }
    float CurrentCO2_ppm() const { return static_cast<float>(curCO2_ppm); }
    float CurrentMassScale() const { return static_cast<float>(massScale); }
    float CurrentRotationScale() const { return rotationScale; }
    /// The magnitude that an earthquake is to have.
    float EarthquakeScale() const { return disasters.earthquake.value; }

    Parameter& ParameterOf(ExtremeType type) { return parameters.at(static_cast<std::size_t>(type) - 1); }
    /// What the next edit starts from: a multiple of the Earth's, or °C.
    float ValueOf(ExtremeType type) const;
    /// Keeps to the hard range. With `checkExtreme`, leaving the soft range asks for the pass.
    void Edit(ExtremeType type, float value, bool checkExtreme);
    void SetMassScale(float value) { Edit(ExtremeType::Mass, value, false); }
    /// Puts the panel's scales back to 1. Of the model it resets only the rotation.
    void OnClick_ResetToDefaults();

private:
    using Parameters = std::array<Parameter, 8>;

    void Start() override;
    void Update() override;
    bool FindModel();
    void TakeBases();
    void OnEnvironmentChanged(GameConfig& cfg);
    void TakeTargets(bool jump);
    void Ease(double years);

    static Parameters DefaultParameters();
    void BindParameters();
    void Nudge(ExtremeType type);
    float LimitToHardRange(ExtremeType type, float value);
    void Apply(ExtremeType type, float value);
    void ApplyCoreTemp(float scale);
    void ApplyRotation(float scale);
    void ClampAllValuesToSoftRange();

    void BindOtherLabels();
    void ShowBody() const;
    void ShowClimate() const;
    double EquatorSpeedKmps() const { return baseRotSpeedKmps * std::max(0.0f, rotationScale); }

    Parameters parameters = DefaultParameters();
    double targetMassScale = 1;
    float coreTempScale = 1; ///< Of one edit: every word from the model makes its core temperature the new base.
    float pressureScale = 1;
    float co2Scale = 1;
    double tgtSurfaceTempK = 0;
    double tgtSeaTempK = 0;
    double tgtPressure_hPa = 0;
    double tgtCO2_ppm = 0;

    // What a scale of 1 stands for.
    double baseMassMantissa = 5.972; ///< 10^24 kg.
    double baseRadiusKm = 6371;
    float baseCoreTempK = 5500;
    double baseRotSpeedKmps = 0.465;
    float baseDegreesPerSimDay = -360;
    PlanetFigures baseFigures;
};

} // namespace pelmora
