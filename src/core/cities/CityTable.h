#pragma once

#include "core/math/Vector3d.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

struct CityRecord {
    int geonameId = 0;
    std::string cityName;
    std::string countryCode;
    std::string admin1; ///< The first-level region.
    std::string admin2;
    double latitude = 0, longitude = 0; ///< Degrees north and east.
    int population = 0;
};

/// As `ToDirection`, in double precision.
Vector3d GlobeDirection(double latDeg, double lonDeg);

using CountryTotals = std::map<std::string, std::int64_t, std::less<>>;

/// The rows of a city file. It never changes once parsed, so one serves every scene of a run.
struct CityTable {
    std::vector<CityRecord> cities;
    std::vector<Vector3d> directions; ///< Of each city from the centre, so that a search needs no sines.
    CountryTotals countryPopTotal; ///< Only of countries with an inhabited city.
    std::int64_t totalPopulation = 0; ///< Of all the cities.

    /// A header, then tab-separated rows of id, name, latitude, longitude, country, two regions and population.
    /// A row with a bad number is skipped with a warning.
    static std::shared_ptr<const CityTable> Parse(std::string_view text);
    /// The baked cities.tsv, read at the first call. Throws `AssetError`.
    static std::shared_ptr<const CityTable> Baked();
};

} // namespace pelmora
