#pragma once

#include "core/cities/CityTable.h"
#include "engine/scene/Component.h"

#include <optional>

namespace pelmora {

/// The world's cities on a sphere of the Earth's radius. Angles are in degrees.
class GeoCityDatabase : public Component {
public:
    struct CityDistance {
        const CityRecord* city = nullptr;
        double distanceKm = std::numeric_limits<double>::max();
    };

    std::shared_ptr<const CityTable> geonamesCsv;

    /// In the order of the table, as are all lists here.
    const std::vector<CityRecord>& Cities() const { return Table().cities; }
    const CountryTotals& CountryPopTotal() const { return Table().countryPopTotal; }
    std::int64_t TotalPopulation() const { return Table().totalPopulation; }
    /// 0 for an unknown code.
    std::int64_t CountryPopulation(std::string_view countryCode) const;

    /// The first of equally near ones; no city for an empty table.
    CityDistance FindNearestCity(double latDeg, double lonDeg) const;
    /// The inhabited cities no farther than `radiusKm`.
    std::vector<CityDistance> CitiesWithin(double latDeg, double lonDeg, double radiusKm) const;
    /// That of the nearest city; a `maxSearchKm` of 0 or less sets no limit.
    std::optional<std::string> GetCountryCodeAt(double latDeg, double lonDeg, double maxSearchKm) const;
    std::vector<std::string> GetCountryCodesWithinRadius(double latDeg, double lonDeg, double radiusKm) const;

    static double HaversineKm(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg);
    static constexpr double Deg2Rad(double deg) { return deg * std::numbers::pi / 180; }

private:
    void Awake() override;
    const CityTable& Table() const;
};

} // namespace pelmora
