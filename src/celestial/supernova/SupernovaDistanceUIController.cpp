/*
 * Keeps one chosen distance, `currentLy`, and turns it into a paid launch. Slider and buttons both
 * go through `SetLy`, which clamps the value and refreshes the label. A launch takes payment
 * first, then reads the same distance for the nebula's growth, the changes to climate and
 * population, and the report. The growth runs on over later frames, while the simulation and the
 * report change at once.
 */
#include "celestial/supernova/SupernovaDistanceUIController.h"

#include "celestial/supernova/SupernovaModel.h"
#include "core/environment/SimulationManager.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/space/Nebula.h"
#include "engine/text/Localization.h"
#include "shell/menu/ReportWindow.h"
#include "wallet/Payment.h"

namespace pelmora {

void SupernovaDistanceUIController::Awake() {
    if (distanceSlider) {
        // The range comes before the slider's value is read below as the starting distance.
        distanceSlider->SetRange(minLy, maxLy);
        distanceSlider->wholeNumbers = sliderWholeNumbers || roundToIntLy;
        distanceSlider->onValueChanged.Add(this, &SupernovaDistanceUIController::OnSliderChanged);
    }
    // The step works from `currentLy`, and `SetLy` clamps the result: halving 1 ly gives 0.5,
    // which goes back to 1 with the default range.
    distanceButtons.Bind(*this, [this](Step step) { SetLy(step.From(currentLy), false); });
    if (btnExecute) btnExecute->onClick.Add(this, &SupernovaDistanceUIController::ExecuteSupernova);

    SetLy(distanceSlider ? distanceSlider->Value() : minLy, true);
    SetActive(nebulaRoot, false);
    SetActive(supernovaPanel, false);
}

void SupernovaDistanceUIController::SetLy(float newLy, bool /*isInit*/) {
    currentLy = supernova::ClampDistance(newLy, minLy, maxLy, roundToIntLy);
    // The slider follows a button press or a rounding without notifying, or its callback would
    // enter `SetLy` again.
    if (distanceSlider && std::abs(distanceSlider->Value() - currentLy) > 0.001f)
        distanceSlider->SetValueWithoutNotify(currentLy);
    UpdateUI();
}

void SupernovaDistanceUIController::UpdateUI() {
    SetText(valueText, Format("{0:0}", currentLy));
}

void SupernovaDistanceUIController::ExecuteSupernova() {
    // Without payment nothing below runs, so an unpaid launch changes neither the sky nor the
    // simulation.
    if (!PayOrOpenShop(cost, "SuperNova", ShopPanel)) return;
    SetActive(nebulaRoot, true);
    if (nebula) {
        // A growth still running from an earlier launch would go on writing the same radius.
        growth.Stop();
        growth = StartRoutine(AnimateNebulaRadius(currentLy));
    }
    ApplySupernovaToSim(currentLy);
    ShowSupernovaReport();
}

// The caller has checked `nebula` for the first two lines; after that it is checked again each
// frame. A duration of zero skips the loop and goes straight to the target.
Routine SupernovaDistanceUIController::AnimateNebulaRadius(float ly) {
    nebula->radius = 1;
    nebula->Rebuild();
    const float target = supernova::ComputeTargetRadius(ly, minLy, maxLy, radiusAt1Ly, radiusAt300Ly, logBlend);
    for (float elapsed = 0; elapsed < animDuration;) {
        elapsed += Time::delta;
        const float u = Clamp(elapsed / std::max(animDuration, 1e-4f), 0, 1);
        if (nebula) {
            // Smoothstep eases both ends: a quarter of the way through, the factor is 0.156, so a
            // target of 20000 gives about 3126.
            nebula->radius = 1 + (target - 1) * (u * u * (3 - 2 * u));
            nebula->Rebuild();
        }
        co_await Wait::NextFrame();
    }
    if (nebula) {
        nebula->radius = target;
        nebula->Rebuild();
    }
}

void SupernovaDistanceUIController::ApplySupernovaToSim(float ly) {
    if (!simulationManager || !simulationManager->config) {
        if (logDebug) Log::Warning("[Supernova] SimulationManager or GameConfig missing.");
        return;
    }
    GameConfig& config = *simulationManager->config;
    const supernova::Effects effects = supernova::ComputeSupernovaEffects(ly);
    if (logDebug)
        LOG_INFO(
            "{}{}{}",
            Format("[Supernova] d={0:0} ly, dT={1:0.0}K, CO2x={2:0.000}, ", ly, effects.tempOffsetK, effects.co2Scale),
            Format("immMort={0:P1}, extraMort/yr={1:0.000}, ", effects.immediateMortalityFrac,
                   effects.extraMortPerYear),
            Format("duration={0:0.0}yr, Kloss={1:0.00}", effects.durationYears, effects.capacityLossRatio));

    if (std::abs(effects.tempOffsetK) > 0.01f) config.AddDisasterHeat(effects.tempOffsetK);
    // Scales the present factor, so launches compound: two at 1 ly take a factor of 1 to 0.5, then
    // 0.25. The clamp stops it at 0.01.
    if (std::abs(effects.co2Scale - 1) > 0.001f)
        config.SetCO2Factor(Clamp(effects.co2Scale * config.CO2Factor, 0.01f, 5));

    if (populationSim) {
        if (effects.immediateMortalityFrac > 0) {
            const auto dead = ToInt<std::int64_t>(effects.immediateMortalityFrac * populationSim->Population());
            if (dead >= 1) populationSim->ApplyDisasterCasualties("Supernova Prompt", dead, 0, 0, 0, 0);
        }
        // Years become days here: 200 years at 1 ly make 73048.44.
        if (effects.durationYears > 0.01f && (effects.extraMortPerYear > 0 || effects.capacityLossRatio > 0))
            populationSim->AddDisaster(DisasterInstance::Make("Supernova Aftermath", effects.durationYears * 365.2422,
                                                              0, effects.extraMortPerYear, effects.capacityLossRatio));
    } else if (logDebug) {
        Log::Warning("[Supernova] PopulationSimulatorConfigDriven is null, population effects skipped.");
    }
    // Comes last, so that the recomputation sees the heat, CO2 and population changes together. It
    // runs without a population simulator too.
    simulationManager->RecomputeAndBroadcast();
}

const std::string& SupernovaDistanceUIController::SelectResultKeyByDistance(float ly) const {
    return supernova::VerdictKey(ly, *this);
}

// The verdict's bounds are not those of the effects: 9 ly reads as a collapse, though the closest
// effect tier ends at 8 ly.
void SupernovaDistanceUIController::ShowSupernovaReport() {
    ReportWindow::Publish(supernovaPanel);
    SetText(yearLightText, Format("{0:0}", currentLy));
    const std::string& key = SelectResultKeyByDistance(currentLy);
    SetText(overviewText, GetLocalized(key));
    if (logDebug) LOG_INFO("{}", Format("[Supernova] Report shown. d={0:0} ly, key={1}", currentLy, key));
}

std::string SupernovaDistanceUIController::GetLocalized(const std::string& key) const {
    // A key without a translation is shown as it is, rather than as a blank label.
    if (stringTableCollection.empty()) return key;
    return Localization::Find(key, stringTableCollection).value_or(key);
}

} // namespace pelmora
