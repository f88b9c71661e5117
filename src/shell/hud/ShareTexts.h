#pragma once

#include <string_view>

namespace pelmora {

/// The invitation to play, in far more languages than the game has; English for the rest.
std::string_view ShareText(std::string_view languageTag);

} // namespace pelmora
