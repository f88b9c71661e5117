/*
 * Steps one population number through simulated time and also takes sudden deaths from it. Update
 * ages the disasters, asks GrowthPerYear for a net rate made of the environment's score, the
 * trends, the disasters and extreme temperature, and scales it by the elapsed years; Capacity
 * slows growth as the number nears it. Casualties, shocks and the ending change the number
 * directly, outside that step. Publish then passes the new number to the labels and the city
 * lights. While the extinction lock holds, Update, casualties and the ending return early.
 */
#include "core/population/PopulationSimulatorConfigDriven.h"

#include "core/population/Habitability.h"
#include "core/population/PlanetNightController.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"

namespace pelmora {
namespace {

using Model = PopulationSimulatorConfigDriven;

constexpr double daysPerCalendarYear = 365.2422;
constexpr double fewestToLightCities = 3e7;

/// The defaults are today's Earth.
struct Conditions {
    double surface_K = Model::EARTH_SURF_K;
    double sea_K = Model::EARTH_SEA_K;
    double pressure_hPa = Model::EARTH_P_HPA;
    double co2_ppm = Model::EARTH_CO2_PPM;
    double gravity = Model::EARTH_G;
};

/// How habitable the planet is, 0..1.
float EnvironmentScore(const Model& model) {
    using namespace habitability;
    constexpr Conditions earth;
    const GameConfig* planet = model.configProvider;
    const Conditions now = planet ? Conditions{planet->surfaceTemp_K, planet->seaTemp_K, planet->atmPressure_hPa,
                                               planet->co2_ppm, planet->SurfaceGravity}
                                  : earth;
    // A surface at 295.5 K is halfway to the 15 K tolerance, so it earns half of `w_temp`: 0.15 of
    // 0.3.
    const float weighted = Nearness(now.surface_K, earth.surface_K, 15) * model.w_temp +
                           Nearness(now.sea_K, earth.sea_K, 10) * model.w_sea +
                           Nearness(now.pressure_hPa, earth.pressure_hPa, 0.3 * earth.pressure_hPa) * model.w_press +
                           OfCO2(now.co2_ppm) * model.w_co2 +
                           Nearness(now.gravity, earth.gravity, 0.5 * earth.gravity) * model.w_grav;
    const float weights = model.w_temp + model.w_sea + model.w_press + model.w_co2 + model.w_grav;
    // Rotation and mass multiply the whole score instead of adding to it, so a 0 from either
    // brings it to 0 whatever the climate.
    const float body = planet ? OfRotation(planet->rotationPeriod_km) * OfMass(planet->massFactor) : 1;
    // Dividing by the sum means the weights need not add up to 1, and the floor prevents a
    // division by zero when they are all 0.
    return Clamp01(body * weighted / std::max(weights, 1e-4f));
}

/// Nothing up to `start`, and `most` from `full`.
float MortalityRamp(float start, float full, float most, float value) {
    // A zero maximum, or a range that is empty or reversed, switches the ramp off. With the heat
    // defaults, 65 °C is halfway from 40 to 90 and gives 0.5 a year.
    return most > 0 && full > start ? InverseLerp(start, full, value) * most : 0;
}

float ExtremeMortality(const Model& model) {
    if (!model.enableExtremeTempDieoff || !model.configProvider) return 0;
    const float celsius = ToCelsius(model.configProvider->surfaceTemp_K);
    // The cold ramp needs its signs flipped, because MortalityRamp wants a rising range: -30 to
    // -50 becomes 30 to 50, and -40 °C gives 0.5 a year.
    return MortalityRamp(model.heatDieoffStartC, model.heatDieoffFullC, model.heatMaxExtraMortPerYear, celsius) +
           MortalityRamp(-model.coldDieoffStartC, -model.coldDieoffFullC, model.coldMaxExtraMortPerYear, -celsius);
}

bool IsTooHotForBirths(const Model& model) {
    return model.configProvider && model.hardCutBirthTempC > -999 &&
           ToCelsius(model.configProvider->surfaceTemp_K) >= model.hardCutBirthTempC;
}

/// The share of the capacity that the risen sea leaves.
double UnfloodedShare(const Model& model) {
    const double rise = model.configProvider ? model.configProvider->seaLevel_m : 0;
    if (rise <= 0 || model.hardCutSeaLevelRise_m <= 0) return 1;
    const double soft = std::max(0.0f, model.softStartSeaLevelRise_m);
    const double hard = std::max<double>(soft, model.hardCutSeaLevelRise_m);
    // With the defaults, a rise of 35 m is halfway from 20 to 50 and leaves 1 - 0.25 = 0.75 of the
    // capacity. The loss stops at half, however high the sea.
    return rise >= hard ? 0.5 : 1 - 0.5 * InverseLerp(soft, hard, rise);
}

float YearsSince2025(const SimTimeController& clock) {
    // Month and day count from 1, so 1 January 2025 gives 0 and 1 July 2025 gives 6 / 12 = 0.5.
    return static_cast<float>(clock.Year() - 2025 + (clock.Month() - 1) / 12.0 +
                              (clock.Day() - 1) / daysPerCalendarYear);
}

std::string Headcount(double people) {
    return FormatNumber(std::floor(people + 0.5), "N0");
}

} // namespace

void PopulationSimulatorConfigDriven::Start() {
    if (!simTime) simTime = SimTimeController::Instance;
    population = initialPopulation;
    Publish();
}

void PopulationSimulatorConfigDriven::Update() {
    if (!simTime || IsFrozen()) return;
    const double years = simTime->DeltaSimDays() / daysPerCalendarYear;
    // A paused clock ends the step here, so the last change and the labels stay as they are.
    if (std::abs(years) < 1e-12) return;

    // Ageing comes before the removal, so a disaster that runs out during this step adds nothing
    // to the step's growth.
    for (DisasterInstance& disaster : activeDisasters)
        if (disaster.IsActive()) disaster.elapsedDays += simTime->DeltaSimDays();
    std::erase_if(activeDisasters, [](const DisasterInstance& disaster) { return !disaster.IsActive(); });

    lastDeltaPeople = years * GrowthPerYear() * population;
    population = Bounded(population + lastDeltaPeople);
    Publish();
}

double PopulationSimulatorConfigDriven::GrowthPerYear() const {
    const float years = YearsSince2025(*simTime);
    const double score = EnvironmentScore(*this);
    // Both base rates stay within 0.0001 and 0.05 a year. Disaster and extreme-temperature deaths
    // are added later, outside this limit.
    const auto rate = [](double perYear) { return Clamp(perYear, 1e-4, 0.05); };
    // A score of 0.5 is neutral for births; 1 raises 0.017 to 0.0255 in 2025, and 0 halves it.
    // Deaths are at their base rate at a score of 1 and only rise from there.
    const double birth = rate(b0_perYear * birthTrend.Evaluate(years) * (1 + (2 * score - 1) * envImpactOnBirth));
    const double death = rate(d0_perYear * deathTrend.Evaluate(years) * (1 + (1 - score) * envImpactOnDeath));

    double disasterDeath = 0;
    for (const DisasterInstance& disaster : activeDisasters) disasterDeath += disaster.extraMortalityPerYear;
    disasterDeath = std::max(0.0, disasterDeath) * disasterMortalityWeight;

    // The heat cut removes births alone; people go on dying at the usual rates.
    const double growth = (IsTooHotForBirths(*this) ? 0 : birth) - (ExtremeMortality(*this) + (death + disasterDeath));
    const double capacity = Capacity(years, score);
    // Only growth is damped, never decline. With 8 billion people and a capacity of 21.6 billion
    // the factor is about 0.63. Above the capacity it is 0, so growth stops but the excess does
    // not die off.
    return growth > 0 && useLogisticCap && capacity > 1 ? growth * Clamp01(1 - population / capacity) : growth;
}

double PopulationSimulatorConfigDriven::Capacity(float years, double score) const {
    const double technology = std::max(0.1f, techTrendForK.Evaluate(years));
    // In 2025 a score of 1 gives 1.2e10 * 1.8 = 2.16e10, and a score of 0 gives 1.2e10 * 0.2 =
    // 2.4e9.
    double capacity = technology * K0 * (1 + (2 * score - 1) * envImpactOnK);
    // Losses multiply, so two disasters of 0.5 leave a quarter. One disaster leaves at least a
    // hundredth.
    for (const DisasterInstance& disaster : activeDisasters)
        capacity *= Clamp(1.0 - disasterKWeight * disaster.capacityLossRatio, 0.01, 1);
    return std::max(1.0, capacity * UnfloodedShare(*this));
}

void PopulationSimulatorConfigDriven::ApplyDisasterCasualties(std::string disasterName, std::int64_t immediateDead,
                                                              std::int64_t /*immediateInjured*/, double durationDays,
                                                              float extraMortalityPerYear, float capacityLossRatio) {
    // No one is left to die, and the ending's toll stays on the label.
    if (IsFrozen()) return;
    const double before = population;
    // A negative toll counts as none, so this cannot add people.
    const double dead = std::max(0.0, static_cast<double>(immediateDead));
    // The dead are counted in whole people: a fraction of one that they leave is no one.
    population = Bounded(dead > 0 && before - dead < 1 ? 0 : before - dead);
    // Measured after the limits, so it holds the people actually lost and not the toll asked for:
    // 100 dead out of 60 give -60.
    lastDeltaPeople = population - before;
    Publish();
    // Only a disaster with both a duration and a lasting effect joins the active ones; otherwise
    // the toll is all it does.
    if (durationDays > 0 && (extraMortalityPerYear > 0 || capacityLossRatio > 0))
        AddDisaster(
            DisasterInstance::Make(std::move(disasterName), durationDays, 0, extraMortalityPerYear, capacityLossRatio));
}

void PopulationSimulatorConfigDriven::ApplyNukeDisaster(std::int64_t dead, std::int64_t injured) {
    // A duration of 0 makes this a single blow that leaves no active disaster behind.
    ApplyDisasterCasualties("Nuke", dead, injured, 0, 0, 0);
    LOG_INFO("dead:{}injured:{}", dead, injured);
}

void PopulationSimulatorConfigDriven::ApplyAsteroidDisaster(std::int64_t dead, std::int64_t injured) {
    ApplyDisasterCasualties("Asteroid", dead, injured, 0, 0, 0);
}

void PopulationSimulatorConfigDriven::ApplyEarthquakeTsunami(std::int64_t dead, std::int64_t injured) {
    ApplyDisasterCasualties("Earthquake", dead, injured, 0, 0, 0);
}

void PopulationSimulatorConfigDriven::ApplyMoonDisaster(std::int64_t dead, std::int64_t injured) {
    ApplyDisasterCasualties("Moon", dead, injured, 0, 0, 0);
}

void PopulationSimulatorConfigDriven::AddDisaster(DisasterInstance d) {
    // Read before the move, after which `d` may no longer be relied on.
    const double shockPercent = d.immediateShockPercent;
    activeDisasters.push_back(std::move(d));
    if (shockPercent == 0) return;
    // The percentage is signed: -25 leaves three quarters of the people.
    population = Bounded(population * (1 + shockPercent / 100));
    Publish();
}

void PopulationSimulatorConfigDriven::KillAllPopulation() {
    if (IsFrozen()) return; // A second ending finds no one.
    // Taken before the population is cleared, so that Publish can show the whole loss. The zero
    // below skips Bounded, so a `minPopulation` above 0 does not keep anyone alive.
    lastDeltaPeople = -population;
    population = 0;
    activeDisasters.clear();
    Publish();
    if (planet)
        LOG_INFO("[PopSim] KillAllPopulation -> SetNightEnabled(false) called");
    else
        Log::Warning("[PopSim] planet ref is NULL");
}

void PopulationSimulatorConfigDriven::Publish() {
    if (populationText) populationText->SetText(Headcount(population));
    // With no simulated time passing there is no rate to compute, so the label keeps its text. A
    // loss of 1,000,000 in a step of one day shows as 365,242,200 a year.
    if (const double days = simTime ? simTime->DeltaSimDays() : 0; deltaPerYearText && std::abs(days) > 0) {
        const double perYear = lastDeltaPeople * daysPerCalendarYear / days;
        deltaPerYearText->SetText((perYear >= 0 ? "+" : "-") + Headcount(std::abs(perYear)) + "/yr");
    }

    if (planetNightController) planetNightController->OnPopulationChanged(population);
    // The planet is told only when the state flips. Exactly 3e7 people count as dark, as they do
    // by default in PlanetNightController.
    if (const bool lit = population > fewestToLightCities; planet && lit != lastNightState) {
        planet->SetNightEnabled(lit);
        lastNightState = lit;
    }
}

} // namespace pelmora
