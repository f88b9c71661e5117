#pragma once

#include "impacts/war/CountryRuntimeData.h"

#include <string_view>

namespace pelmora {

class GeoCityDatabase;

/// The countries that a war can strike: a record for each country of the city table, in the order of its totals, where
/// the nuclear states stand in for their own codes; then the nuclear states that the table lacks.
Countries BuildCountryList(const Countries& nuclearStates, const GeoCityDatabase& cities);
/// The first with that code; null when there is none.
CountryRuntimeData* FindCountry(const Countries& countries, std::string_view countryId);
std::size_t CountNonNuclear(const Countries& countries);

} // namespace pelmora
