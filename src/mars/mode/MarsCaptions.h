#pragma once

#include <span>
#include <string_view>

namespace pelmora {

/// A key of the string table, with the built-in texts that stand in when the table lacks it.
struct MarsCaption {
    std::string_view key, ko, en;
};

std::span<const MarsCaption> MarsCaptions();
/// Throws for an unknown key.
const MarsCaption& MarsCaptionOf(std::string_view key);

} // namespace pelmora
