/*
 * Answers distance and country questions by scanning the whole city table. A query turns its place
 * into a unit direction and compares it with the table's ready-made directions by haversine, which
 * grows with distance, so the arcsine is left to ToKm. FindNearestCity and CitiesWithin do the
 * scanning, and the two country code lookups build on them. With no table set, Table() hands out
 * an empty one, so the queries need no null check.
 */
#include "core/cities/GeoCityDatabase.h"

#include "core/environment/GameConfig.h"
#include "engine/scene/Log.h"

namespace pelmora {
namespace {

constexpr double diameterKm = 2 * GameConfig::EarthRadiusKmRef;

/// Of the angle between two unit directions: the square of half their chord.
double Haversine(Vector3d a, Vector3d b) {
    // Equals the squared sine of half the angle. At 90 degrees apart the squared chord is 2, which
    // gives 0.5, and ToKm makes that a quarter of the circumference.
    const Vector3d chord = a - b;
    return (chord.x * chord.x + chord.y * chord.y + chord.z * chord.z) / 4;
}

/// Rounding can take a haversine past 1 at the antipodes.
double ToKm(double haversine) {
    return diameterKm * SafeAsin(std::sqrt(haversine));
}

} // namespace

void GeoCityDatabase::Awake() {
    if (!geonamesCsv) Log::Error("[GeoCityDatabase] geonamesCsv TextAsset is null!");
}

const CityTable& GeoCityDatabase::Table() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const CityTable empty;
    return geonamesCsv ? *geonamesCsv : empty;
}

double GeoCityDatabase::HaversineKm(double lat1Deg, double lon1Deg, double lat2Deg, double lon2Deg) {
    return ToKm(Haversine(GlobeDirection(lat1Deg, lon1Deg), GlobeDirection(lat2Deg, lon2Deg)));
}

std::int64_t GeoCityDatabase::CountryPopulation(std::string_view countryCode) const {
    const auto found = CountryPopTotal().find(countryCode);
    return found == CountryPopTotal().end() ? 0 : found->second;
}

GeoCityDatabase::CityDistance GeoCityDatabase::FindNearestCity(double latDeg, double lonDeg) const {
    const CityTable& table = Table();
    const Vector3d place = GlobeDirection(latDeg, lonDeg);
    CityDistance nearest;
    double least = infinity;
    for (std::size_t i = 0; i < table.directions.size(); ++i) {
        // The strict comparison keeps the first of equally near cities. Uninhabited ones count
        // here, unlike in CitiesWithin.
        if (const double haversine = Haversine(place, table.directions[i]); haversine < least) {
            least = haversine;
            nearest = {&table.cities[i], ToKm(haversine)};
        }
    }
    return nearest;
}

std::vector<GeoCityDatabase::CityDistance> GeoCityDatabase::CitiesWithin(double latDeg, double lonDeg,
                                                                         double radiusKm) const {
    const CityTable& table = Table();
    const Vector3d place = GlobeDirection(latDeg, lonDeg);
    // Spares the far cities the arcsine. It errs outward, and the distance itself decides at the rim.
    const double limit = std::pow(std::sin(std::min(radiusKm / diameterKm, std::numbers::pi / 2)), 2) + 1e-12;
    std::vector<CityDistance> within;
    for (std::size_t i = 0; i < table.directions.size(); ++i) {
        const double haversine = Haversine(place, table.directions[i]);
        // Entry i of `directions` and entry i of `cities` must describe the same city.
        if (haversine > limit || table.cities[i].population <= 0) continue;
        if (const double km = ToKm(haversine); km <= radiusKm) within.push_back({&table.cities[i], km});
    }
    return within;
}

std::optional<std::string> GeoCityDatabase::GetCountryCodeAt(double latDeg, double lonDeg, double maxSearchKm) const {
    const auto [city, km] = FindNearestCity(latDeg, lonDeg);
    if (!city || (maxSearchKm > 0 && km > maxSearchKm)) return std::nullopt;
    return city->countryCode;
}

std::vector<std::string> GeoCityDatabase::GetCountryCodesWithinRadius(double latDeg, double lonDeg,
                                                                      double radiusKm) const {
    std::vector<std::string> codes;
    // From the back, because a country's cities usually stand together.
    for (const auto& [city, km] : CitiesWithin(latDeg, lonDeg, radiusKm))
        if (std::find(codes.rbegin(), codes.rend(), city->countryCode) == codes.rend())
            codes.push_back(city->countryCode);
    return codes;
}

} // namespace pelmora
