#pragma once

#include "core/cities/Casualties.h"
#include "core/cities/GeoCityDatabase.h"

namespace pelmora {

class QorPlanet;

/// Turns a disaster at a place into casualties, city by city. Without cities every answer is empty.
/// A pair of tuning values runs from the weakest event of its kind to the strongest.
class GeoImpactCalculator : public Component {
public:
    Ref<GeoCityDatabase> cityDb;
    /// Whose land the people whom the city table leaves out live on, evenly; unset, only the cities count.
    Ref<QorPlanet> land;

    float minMeteorSizeKm = 0.5f, maxMeteorSizeKm = 30;
    float fatalRadiusMinKm = 5, fatalRadiusMaxKm = 200;
    float maxRadiusMinKm = 20, maxRadiusMaxKm = 500;
    float maxDeathRateMin = 0.1f, maxDeathRateMax = 0.9f;
    float maxInjuryRateMin = 0.3f, maxInjuryRateMax = 1;

    float minQuakeMag = 0.1f, maxQuakeMag = 20;
    float quakeFatalRadiusMinKm = 10, quakeFatalRadiusMaxKm = 400;
    float quakeMaxRadiusMinKm = 30, quakeMaxRadiusMaxKm = 800;
    float quakeMaxDeathRateMin = 0.02f, quakeMaxDeathRateMax = 0.4f;
    float quakeMaxInjuryRateMin = 0.05f, quakeMaxInjuryRateMax = 0.7f;

    float minTsunamiMag = 0.1f, maxTsunamiMag = 20;
    float tsunamiCoastlineMinKm = 50, tsunamiCoastlineMaxKm = 30000;
    float tsunamiInlandReachMinKm = 1, tsunamiInlandReachMaxKm = 50;
    float tsunamiMaxDeathRateMin = 0.01f, tsunamiMaxDeathRateMax = 0.2f;
    float tsunamiMaxInjuryRateMin = 0.02f, tsunamiMaxInjuryRateMax = 0.4f;

    // A warhead's radii grow with the cube root of its yield.
    float minNukeYieldKt = 1, maxNukeYieldKt = 50000;
    float nukeFatalRadiusBase1KtKm = 0.8f, nukeFatalRadiusClampKm = 80;
    float nukeMaxRadiusBase1KtKm = 2, nukeMaxRadiusClampKm = 200;
    float nukeDeathRateMin = 0.3f, nukeDeathRateMax = 0.98f;
    float nukeInjuryRateMin = 0.6f, nukeInjuryRateMax = 1;
    bool nukeUseBoost = true;
    float nukeBoostThresholdKt = 1000;
    float nukeBoostExponent = 2;
    float nukeBoostStrength = 2;

    RegionCasualtySummary EstimateRegionalCasualties(double impactLat, double impactLon, float meteorSizeKm) const;
    RegionCasualtySummary EstimateEarthquakeCasualties(double epicenterLat, double epicenterLon, float magnitude) const;
    RegionCasualtySummary EstimateNuclearCasualties(double groundZeroLat, double groundZeroLon, float yieldKt) const;
    TsunamiImpactSummary EstimateTsunamiImpact(double sourceLat, double sourceLon, float magnitude) const;
    /// What a meteor does to `people` outside the cities: they die in the share of the land under its zones, weighed
    /// by the damage there, at its death rate. No one lives at sea.
    Toll EstimateCountrysideCasualties(double impactLat, double impactLon, float meteorSizeKm, double people) const;
    /// What a meteor does to the nearest city alone.
    CityCasualtyResult EstimateSingleCityCasualties(double impactLat, double impactLon, float meteorSizeKm) const;

    GeoPlaceResult GetPlaceByLatLon(double lat, double lon) const;
    std::optional<CityCasualtyResult> TryGetNearestCity(double lat, double lon) const;

    DamageProfile ComputeMeteorParams(float meteorSizeKm) const;
    DamageProfile ComputeEarthquakeParams(float magnitude) const;
    DamageProfile ComputeNuclearParams(float yieldKt) const;
    TsunamiProfile ComputeTsunamiParams(float magnitude) const;

    /// Pushes `tLinear` toward 1 as `x` goes from `threshold` to `xMax`, so that the largest events stand out.
    static float ApplySuperLinearBoost(float tLinear, float x, float threshold, float xMax, float exponent,
                                       float boostStrength);
    static double ComputeDamageFactor(double distKm, double fatalRadiusKm, double maxRadiusKm);

private:
    bool HasCities() const { return cityDb && !cityDb->Cities().empty(); }
    RegionCasualtySummary Estimate(double lat, double lon, const DamageProfile& profile) const;
};

} // namespace pelmora
