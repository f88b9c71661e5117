#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pelmora {

/// One country in a nuclear war. The nuclear list and the country list share these, so that a state struck in the
/// one is struck in the other.
class CountryRuntimeData {
public:
    std::string countryId; ///< A three-letter code, such as "USA".
    std::string displayName; ///< Shown as it stands; the code for the countries of the city table.
    std::int64_t population = 0; ///< The war's own; a struck country starts the next war with what is left.
    std::int64_t initialPopulation = 0; ///< At the start of the current war, what `Deaths` counts from.
    float vulnerability = 1; ///< Of the direct hit's kill rate.
    float strikeRadiusKm = 0; ///< Missiles land this far from the reference point at most.
    bool isNuclear = false;
    int interceptCount = 0; ///< In the current war.
    float defenseFactor = 1; ///< Of the chance to intercept a missile.
    float latitude = 0, longitude = 0; ///< The reference point: the capital, or the first city of the table.
    int hitCount = 0; ///< Direct hits in the current war.
    int nuclearStockpile = 0; ///< Warheads; a war never spends them.

    std::int64_t Deaths() const { return initialPopulation > population ? initialPopulation - population : 0; }
    /// Opens the tallies of a new war.
    void StartTally();
};

using CountryPtr = std::shared_ptr<CountryRuntimeData>;
using Countries = std::vector<CountryPtr>;

/// The nine nuclear states, each a new record.
Countries NuclearStates();

} // namespace pelmora
