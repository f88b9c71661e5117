/*
 * Writes the panel's figures into its labels, skipping those that are unset. `BindOtherLabels`
 * sets up the coins, population and orbital period once. `ShowBody` and `ShowClimate` are redrawn
 * each frame and after edits, from the panel's own scales and eased figures rather than directly
 * from most of the model's fields.
 */
#include "core/environment/GameConfig.h"
#include "core/planet/QorPlanet.h"
#include "shell/panel/UIDefaultsBinder.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

void Show(Label* label, const FormatValue& value, std::string_view pattern) {
    if (label) label->SetText(FormatNumber(value, pattern));
}

void ShowWithRatio(Label* label, Label* ratio, double value, double base) {
    Show(label, value, "0.###");
    // Without a positive base the ratio reads 1.00 instead of dividing by zero.
    Show(ratio, base > 0 ? value / base : 1, "0.00");
}

} // namespace

void UIDefaultsBinder::BindOtherLabels() {
    // Comes before the check for a model, so the coins are shown and followed even without one.
    if (DataController* wallet = DataController::I) {
        Show(labels.coinText, wallet->GetCoins(), "N0");
        wallet->OnCoinsChanged.Add(this, [this](int, int coins) { Show(labels.coinText, coins, "N0"); });
    }
    if (!config) return;
    Show(labels.population, config->population, "N0");
    Show(labels.orbPeriodInput, config->orbitalPeriod_d, "0.##");
    if (!orbPeriodSliderD) return;
    orbPeriodSliderD->SetRange(0, 1000);
    // Set before the listener is added, and without notifying, so that the label keeps the model's
    // own figure until the slider is moved.
    orbPeriodSliderD->SetValueWithoutNotify(config->orbitalPeriod_d);
    orbPeriodSliderD->onValueChanged.Add(this, [this](float days) { Show(labels.orbPeriodInput, days, "0.##"); });
}

void UIDefaultsBinder::ShowBody() const {
    const double mass = baseMassMantissa * massScale;
    const double radiusKm = baseRadiusKm * radiusScale;
    Show(labels.massInput, mass, labels.mantissaFormat);
    Show(labels.massScaleOutput, massScale, "0.00");
    Show(labels.radiusInput, radiusKm, "N0");
    Show(labels.radiusScaleOutput, radiusScale, "0.00");
    if (config) Show(labels.coreTempInput, config->coreTemp_K, "0");

    // Worked out afresh from the scaled mass and radius. Doubling the radius alone makes the
    // volume ratio 8.00. The bases may be the model's rounded figures: 9.82 against 9.80665 still
    // reads 1.00.
    const PlanetFigures now = PlanetFigures::Of(mass, radiusKm);
    const PlanetFigures& base = baseFigures;
    ShowWithRatio(labels.volumeInput, labels.volumeScaleOutput, now.volume_1e12km3, base.volume_1e12km3);
    ShowWithRatio(labels.densityInput, labels.densityScaleOutput, now.density_g_cm3, base.density_g_cm3);
    ShowWithRatio(labels.surfaceGravityInput, labels.gravityScaleOutput, now.surfaceGravity_mps2,
                  base.surfaceGravity_mps2);
    ShowWithRatio(labels.escapeVelocityInput, labels.escapeVelScaleOutput, now.escapeVelocity_km_s,
                  base.escapeVelocity_km_s);

    Show(labels.rotSpeedInput, EquatorSpeedKmps(), "0.###");
    SetText(labels.rotPeriodInput, DayLengthText(radiusKm, EquatorSpeedKmps()));
    // Not just display: the seas' strength is set here, so a value written elsewhere is replaced
    // at the next redraw. A scale of 5.5 gives 5 with the default curve.
    if (qorPlanet) qorPlanet->centrifugalStrength = centrifugal.At(rotationScale);
}

void UIDefaultsBinder::ShowClimate() const {
    // `ValueOf` reads the model for the temperatures, so it cannot be called without one.
    if (!config) return;
    Show(labels.surfaceTempCInput, ValueOf(ExtremeType::SurfaceTemp), "0.#");
    Show(labels.seaTempCInput, ValueOf(ExtremeType::SeaTemp), "0.#");
    Show(labels.pressureInput, RoundToInt<std::int64_t>(curPressure_hPa), "N0");
    Show(labels.co2ppmInput, RoundToInt<std::int64_t>(curCO2_ppm), "N0");
}

} // namespace pelmora
