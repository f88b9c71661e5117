#pragma once

#include <cstdint>
#include <string>

namespace pelmora {

/// The glyph of that name in `Typeface::Icons`. An unknown name gives 0, and an error line the first time.
std::uint32_t IconGlyph(const std::string& name);

} // namespace pelmora
