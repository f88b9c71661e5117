/*
 * Steps a one-box climate through time in slices of at most a quarter day. Setters and impacts
 * change the stored gas, water, dust or heat at once, while each slice spends heat on sublimation,
 * condenses water, settles dust and then relaxes the temperature towards a target. That target is
 * stored and not derived on reading, so whatever changes pressure, dust or heating has to call
 * RecalculateTarget afterwards, and before Cool.
 */
#include "mars/model/MarsClimateModel.h"

#include "engine/math/Scalar.h"

namespace pelmora {
namespace {

using Mars = MarsClimateModel;

constexpr double stefanBoltzmann = 5.670374419e-8; // W/(m² K⁴).
constexpr double absorbedSunlight = Mars::SolarIrradiance * (1 - Mars::BondAlbedo) / 4; // W/m².
constexpr double heatedCapM2 = 1e12;
constexpr double heatedFrostM2 = 2.5e11; // In each hemisphere.
constexpr double secondsPerDay = 86400;
constexpr double relaxDays = 30;

constexpr double Fourth(double x) {
    return x * x * x * x;
}

/// What the thin air of today adds to the sunlight.
constexpr double greenhouseExcess = stefanBoltzmann * Fourth(Mars::BaselineTemperatureK) / absorbedSunlight - 1;

double PressureOf(double kilograms) {
    return kilograms * Mars::Gravity / Mars::AreaM2 / 100;
}

/// How fully an impact strikes the south cap's CO2 and either cap's water, each in 0..1.
struct IceWeights {
    double co2, water;
};

IceWeights IceWeightsAt(bool meteor, double size, double latitude) {
    // A direct hit has a CO2 weight that climbs from 0 at 75° south to 1 at 85° south, and a water
    // weight that climbs from 0 at 65° to 1 at 80° on either side.
    const IceWeights direct{Clamp01((-75 - latitude) / 10), Clamp01((std::abs(latitude) - 65) / 15)};
    if (!meteor || size <= 5) return direct;
    // Larger meteors also reach ice beside the point they hit. One of 200 km reaches about 22.5°,
    // so at 70° south its CO2 weight is (22.5 - 85 + 70) / 10 = 0.75, where the direct one is 0.
    const double craterDegrees = std::pow(size / 5, 0.78) * 75 / Mars::RadiusKm * 180 / std::numbers::pi;
    return {std::max(direct.co2, Clamp01((craterDegrees - 85 - latitude) / 10)),
            std::max(direct.water, Clamp01((std::abs(latitude) + craterDegrees - 80) / 10))};
}

} // namespace

double MarsClimateModel::VisibleCO2Frost() const {
    return Clamp01(1 - std::max(0.0, releasedPolarCO2Kg - impactReleasedPolarCO2Kg) / (0.02 * PolarCO2CapacityKg));
}

double MarsClimateModel::PressureHpa() const {
    return PressureOf(importedAtmosphereCO2Kg + releasedPolarCO2Kg) + BaselinePressureHpa;
}

double MarsClimateModel::CO2Percent() const {
    // All that is added to the baseline counts as CO2, so twice the pressure gives about 97.55 %.
    return (PressureHpa() + BaselinePressureHpa * BaselineCO2Fraction - BaselinePressureHpa) * 100 / PressureHpa();
}

double MarsClimateModel::ScaleHeightKm() const {
    constexpr double gasConstant = 8.314462618, molarMassKg = 0.04349;
    return temperatureK * gasConstant / (molarMassKg * Gravity) / 1000;
}

double MarsClimateModel::MeteorEnergyJ(double diameterKm) {
    if (!std::isfinite(diameterKm)) return 0;
    constexpr double density = 3000, speed = 10000;
    const double radius = Clamp(diameterKm, 0.1, MaximumMeteorKm) * 500;
    return radius * (radius * (radius * (4 * std::numbers::pi / 3))) * density * 0.5 * speed * speed;
}

void MarsClimateModel::SetHeating(double wattsM2) {
    if (!std::isfinite(wattsM2)) return;
    heatingWattsM2 = Clamp(wattsM2, 0, MaximumHeatingWattsM2);
    RecalculateTarget();
}

void MarsClimateModel::SetImportedPressure(double addedHpa) {
    if (!std::isfinite(addedHpa)) return;
    // Equal totals take the first branch, so the division below never meets an import of 0.
    // Cutting 100 kg, of which 50 kg are gas, to 60 kg leaves 30 kg of gas.
    const double total = Clamp(addedHpa, 0, BaselinePressureHpa) * 100 * AreaM2 / Gravity;
    // It arrives as gas, and leaves as gas and frost in proportion.
    if (total >= importedCO2Kg)
        importedAtmosphereCO2Kg += total - importedCO2Kg;
    else
        importedAtmosphereCO2Kg *= total / importedCO2Kg;
    importedCO2Kg = total;
    RecalculateTarget();
}

bool MarsClimateModel::Impact(bool meteor, double size, double latitude) {
    // The negated comparison refuses a latitude of NaN too.
    if (!std::isfinite(size) || !(std::abs(latitude) <= 90)) return false;
    size = meteor ? Clamp(size, 0.1, MaximumMeteorKm) : Clamp(size, 1, MaximumYieldMt);
    const double energy = meteor ? MeteorEnergyJ(size) : size * JoulesPerMegaton;
    const IceWeights weights = IceWeightsAt(meteor, size, latitude);

    // ReleaseCO2 may also draw on imported frost, so the polar part is taken from the difference.
    const double polarBefore = releasedPolarCO2Kg;
    const double released = ReleaseCO2(energy * 0.1 * weights.co2 / CO2LatentHeat);
    impactReleasedPolarCO2Kg += releasedPolarCO2Kg - polarBefore;

    const double heat = 0.02 * energy;
    Hemisphere& hemisphere = latitude >= 0 ? north : south;
    const double frostLeft = std::max(0.0, SurfaceFrostCapacityKg - hemisphere.Total());
    const double vaporized = std::min(frostLeft, heat * weights.water / WaterSublimationHeat);
    hemisphere.impact.vapor += vaporized;

    // Up to 5 km the layer keeps its base capacity, and 10 km doubles it. It does not shrink again
    // before Reset, so a later small impact warms the deep layer less.
    const double capacity = baseHeatCapacity * (1 + (meteor ? std::pow(std::max(0.0, size / 5 - 1), 1.25) : 0));
    if (capacity > impactHeatCapacity) {
        // The stored heat spreads through the deeper layer.
        temperatureK = BaselineTemperatureK + (temperatureK - BaselineTemperatureK) * impactHeatCapacity / capacity;
        impactHeatCapacity = capacity;
    }
    temperatureK += heat / (AreaM2 * impactHeatCapacity);

    const double lifted = 0.3 * std::pow(energy / 1e23, 0.45);
    pendingDust = Clamp01(pendingDust + lifted);
    dust = Clamp01(dust + std::min(0.05, 0.1 * lifted));

    lastImpact = {meteor, size, latitude, energy, released, vaporized, PressureOf(released)};
    ++impactCount;
    RecalculateTarget();
    return true;
}

void MarsClimateModel::Step(double days) {
    if (!std::isfinite(days)) return;
    constexpr double longest = 0.25;
    // Negative spans do nothing, and the small threshold drops what rounding leaves after the last
    // slice.
    for (; days > 1e-9; days -= longest) SubStep(std::min(days, longest));
}

void MarsClimateModel::SubStep(double days) {
    elapsedDays += days;
    const double excessHeat = std::max(0.0, temperatureK - targetTemperatureK) * impactHeatCapacity;
    const double flux = heatingWattsM2 + std::min(500.0, excessHeat / (relaxDays * secondsPerDay));
    const double released = ReleaseCO2(flux * heatedCapM2 * days * secondsPerDay / CO2LatentHeat);
    if (heatingWattsM2 <= 0 && temperatureK < 250) {
        const double unfrozen = std::exp(-days / YearDays);
        // One factor for all three keeps the impact share from outgrowing the polar total. The
        // imported total is not touched, so what leaves the gas here becomes condensed import.
        for (double* gas : {&impactReleasedPolarCO2Kg, &importedAtmosphereCO2Kg, &releasedPolarCO2Kg}) *gas *= unfrozen;
    }

    double latentHeat = released * CO2LatentHeat;
    for (Hemisphere* hemisphere : {&north, &south}) {
        latentHeat += StepWater(*hemisphere, days, flux);
        CondenseWater(hemisphere->impact, days);
    }

    const double spread = (1 - std::exp(-2 * days)) * pendingDust;
    pendingDust -= spread;
    dust = Clamp01(std::exp(-days / 60) * (dust + spread));

    // The heating pays for its own share of the sublimation; the rest cools the ground.
    const double share = flux > 0 ? (flux - heatingWattsM2) / flux : 0;
    // With 10 W/m² of heating in a flux of 40, the ground pays for 0.75 of the latent heat.
    temperatureK -= latentHeat * share / (AreaM2 * impactHeatCapacity);
    RecalculateTarget();
    Cool(days);
}

void MarsClimateModel::RecalculateTarget() {
    // Heating that falls on remaining frost sublimates it and does not warm the ground. The slack
    // of 1 kg keeps a rounding remnant from counting as ice.
    double sublimatingM2 = RemainingPolarCO2Kg() + CondensedImportedCO2Kg() > 1 ? heatedCapM2 : 0;
    for (const double loss : {NorthFrostLoss(), SouthFrostLoss()})
        if (loss < 0.999999999) sublimatingM2 += heatedFrostM2;
    const double sink = heatingWattsM2 * sublimatingM2 / AreaM2;
    const double absorbed = heatingWattsM2 + (1 - 0.25 * dust) * absorbedSunlight - sink;
    // The excess is about 0.082, which makes the baseline pressure with clear air and no heating
    // yield 214 K again. Doubling the pressure raises the factor from 1.082 to 1.164 and the
    // target to about 218 K.
    const double greenhouse = PressureHpa() * greenhouseExcess / BaselinePressureHpa + 1;
    targetTemperatureK = std::pow(greenhouse * absorbed / stefanBoltzmann, 0.25);
}

double MarsClimateModel::ReleaseCO2(double availableKg) {
    // The polar reserve goes first, and imported frost gets only what is left of the budget.
    const double fromPolar = std::min(RemainingPolarCO2Kg(), availableKg);
    const double fromImported = std::min(CondensedImportedCO2Kg(), availableKg - fromPolar);
    releasedPolarCO2Kg += fromPolar;
    importedAtmosphereCO2Kg += fromImported;
    return fromPolar + fromImported;
}

double MarsClimateModel::StepWater(Hemisphere& hemisphere, double days, double frostFlux) const {
    const double added = std::min(std::max(0.0, SurfaceFrostCapacityKg - hemisphere.Total()),
                                  frostFlux * heatedFrostM2 * days * secondsPerDay / WaterSublimationHeat);
    hemisphere.climate.vapor += added;
    CondenseWater(hemisphere.climate, days);
    return added * WaterSublimationHeat;
}

void MarsClimateModel::CondenseWater(Water& water, double days) const {
    // This is 0 from 273.15 K upwards, where cloud neither forms nor falls, and 1 at 214 K.
    const double chill = Clamp01((273.15 - temperatureK) / 59.15);
    const double condensed = water.vapor * (1 - std::exp(-0.5 * chill * days));
    water.vapor -= condensed;
    // The cloud that goes is not booked elsewhere: a smaller Total means that it lies as frost
    // again.
    water.cloud = std::exp(-chill * days / 10) * (water.cloud + condensed);
}

void MarsClimateModel::Cool(double days) {
    const double from = temperatureK, target = targetTemperatureK;
    if (from <= target) {
        temperatureK = from + (1 - std::exp(-days / relaxDays)) * (target - from);
        return;
    }
    // Hot ground radiates with the fourth power, which only an implicit step follows without overshooting.
    const double relaxation = std::exp(days / relaxDays) - 1;
    const double radiation = stefanBoltzmann * days * secondsPerDay / impactHeatCapacity;
    // The balance below is negative at the target, not negative at the start, and rises in
    // between, so halving finds its one root. 40 halvings narrow 1000 K to about 1e-9 K.
    double low = target, high = from;
    for (int i = 0; i < 40; ++i) {
        const double x = (low + high) / 2;
        // Only the part of the fourth power above its tangent at the target counts, because the
        // relaxation already stands for the linear loss.
        const double beyondLinear = Fourth(x) - Fourth(target) - 4 * target * target * target * (x - target);
        (x - from + relaxation * (x - target) + std::max(0.0, beyondLinear) * radiation > 0 ? high : low) = x;
    }
    temperatureK = (low + high) / 2;
}

} // namespace pelmora
