/*
 * Merges the nuclear states with the city table's totals into one list of countries, and searches
 * and counts such lists. BuildCountryList indexes the states and the cities by code, walks the
 * totals, then adds the states left over. Nuclear states enter as the same shared records, so a
 * change made through either list shows in both.
 */
#include "impacts/war/WarCountries.h"

#include "core/cities/GeoCityDatabase.h"

#include <unordered_map>

namespace pelmora {

Countries BuildCountryList(const Countries& nuclearStates, const GeoCityDatabase& cities) {
    std::unordered_map<std::string_view, CountryPtr> nuclearById;
    for (const CountryPtr& state : nuclearStates)
        if (state && !state->countryId.empty()) nuclearById[state->countryId] = state; // The later of two stands.

    std::unordered_map<std::string_view, const CityRecord*> referenceCity;
    // `try_emplace` keeps the first city of each code, which gives its country's position.
    for (const CityRecord& city : cities.Cities()) referenceCity.try_emplace(city.countryCode, &city);

    Countries countries;
    for (const auto& [code, total] : cities.CountryPopTotal()) {
        const auto reference = referenceCity.find(code);
        // A total without a code or without a city has no place on the globe and is left out.
        if (code.empty() || reference == referenceCity.end()) continue;
        if (const auto state = nuclearById.find(code); state != nuclearById.end()) {
            // A population already set stands; only one of 0 or less is filled from the table, in
            // the shared record itself.
            if (state->second->population <= 0) state->second->population = state->second->initialPopulation = total;
            countries.push_back(state->second);
            continue;
        }
        auto& country = *countries.emplace_back(std::make_shared<CountryRuntimeData>());
        country.countryId = country.displayName = code;
        country.population = country.initialPopulation = total;
        country.latitude = static_cast<float>(reference->second->latitude);
        country.longitude = static_cast<float>(reference->second->longitude);
        // With no defence InterceptChance gives 0, so these countries stop no missile.
        country.defenseFactor = 0;
        country.strikeRadiusKm = 500;
    }
    // The search also drops repeats: of two states whose shared code the table lacks, the first
    // stays.
    for (const CountryPtr& state : nuclearStates)
        if (state && !state->countryId.empty() && !FindCountry(countries, state->countryId)) countries.push_back(state);
    return countries;
}

CountryRuntimeData* FindCountry(const Countries& countries, std::string_view countryId) {
    // The list must hold no null entries; BuildCountryList adds none.
    const auto found = std::ranges::find_if(countries, [&](const CountryPtr& c) { return c->countryId == countryId; });
    return found == countries.end() ? nullptr : found->get();
}

std::size_t CountNonNuclear(const Countries& countries) {
    return static_cast<std::size_t>(
        std::ranges::count_if(countries, [](const CountryPtr& c) { return !c->isNuclear; }));
}

} // namespace pelmora
