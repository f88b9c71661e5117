/*
 * Drives the parameter panel from the environment model. `Start` finds the model, takes targets
 * and base values from it, and binds the controls; without a model, only the other labels are
 * bound and `Update` does nothing. Each frame then applies slider nudges, eases the shown figures
 * towards their targets and redraws. When the model reports a recomputation,
 * `OnEnvironmentChanged` takes new targets, and large temperature changes skip the easing. Shown
 * figures, targets and bases are separate sets of fields, and a change to one often needs a
 * matching change to another.
 */
#include "shell/panel/UIDefaultsBinder.h"

#include "core/clock/SimTimeController.h"
#include "core/environment/GameConfig.h"
#include "core/environment/SimulationManager.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace pelmora {
namespace {

constexpr double earthMassMantissa = 5.972;
constexpr float earthCoreTempK = 5500;
constexpr double jumpThresholdK = 20; ///< A sudden change is shown at once, not eased.

// Zero, negative and NaN values all give the fallback, so a model field that was left empty cannot
// become a base of zero.
template <class T>
T PositiveOr(T value, Like<T> fallback) {
    return value > 0 ? value : fallback;
}

} // namespace

void UIDefaultsBinder::Start() {
    const bool hasModel = FindModel();
    BindOtherLabels();
    if (!hasModel) return;

    config->OnEnvironmentComputed.Add(this, &UIDefaultsBinder::OnEnvironmentChanged);
    if (sim) sim->OnEnvironmentComputed.Add(this, &UIDefaultsBinder::OnEnvironmentChanged);
    // The shown figures start on their targets; otherwise they would climb from 0 K.
    TakeTargets(true);
    TakeBases();
    // The sizes have to be recorded before `Restart` below, which scales what is in the list.
    radiusTween.RecordBaseScales();
    BindParameters();
    disasters.Start(sim);

    pass.OnEnded.Add(this, &UIDefaultsBinder::ClampAllValuesToSoftRange);
    // `OnEnded` is bound first, so that a stored pass found to have run out by
    // `UpdateExtremePassUI` can still clamp the values.
    pass.LoadExtremePass();
    SetActive(pass.extremePopupPanel, false);
    pass.UpdateExtremePassUI();

    ShowBody();
    ShowClimate();
    radiusTween.Restart(*this, radiusScale);
}

bool UIDefaultsBinder::FindModel() {
    if (!config) {
        Log::Warning("[UIDefaultsBinder] GameConfig reference missing");
        config = World::Find<GameConfig>();
    }
    if (!sim) sim = World::Find<SimulationManager>();
    if (!simTime) simTime = SimTimeController::Instance;
    if (!simTime) simTime = World::Find<SimTimeController>();
    if (!config) Log::Warning("[UIDefaultsBinder] No GameConfig found in scene.");
    return config;
}

void UIDefaultsBinder::TakeBases() {
    if (planetSpin) baseDegreesPerSimDay = planetSpin->degreesPerSimDay;
    // `rotationPeriod_km` is read here, and written by `ApplyRotation`, as the speed at the
    // equator in km/s.
    baseRotSpeedKmps = PositiveOr<double>(config->rotationPeriod_km, baseRotSpeedKmps);
    baseMassMantissa = PositiveOr(config->mass_kg, earthMassMantissa);
    baseRadiusKm = PositiveOr(config->radius_km, baseRadiusKm);
    // Of the sphere that a radius scale of 1 stands for, not a rounded figure, so that the ratio is the scale cubed.
    baseFigures.volume_1e12km3 = PlanetFigures::Of(baseMassMantissa, baseRadiusKm).volume_1e12km3;
    baseCoreTempK = PositiveOr(config->coreTemp_K, earthCoreTempK);
    baseFigures.density_g_cm3 = PositiveOr(config->density, baseFigures.density_g_cm3);
    baseFigures.surfaceGravity_mps2 = PositiveOr(config->SurfaceGravity, baseFigures.surfaceGravity_mps2);
    baseFigures.escapeVelocity_km_s = PositiveOr(config->EscapeVelocity, baseFigures.escapeVelocity_km_s);
    massScale = targetMassScale = config->massFactor;
    radiusScale = PositiveOr(config->radiusFactor, 1);
}

void UIDefaultsBinder::Update() {
    if (!config) return;
    using enum ExtremeType;
    for (const ExtremeType type : {Rotation, Mass, Radius, CoreTemp, SurfaceTemp, SeaTemp, AtmoPress, CO2}) Nudge(type);
    // Without a clock, real seconds stand in for years: a response time of 10 then means ten
    // seconds.
    Ease(simTime ? simTime->DeltaSimDays() / 365.25 : Time::delta);
    config->coreTemp_K = Clamp(baseCoreTempK * coreTempScale, coreTempMinK, coreTempMaxK);
    // The driver takes the same step, and the disasters' decay is tuned to both.
    if (simTime) config->StepDisasterWithSimTime(simTime->DeltaSimDays());
    ShowClimate();
    ShowBody();
    pass.UpdateExtremePassUI();
}

void UIDefaultsBinder::Ease(double years) {
    // The share is that of the remaining gap. Half a year with a response time of 10 gives 0.05,
    // so 288 K moves to 288.5 K on its way to 298 K. The absolute value lets the figures approach
    // their targets when time runs backwards too. A response time of 0 or less stops the easing.
    const double share = uiResponseYears > 0 ? std::abs(years) / uiResponseYears : 0;
    curSurfaceTempK = Lerp(curSurfaceTempK, tgtSurfaceTempK, share);
    curSeaTempK = Lerp(curSeaTempK, tgtSeaTempK, share);
    curPressure_hPa = Lerp(curPressure_hPa, tgtPressure_hPa, share);
    curCO2_ppm = Lerp(curCO2_ppm, tgtCO2_ppm, share);
    massScale = Lerp(massScale, targetMassScale, share);
}

void UIDefaultsBinder::OnEnvironmentChanged(GameConfig& cfg) {
    config = cfg;
    // Compared with the previous targets, before they are overwritten, and not with the eased
    // figures, which may lag far behind. From a target of 288 K, 310 K is shown at once, while 300
    // K is eased. One temperature's jump carries all four figures with it.
    TakeTargets(std::abs(cfg.surfaceTemp_K - tgtSurfaceTempK) > jumpThresholdK ||
                std::abs(cfg.seaTemp_K - tgtSeaTempK) > jumpThresholdK);
    // The mass scale eases to its target in `Ease`; the radius scale changes at once, and only the
    // nodes' sizes are tweened.
    targetMassScale = cfg.massFactor;
    radiusScale = cfg.radiusFactor;
    co2Scale = cfg.CO2Factor;
    coreTempScale = 1;
    // Has to change together with the scale above, since `Update` writes their product back into
    // the model each frame.
    baseCoreTempK = cfg.coreTemp_K;
    ShowBody();
    radiusTween.Restart(*this, radiusScale);
}

void UIDefaultsBinder::TakeTargets(bool jump) {
    tgtSurfaceTempK = config->surfaceTemp_K;
    tgtSeaTempK = config->seaTemp_K;
    tgtPressure_hPa = config->atmPressure_hPa;
    tgtCO2_ppm = config->co2_ppm;
    if (!jump) return;
    curSurfaceTempK = tgtSurfaceTempK;
    curSeaTempK = tgtSeaTempK;
    curPressure_hPa = tgtPressure_hPa;
    curCO2_ppm = tgtCO2_ppm;
}

void UIDefaultsBinder::OnClick_ResetToDefaults() {
    // Raised even without a model, so listeners cannot count on there being one.
    OnResetting();
    if (!config) return;
    // The base radius stays, because the model's radius is already scaled.
    baseMassMantissa = PositiveOr(config->mass_kg, earthMassMantissa);
    baseCoreTempK = PositiveOr(config->coreTemp_K, earthCoreTempK);
    massScale = targetMassScale = 1;
    radiusScale = coreTempScale = 1;
    using enum ExtremeType;
    for (const ExtremeType type : {Mass, Radius, CoreTemp}) ParameterOf(type).soft = Parameter::usualSoftRange;
    for (const ExtremeType type : {Mass, Radius, CoreTemp, Rotation}) ParameterOf(type).RestSlider();
    // Unlike the scales above, this also writes to the model, the spin and the spin switch.
    ApplyRotation(1);
    ShowBody();
    ShowClimate();
}

} // namespace pelmora
