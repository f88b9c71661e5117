#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What `GeoImpactCalculator` answers. The injured are those hurt but alive.
namespace pelmora {

/// Full damage reaches to the fatal radius, and falls off linearly to none at the maximum one.
struct DamageProfile {
    double fatalRadiusKm = 0, maxRadiusKm = 0;
    float peakDeathRate = 0, peakInjuryRate = 0;
};

struct TsunamiProfile {
    double affectedCoastlineKm = 0, inlandReachKm = 0;
    float peakDeathRate = 0, peakInjuryRate = 0;
};

struct CityCasualtyResult {
    std::string countryCode;
    std::string cityName;
    int population = 0, dead = 0, injured = 0;
    double distanceKm = 0;
};

struct GeoPlaceResult {
    bool found = false;
    std::string countryCode;
    std::string cityName;
    int cityPopulation = 0;
    double distanceKm = 0;
    std::int64_t countryPopulationTotal = 0;
};

struct CountryImpactSummary {
    std::string countryCode;
    std::int64_t countryPopulationTotal = 0, deadTotal = 0, injuredTotal = 0;
    float deadRate = 0, injuredRate = 0;
};

struct RegionCasualtySummary {
    std::vector<CityCasualtyResult> cityResults; ///< In the order of the city table.
    std::int64_t totalPopulation = 0, totalDead = 0, totalInjured = 0;
    std::vector<CountryImpactSummary> countrySummaries; ///< In the order in which they are first met.
    double fatalRadiusKm = 0, maxRadiusKm = 0;
};

/// Of the people whom the city table leaves out.
struct Toll {
    std::int64_t dead = 0, injured = 0;
};

struct TsunamiImpactSummary {
    double sourceLat = 0, sourceLon = 0;
    float magnitude = 0;
    double affectedCoastlineKm = 0, inlandReachKm = 0;
    std::int64_t totalDead = 0, totalInjured = 0;
};

} // namespace pelmora
