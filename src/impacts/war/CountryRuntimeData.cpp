/*
 * Holds the figures that each nuclear state starts with, and resets a country's tallies between
 * wars.
 */
#include "impacts/war/CountryRuntimeData.h"

namespace pelmora {

// Survivors become the new baseline: a country that fell from 334 to 300 million starts at 300
// million, and Deaths is 0 again until the next loss.
void CountryRuntimeData::StartTally() {
    initialPopulation = population;
    hitCount = 0;
    interceptCount = 0;
}

Countries NuclearStates() {
    // The table fills these fields by position. Swapping two of the floats would still compile but
    // put the values in the wrong fields.
    struct Row {
        const char *id, *name;
        int stockpile;
        float defense, latitude, longitude;
        std::int64_t population;
        float vulnerability, strikeRadiusKm;
    };
    static constexpr Row rows[]{
        {"USA", "United States", 5177, 1.8f, 38.9072f, -77.0369f, 334'000'000, 1.0f, 2500},
        {"RUS", "Russia", 5459, 1.2f, 55.7558f, 37.6173f, 145'000'000, 1.1f, 3000},
        {"CHN", "China", 600, 1.1f, 39.9042f, 116.4074f, 1'410'000'000, 0.9f, 2000},
        {"FRA", "France", 290, 1.25f, 48.8566f, 2.3522f, 68'000'000, 1.0f, 800},
        {"GBR", "United Kingdom", 225, 1.2f, 51.5074f, -0.1278f, 67'000'000, 1.0f, 600},
        {"IND", "India", 180, 0.3f, 28.6139f, 77.209f, 1'420'000'000, 1.1f, 1500},
        {"PAK", "Pakistan", 170, 0.2f, 33.6844f, 73.0479f, 240'000'000, 1.2f, 800},
        {"PRK", "North Korea", 50, 0.18f, 39.0392f, 125.7625f, 26'000'000, 1.3f, 400},
        {"ISR", "Israel", 90, 1.9f, 31.7683f, 35.2137f, 9'700'000, 1.2f, 300},
    };
    Countries states;
    for (const Row& row : rows) {
        // The record is owned by shared pointers, so other lists can hold the same one and see its
        // losses.
        auto& state = *states.emplace_back(std::make_shared<CountryRuntimeData>());
        state.countryId = row.id;
        state.displayName = row.name;
        // Both counts start equal, so that Deaths is 0 before the first war.
        state.population = state.initialPopulation = row.population;
        state.vulnerability = row.vulnerability;
        state.strikeRadiusKm = row.strikeRadiusKm;
        state.isNuclear = true;
        state.defenseFactor = row.defense;
        state.latitude = row.latitude;
        state.longitude = row.longitude;
        state.nuclearStockpile = row.stockpile;
    }
    return states;
}

} // namespace pelmora
