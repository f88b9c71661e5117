/*
 * Grades an event by its strength, turns the grade into radii and peak rates, and applies these to
 * the people around the place. The Compute...Params methods build the profile, and Estimate walks
 * the cities in reach, striking each one and summing the tolls by country. Meteors, earthquakes,
 * warheads and tsunamis all pass through Estimate. The countryside estimate uses the planet's land
 * instead of the city table, and the place lookups involve no disaster at all.
 */
#include "core/cities/GeoImpactCalculator.h"

#include "core/cities/InhabitedLand.h"
#include "core/planet/QorPlanet.h"

#include "engine/scene/Log.h"
#include "engine/text/Format.h"

#include <unordered_map>

namespace pelmora {
namespace {

// The threshold is in the event's own unit, such as magnitude or kilotons.
struct Boost {
    float threshold, exponent, strength;
};

/// Where an event stands from the weakest of its kind (0) to the strongest (1).
float Severity(float value, float weakest, float strongest, Boost boost) {
    return GeoImpactCalculator::ApplySuperLinearBoost(InverseLerp(weakest, strongest, value), value, boost.threshold,
                                                      strongest, boost.exponent, boost.strength);
}

// The two counts do not overlap: the injured are the survivors among those hurt.
struct CityToll {
    int dead = 0, injured = 0;
};

// The injury rate covers everyone hurt, the dead included. With 1000 people, damage 0.5 and peak
// rates of 0.4 and 0.7, 200 die and 350 are hurt, so 150 count as injured. The hurt share is
// raised to the death share where it would be smaller.
CityToll Strike(int people, double damage, const DamageProfile& profile) {
    const float deathShare = profile.peakDeathRate * static_cast<float>(damage);
    const float hurtShare = std::max(profile.peakInjuryRate * static_cast<float>(damage), deathShare);
    const int dead = RoundToInt(deathShare * static_cast<float>(people));
    return {dead, std::max(0, RoundToInt(hurtShare * static_cast<float>(people)) - dead)};
}

/// Sums the cities' tolls by country, in the order in which the countries are first met.
class CountryTally {
public:
    // Keeps references to both arguments, so they must outlive the tally. The list should start
    // empty, because countries already in it are not looked up.
    CountryTally(std::vector<CountryImpactSummary>& countries, const GeoCityDatabase& db)
        : countries(countries), db(db) {}

    // Keeps the address and a view of `countryCode`, so the caller must pass a string that lives
    // as long as the tally, not a temporary.
    void Add(const std::string& countryCode, CityToll toll) {
        // A country's cities usually stand together, so the last one met is tried first.
        if (last == nullptr || *last != countryCode) {
            // The map stores an index because push_back may move the summaries. The size before
            // the push is the new entry's index: the third country gets 2.
            const auto [place, first] = places.try_emplace(countryCode, countries.size());
            if (first) countries.push_back({countryCode, db.CountryPopulation(countryCode)});
            current = &countries[place->second];
            last = &countryCode;
        }
        current->deadTotal += toll.dead;
        current->injuredTotal += toll.injured;
    }

    // Call it after the last Add, since the rates come from the final totals. They are shares of
    // the country's whole population, not of the people in the zone.
    void Finish() {
        for (CountryImpactSummary& country : countries) {
            const auto people = static_cast<double>(country.countryPopulationTotal);
            country.deadRate = static_cast<float>(static_cast<double>(country.deadTotal) / people);
            country.injuredRate = static_cast<float>(static_cast<double>(country.injuredTotal) / people);
        }
    }

private:
    std::vector<CountryImpactSummary>& countries;
    const GeoCityDatabase& db;
    std::unordered_map<std::string_view, std::size_t> places; ///< Views of the city table's own codes.
    const std::string* last = nullptr;
    // Points into `countries`, so it holds only until the next push_back; Add sets it again right
    // after one.
    CountryImpactSummary* current = nullptr;
};

} // namespace

float GeoImpactCalculator::ApplySuperLinearBoost(float tLinear, float x, float threshold, float xMax, float exponent,
                                                 float boostStrength) {
    // For an earthquake of 14.9 with the default range, the linear value is about 0.74. The way
    // from 9.8 to 20 is half done, so the push is 0.5 squared times 6, or 1.5, and the clamp below
    // makes the result 1.
    if (x > threshold) tLinear = Lerp(tLinear, 1, std::pow(InverseLerp(threshold, xMax, x), exponent) * boostStrength);
    return Clamp01(tLinear);
}

// Falls in a straight line between the radii: with 20 and 100 km, a place at 60 km takes 0.5.
// Equal radii never reach the division, because one of the two tests before it applies.
double GeoImpactCalculator::ComputeDamageFactor(double distKm, double fatalRadiusKm, double maxRadiusKm) {
    if (distKm <= fatalRadiusKm) return 1;
    return distKm >= maxRadiusKm ? 0 : 1 - (distKm - fatalRadiusKm) / (maxRadiusKm - fatalRadiusKm);
}

// With the default ranges a meteor of 15.25 km is halfway, which gives radii of 102.5 and 260 km
// and peak rates of 0.5 and 0.65.
DamageProfile GeoImpactCalculator::ComputeMeteorParams(float meteorSizeKm) const {
    const float a = Severity(meteorSizeKm, minMeteorSizeKm, maxMeteorSizeKm, {100, 2.5f, 7});
    return {Lerp(fatalRadiusMinKm, fatalRadiusMaxKm, a), Lerp(maxRadiusMinKm, maxRadiusMaxKm, a),
            Lerp(maxDeathRateMin, maxDeathRateMax, a), Lerp(maxInjuryRateMin, maxInjuryRateMax, a)};
}

DamageProfile GeoImpactCalculator::ComputeEarthquakeParams(float magnitude) const {
    // With the default range, this boost brings the severity to 1 from a magnitude of about 14.
    const float a = Severity(magnitude, minQuakeMag, maxQuakeMag, {9.8f, 2, 6});
    return {Lerp(quakeFatalRadiusMinKm, quakeFatalRadiusMaxKm, a), Lerp(quakeMaxRadiusMinKm, quakeMaxRadiusMaxKm, a),
            Lerp(quakeMaxDeathRateMin, quakeMaxDeathRateMax, a), Lerp(quakeMaxInjuryRateMin, quakeMaxInjuryRateMax, a)};
}

// Severity sets only the death and injury rates here; the radii follow the cube root of the yield.
// At the defaults 1000 kt has a root of 10, so the radii are 8 and 20 km.
DamageProfile GeoImpactCalculator::ComputeNuclearParams(float yieldKt) const {
    const float yield = Clamp(yieldKt, minNukeYieldKt, maxNukeYieldKt);
    // A strength of 0 turns the boost off, since the push toward 1 is multiplied by it.
    const Boost boost{nukeBoostThresholdKt, nukeBoostExponent, nukeUseBoost ? nukeBoostStrength : 0};
    const float a = minNukeYieldKt < maxNukeYieldKt ? Severity(yield, minNukeYieldKt, maxNukeYieldKt, boost) : 0;
    const float reach = std::cbrt(yield);
    return {std::min(reach * nukeFatalRadiusBase1KtKm, nukeFatalRadiusClampKm),
            std::min(reach * nukeMaxRadiusBase1KtKm, nukeMaxRadiusClampKm), Lerp(nukeDeathRateMin, nukeDeathRateMax, a),
            Lerp(nukeInjuryRateMin, nukeInjuryRateMax, a)};
}

// The coastline length is only reported. The inland reach and the two rates decide the casualties.
TsunamiProfile GeoImpactCalculator::ComputeTsunamiParams(float magnitude) const {
    const float a = Severity(magnitude, minTsunamiMag, maxTsunamiMag, {10, 2, 5});
    return {Lerp(tsunamiCoastlineMinKm, tsunamiCoastlineMaxKm, a),
            Lerp(tsunamiInlandReachMinKm, tsunamiInlandReachMaxKm, a),
            Lerp(tsunamiMaxDeathRateMin, tsunamiMaxDeathRateMax, a),
            Lerp(tsunamiMaxInjuryRateMin, tsunamiMaxInjuryRateMax, a)};
}

RegionCasualtySummary GeoImpactCalculator::Estimate(double lat, double lon, const DamageProfile& profile) const {
    // Guards the dereference of `cityDb` below, and means that without cities even the radii are
    // left out of the answer.
    if (!HasCities()) return {};
    RegionCasualtySummary summary{.fatalRadiusKm = profile.fatalRadiusKm, .maxRadiusKm = profile.maxRadiusKm};
    const auto reached = cityDb->CitiesWithin(lat, lon, profile.maxRadiusKm);
    summary.cityResults.reserve(reached.size());
    CountryTally countries(summary.countrySummaries, *cityDb);
    for (const auto& [city, km] : reached) {
        const double damage = ComputeDamageFactor(km, profile.fatalRadiusKm, profile.maxRadiusKm);
        // A city exactly at the outer radius is returned by CitiesWithin but takes no damage, so
        // it is left out. One whose toll merely rounds to 0 stays in the list and in the
        // population total.
        if (damage <= 0) continue;
        const CityToll toll = Strike(city->population, damage, profile);
        summary.cityResults.emplace_back(city->countryCode, city->cityName, city->population, toll.dead, toll.injured,
                                         km);
        summary.totalPopulation += city->population;
        summary.totalDead += toll.dead;
        summary.totalInjured += toll.injured;
        // Passes the table's own string, as the tally keeps a view of it.
        countries.Add(city->countryCode, toll);
    }
    countries.Finish();
    return summary;
}

RegionCasualtySummary GeoImpactCalculator::EstimateRegionalCasualties(double impactLat, double impactLon,
                                                                      float meteorSizeKm) const {
    return Estimate(impactLat, impactLon, ComputeMeteorParams(meteorSizeKm));
}

RegionCasualtySummary GeoImpactCalculator::EstimateEarthquakeCasualties(double epicenterLat, double epicenterLon,
                                                                        float magnitude) const {
    return Estimate(epicenterLat, epicenterLon, ComputeEarthquakeParams(magnitude));
}

RegionCasualtySummary GeoImpactCalculator::EstimateNuclearCasualties(double groundZeroLat, double groundZeroLon,
                                                                     float yieldKt) const {
    const DamageProfile profile = ComputeNuclearParams(yieldKt);
    if (HasCities())
        LOG_INFO("{}", Format("[NukeCalc] groundZeroLat={0}, groundZeroLon={1}, yieldKt={2}, fatalR={3:0.0}km, "
                              "maxR={4:0.0}km",
                              groundZeroLat, groundZeroLon, yieldKt, profile.fatalRadiusKm, profile.maxRadiusKm));
    return Estimate(groundZeroLat, groundZeroLon, profile);
}

TsunamiImpactSummary GeoImpactCalculator::EstimateTsunamiImpact(double sourceLat, double sourceLon,
                                                                float magnitude) const {
    if (!HasCities()) return {sourceLat, sourceLon, magnitude};
    const auto [coastlineKm, reachKm, deathRate, injuryRate] = ComputeTsunamiParams(magnitude);
    // The flood is treated as a disc around the source with full damage out to half the reach.
    // With a reach of 50 km, a city at 37.5 km takes 0.5.
    const RegionCasualtySummary flood = Estimate(sourceLat, sourceLon, {reachKm / 2, reachKm, deathRate, injuryRate});
    return {sourceLat, sourceLon, magnitude, coastlineKm, reachKm, flood.totalDead, flood.totalInjured};
}

Toll GeoImpactCalculator::EstimateCountrysideCasualties(double impactLat, double impactLon, float meteorSizeKm,
                                                        double people) const {
    // Needs no city table, only the planet.
    if (!land || people < 1) return {};
    const DamageProfile profile = ComputeMeteorParams(meteorSizeKm);
    const PlanetSurface surface = land->Surface();
    // The share is already weighed by damage, so it takes the place that the damage factor has in
    // Strike. A billion people, a share of 0.001 and rates of 0.5 and 0.65 give 500,000 dead and
    // 150,000 injured.
    const double share = DamagedLandShare(GlobeDirection(impactLat, impactLon), profile,
                                          [&](Vector3 direction) { return !surface.IsWater(direction); });
    const double deathShare = profile.peakDeathRate * share;
    const double hurtShare = std::max(profile.peakInjuryRate * share, deathShare);
    const auto dead = RoundToInt<std::int64_t>(deathShare * people);
    return {dead, std::max<std::int64_t>(0, RoundToInt<std::int64_t>(hurtShare * people) - dead)};
}

CityCasualtyResult GeoImpactCalculator::EstimateSingleCityCasualties(double impactLat, double impactLon,
                                                                     float meteorSizeKm) const {
    if (!cityDb) return {};
    const auto [city, km] = cityDb->FindNearestCity(impactLat, impactLon);
    // An uninhabited nearest city ends the search: only its distance is returned, and no farther
    // city is tried.
    if (!city || city->population <= 0) return {.distanceKm = km};
    const DamageProfile profile = ComputeMeteorParams(meteorSizeKm);
    // Unlike in Estimate, a city out of reach is still returned, with a toll of 0.
    const CityToll toll =
        Strike(city->population, ComputeDamageFactor(km, profile.fatalRadiusKm, profile.maxRadiusKm), profile);
    return {city->countryCode, city->cityName, city->population, toll.dead, toll.injured, km};
}

GeoPlaceResult GeoImpactCalculator::GetPlaceByLatLon(double lat, double lon) const {
    const std::optional<CityCasualtyResult> city = TryGetNearestCity(lat, lon);
    if (!city) return {};
    // `cityDb` is set here, because a city was found through it.
    const std::int64_t countryTotal = city->countryCode.empty() ? 0 : cityDb->CountryPopulation(city->countryCode);
    return {true, city->countryCode, city->cityName, city->population, city->distanceKm, countryTotal};
}

std::optional<CityCasualtyResult> GeoImpactCalculator::TryGetNearestCity(double lat, double lon) const {
    if (!cityDb) return std::nullopt;
    const auto [city, km] = cityDb->FindNearestCity(lat, lon);
    if (!city) return std::nullopt;
    // The zeros are the dead and injured, as no disaster is involved.
    return CityCasualtyResult{city->countryCode, city->cityName, city->population, 0, 0, km};
}

} // namespace pelmora
