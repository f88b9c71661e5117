#pragma once

#include "core/cities/CityTable.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace pelmora {

/// What a tropical storm does to the cities that it passes. Cities are kept in bands of 5° of latitude, so a sample
/// tests only those that its circle can reach; deaths are counted per city across storms, so no city loses more
/// people than it has, until `Reset`.
class CycloneDamageModel {
public:
    static constexpr double R = 6371; ///< km.
    static constexpr double Deg = 0.017453292519943295;
    static constexpr std::array<double, 5> Winds{135, 165, 195, 230, 280}; ///< Peak wind by category, km/h.
    static constexpr std::array<double, 5> DeathRates{0.00005, 0.00015, 0.0004, 0.0008, 0.0015}; ///< Per exposure-day.
    static constexpr std::array<double, 5> InjuryRates{0.001, 0.003, 0.007, 0.015, 0.03};

    struct Site {
        const CityRecord* City = nullptr;
        double X = 0, Y = 0, Z = 0;
    };

    struct CityDamage {
        const CityRecord* City = nullptr;
        std::int64_t Dead = 0, Injured = 0, StartingPopulation = 0;
        double ExposureDays = 0; ///< Intensity² × days.
        double ClosestKm = std::numeric_limits<double>::max();
    };

    /// One storm's; the storm and the report panel's history share it.
    struct Report {
        int Number = 0;
        int Category = 1;
        double StartLat = 0, StartLon = 0;
        double Latitude = 0, Longitude = 0;
        double Days = 0;
        double TrackKm = 0;
        double DamageRadiusKm = 0; ///< At full strength.
        double CloudDiameterKm = 0;
        double MaxWindKph = 0;
        std::int64_t Dead = 0, Injured = 0;
        std::int64_t AffectedPopulation = 0; ///< The starting populations of every city touched.
        bool Finished = false;
        bool Replaced = false; ///< Ended by a fifth storm.
        bool HasPopulationData = false;
        std::vector<CityDamage> Cities; ///< The cities touched so far, in the order they were reached.
        std::unordered_map<int, std::size_t> CityIndex; ///< Into `Cities`, by geonameId.

        CityDamage* Find(int geonameId);
    };
    using ReportPtr = std::shared_ptr<Report>;

    /// Over no table, no storm reaches a city. The first record of a geonameId wins; the unpopulated are left out.
    explicit CycloneDamageModel(std::shared_ptr<const CityTable> table = nullptr);

    static int Band(double latitude);
    static double DistanceKm(double latA, double lonA, double latB, double lonB);

    /// Numbers the storm and sets its radii and peak wind.
    ReportPtr Begin(int category, double latitude, double longitude, double sizeScale);
    /// One step of the track at its mid point. Every death added is taken from `fatalBudget`.
    void Sample(Report& report, double latitude, double longitude, double days, double strength,
                std::int64_t& fatalBudget);
    void Reset();

    int CityCount() const { return cityCount; }

private:
    std::shared_ptr<const CityTable> table; ///< Holds what the sites and the reports point at.
    std::array<std::vector<Site>, 36> bands;
    std::unordered_map<int, std::int64_t> deadByCity;
    int sequence = 0;
    int cityCount = 0;
};

} // namespace pelmora
