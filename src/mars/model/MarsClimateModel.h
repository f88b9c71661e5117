#pragma once

#include <numbers>

namespace pelmora {

/// The climate of Mars as one box: a mean temperature that relaxes towards the radiative balance, a CO2 atmosphere fed
/// by the south cap and by imports, the water of each hemisphere, and dust. Bad input is ignored or clamped.
class MarsClimateModel {
public:
    static constexpr double RadiusKm = 3389.5;
    static constexpr double Gravity = 3.73; ///< m/s².
    static constexpr double MassKg = 6.4169e23;
    static constexpr double BaselineTemperatureK = 214;
    static constexpr double BaselinePressureHpa = 6.36;
    static constexpr double SolarIrradiance = 586.2; ///< W/m².
    static constexpr double BondAlbedo = 0.25;
    static constexpr double SolDays = 1.0274875;
    static constexpr double YearDays = 686.98;
    static constexpr double BaselineCO2Fraction = 0.951;
    static constexpr double CO2LatentHeat = 5.9e5; ///< J/kg.
    static constexpr double WaterSublimationHeat = 2.83e6; ///< J/kg.
    static constexpr double JoulesPerMegaton = 4.184e15;
    static constexpr double MaximumMeteorKm = 200;
    static constexpr double MaximumYieldMt = 1000;
    static constexpr double MaximumHeatingWattsM2 = 50;
    static constexpr double SurfaceFrostCapacityKg = 8e12; ///< Of each hemisphere.
    static constexpr double AreaM2 = 4 * std::numbers::pi * (RadiusKm * 1000) * (RadiusKm * 1000);
    static constexpr double PolarCO2CapacityKg = AreaM2 * 636 / Gravity; ///< Enough to double the pressure.

    struct ImpactResult {
        bool Meteor = false; ///< Else a nuclear blast.
        double Size = 0; ///< The diameter in km, or the yield in megatons.
        double Latitude = 0; ///< Degrees.
        double EnergyJ = 0;
        double ReleasedCO2Kg = 0;
        double VaporizedWaterKg = 0;
        double PressureRiseHpa = 0;
    };

    static double MeteorEnergyJ(double diameterKm);

    void SetHeating(double wattsM2);
    /// As the pressure that the import adds while all of it is gas.
    void SetImportedPressure(double addedHpa);
    /// False when it is refused.
    bool Impact(bool meteor, double size, double latitude);
    void Step(double days);
    void Reset() { *this = {}; }

    double ImpactHeatCapacity() const { return impactHeatCapacity; }
    double TemperatureK() const { return temperatureK; }
    double TargetTemperatureK() const { return targetTemperatureK; }
    double ElapsedDays() const { return elapsedDays; }
    double HeatingWattsM2() const { return heatingWattsM2; }
    double Dust() const { return dust; }
    int ImpactCount() const { return impactCount; }
    const ImpactResult& LastImpact() const { return lastImpact; }

    double ImportedCO2Kg() const { return importedCO2Kg; }
    double ImportedAtmosphereCO2Kg() const { return importedAtmosphereCO2Kg; }
    double CondensedImportedCO2Kg() const { return importedCO2Kg - importedAtmosphereCO2Kg; }
    double ReleasedPolarCO2Kg() const { return releasedPolarCO2Kg; }
    double ImpactReleasedPolarCO2Kg() const { return impactReleasedPolarCO2Kg; }
    double RemainingPolarCO2Kg() const { return PolarCO2CapacityKg - releasedPolarCO2Kg; }
    double PolarIceFraction() const { return RemainingPolarCO2Kg() / PolarCO2CapacityKg; }
    /// Gone once warmth has released 2 % of the reserve. What impacts blow out does not thin it.
    double VisibleCO2Frost() const;
    double PressureHpa() const;
    double CO2Percent() const;
    double ScaleHeightKm() const;

    double WaterVaporKg() const { return north.Vapor() + south.Vapor(); }
    double WaterCloudKg() const { return north.Cloud() + south.Cloud(); }
    double NorthCloudKg() const { return north.Cloud(); }
    double SouthCloudKg() const { return south.Cloud(); }
    double NorthFrostLoss() const { return north.Total() / SurfaceFrostCapacityKg; }
    double SouthFrostLoss() const { return south.Total() / SurfaceFrostCapacityKg; }
    double NorthClimateFrostLoss() const { return north.climate.Total() / SurfaceFrostCapacityKg; }
    double SouthClimateFrostLoss() const { return south.climate.Total() / SurfaceFrostCapacityKg; }

private:
    static constexpr double baseHeatCapacity = 2e6; ///< J/(m² K).

    /// In kg.
    struct Water {
        double vapor = 0, cloud = 0;

        double Total() const { return vapor + cloud; }
    };
    /// The frost that is in the air, by what lifted it.
    struct Hemisphere {
        Water climate, impact;

        double Vapor() const { return climate.vapor + impact.vapor; }
        double Cloud() const { return climate.cloud + impact.cloud; }
        double Total() const { return climate.Total() + impact.Total(); }
    };

    void SubStep(double days);
    void RecalculateTarget();
    /// Returns the kilograms that there were to release.
    double ReleaseCO2(double availableKg);
    /// Returns the joules used.
    double StepWater(Hemisphere& hemisphere, double days, double frostFlux) const;
    void CondenseWater(Water& water, double days) const;
    void Cool(double days);

    double impactHeatCapacity = baseHeatCapacity; ///< Of the layer that impacts warm; larger ones reach deeper.
    double pendingDust = 0; ///< Lifted, but not yet spread; 0..1.
    double temperatureK = BaselineTemperatureK;
    double elapsedDays = 0;
    double heatingWattsM2 = 0;
    double importedCO2Kg = 0;
    double importedAtmosphereCO2Kg = 0; ///< The part of it that is gas.
    double releasedPolarCO2Kg = 0;
    Hemisphere north, south;
    double impactReleasedPolarCO2Kg = 0;
    double dust = 0; ///< 0..1.
    double targetTemperatureK = BaselineTemperatureK;
    int impactCount = 0;
    ImpactResult lastImpact;
};

} // namespace pelmora
