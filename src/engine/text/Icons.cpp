#include "engine/text/Icons.h"

#include "engine/scene/Log.h"
#include "engine/storage/Assets.h"
#include "engine/text/Typeface.h"

#include <sstream>
#include <unordered_map>

namespace pelmora {
namespace {

std::unordered_map<std::string, std::uint32_t> ReadIconTable() {
    std::unordered_map<std::string, std::uint32_t> glyphs;
    std::istringstream lines(Assets::ReadBaked("fonts/icons.tsv"));
    std::string name;
    for (std::uint32_t character = 0; lines >> name >> std::hex >> character;)
        glyphs[name] = Typeface::Icons().GlyphOf(character);
    return glyphs;
}

} // namespace

std::uint32_t IconGlyph(const std::string& name) {
    static auto glyphs = ReadIconTable();
    const auto [entry, unknown] = glyphs.try_emplace(name, 0);
    if (unknown) Log::Error("[Text] There is no icon \"{}\".", name);
    return entry->second;
}

} // namespace pelmora
