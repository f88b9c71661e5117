/*
 * Turns a storm's passage into deaths and injuries per city. The constructor stores each usable
 * city as a unit vector in a latitude band, `Begin` opens a report, and every `Sample` adds
 * exposure to the cities in reach and raises their tolls to match the total so far. Deaths are
 * also kept per city outside the reports, so storms share one count of the living until `Reset`.
 */
#include "weather/cyclone/CycloneDamageModel.h"

#include <unordered_set>

namespace pelmora {
namespace {

// The cast is undefined for a double beyond the integer's range, so the value is first held just
// inside it.
std::int64_t Truncate(double value) {
    return static_cast<std::int64_t>(std::clamp(value, -9.2e18, 9.2e18));
}

} // namespace

// The population test runs before the id is taken, so an unpopulated record does not block a later
// populated one with the same id.
CycloneDamageModel::CycloneDamageModel(std::shared_ptr<const CityTable> cities) : table(std::move(cities)) {
    if (!table) return;
    std::unordered_set<int> taken;
    for (const CityRecord& city : table->cities) {
        if (city.population <= 0 || !taken.insert(city.geonameId).second) continue;
        const double phi = city.latitude * Deg, lambda = city.longitude * Deg;
        bands.at(static_cast<std::size_t>(Band(city.latitude)))
            .push_back({&city, std::cos(phi) * std::cos(lambda), std::sin(phi), std::cos(phi) * std::sin(lambda)});
        ++cityCount;
    }
}

// Latitude 37.5 gives floor(127.5 / 5) = 25. The pole at 90 would give 36 and is clamped into the
// last band, 35.
int CycloneDamageModel::Band(double latitude) {
    const double band = std::floor((latitude + 90) / 5);
    if (std::isnan(band)) return 0;
    return static_cast<int>(std::clamp(band, 0.0, 35.0));
}

// Haversine great-circle distance; one degree of latitude is about 111.2 km. The clamp keeps
// rounding errors out of `sqrt` and `asin`.
double CycloneDamageModel::DistanceKm(double latA, double lonA, double latB, double lonB) {
    const double dPhi = (latB - latA) * Deg, dLambda = (lonB - lonA) * Deg;
    const double h = std::pow(std::sin(dPhi / 2), 2) +
                     std::cos(latA * Deg) * std::cos(latB * Deg) * std::pow(std::sin(dLambda / 2), 2);
    return std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) * 2 * R;
}

// Category 3 at size 1 has b = 0.5, hence a damage radius of 350 km and a cloud 12° in radius,
// about 2669 km across.
CycloneDamageModel::ReportPtr CycloneDamageModel::Begin(int category, double latitude, double longitude,
                                                        double sizeScale) {
    const int c = std::clamp(category, 1, 5);
    const double s = std::clamp(sizeScale, 0.85, 1.15), b = (c - 1) / 4.0;
    auto report = std::make_shared<Report>();
    report->Number = ++sequence;
    report->Category = c;
    report->StartLat = report->Latitude = latitude;
    report->StartLon = report->Longitude = longitude;
    report->DamageRadiusKm = (180 + 340 * b) * s;
    report->CloudDiameterKm = (8 + 8 * b) * Deg * 2 * R * s;
    report->MaxWindKph = Winds.at(static_cast<std::size_t>(c - 1));
    report->HasPopulationData = cityCount > 0;
    return report;
}

void CycloneDamageModel::Sample(Report& report, double latitude, double longitude, double days, double strength,
                                std::int64_t& fatalBudget) {
    if (strength <= 0 || days <= 0 || report.Finished || cityCount == 0) return;
    const auto category = static_cast<std::size_t>(std::clamp(report.Category, 1, 5) - 1);
    const double k = std::min(1.0, strength);
    // A weakening storm also shrinks: at strength 0.5 it reaches 75% of its full radius.
    const double reach = report.DamageRadiusKm * (0.5 + 0.5 * k);
    const double alpha = reach / R, cosLimit = std::cos(alpha), alphaDeg = alpha / Deg;
    const double phi = latitude * Deg, lambda = longitude * Deg;
    const double cx = std::cos(phi) * std::cos(lambda), cy = std::sin(phi), cz = std::cos(phi) * std::sin(lambda);

    // At latitude 22 with a reach of 350 km (3.15°), this visits bands 21 to 23. Bands circle the
    // globe, so the 180° meridian needs no special case.
    for (int band = Band(latitude - alphaDeg); band <= Band(latitude + alphaDeg); ++band) {
        for (const Site& site : bands.at(static_cast<std::size_t>(band))) {
            const double dot = cx * site.X + cy * site.Y + cz * site.Z;
            if (dot < cosLimit) continue;
            const double d = std::acos(std::clamp(dot, -1.0, 1.0)) * R;
            const double u = std::min(1.0, d / reach);
            const double eye = std::min(1.0, u / 0.15);
            // Damage is weakest in the eye: at full strength 0.25 at the centre, about 0.80 at 15%
            // of the reach, then falling to 0 at the edge.
            const double intensity = k * (0.25 + 0.75 * eye) * std::pow(1 - u, 1.4);
            if (intensity < 0.025) continue;

            const CityRecord& city = *site.City;
            std::int64_t& deadBefore = deadByCity[city.geonameId];
            const std::int64_t prev = deadBefore;
            CityDamage* found = report.Find(city.geonameId);
            if (!found) {
                report.CityIndex.emplace(city.geonameId, report.Cities.size());
                found = &report.Cities.emplace_back();
                found->City = &city;
                // People already killed there by other storms are not counted as exposed to this
                // one.
                found->StartingPopulation = std::max<std::int64_t>(0, city.population - prev);
                report.AffectedPopulation += found->StartingPopulation;
            }
            CityDamage& damage = *found;
            damage.ClosestKm = std::min(damage.ClosestKm, d);
            damage.ExposureDays += intensity * intensity * days;

            const auto starting = static_cast<double>(damage.StartingPopulation);
            // The target comes from the total exposure, so deaths too few to make a whole person
            // in one step still add up. Category 5, exposure 2 and a million people give 2995.
            const std::int64_t deadTarget =
                Truncate((1 - std::exp(-damage.ExposureDays * DeathRates.at(category))) * starting);
            const std::int64_t cap =
                std::min(std::max<std::int64_t>(0, city.population - prev), std::max<std::int64_t>(0, fatalBudget));
            // Deaths that the budget cuts off are not lost: `Dead` stays below its target, and a
            // later step can make up the difference.
            const std::int64_t t = std::max<std::int64_t>(0, std::min(deadTarget - damage.Dead, cap));
            damage.Dead += t;
            report.Dead += t;
            fatalBudget -= t;
            deadBefore = prev + t;

            const std::int64_t injuredTarget =
                Truncate((1 - std::exp(-damage.ExposureDays * InjuryRates.at(category))) * starting);
            const std::int64_t injured =
                std::min(std::max<std::int64_t>(0, damage.StartingPopulation - damage.Dead), injuredTarget);
            // The change can be negative, since new deaths may leave fewer survivors than were
            // counted as injured.
            report.Injured += injured - damage.Injured;
            damage.Injured = injured;
        }
    }
}

// The pointer goes into a vector, so it holds only until another city is added to the report.
CycloneDamageModel::CityDamage* CycloneDamageModel::Report::Find(int geonameId) {
    const auto at = CityIndex.find(geonameId);
    return at == CityIndex.end() ? nullptr : &Cities[at->second];
}

void CycloneDamageModel::Reset() {
    deadByCity.clear();
    sequence = 0;
}

} // namespace pelmora
