/*
 * Checks each TrueType font and copies it byte for byte to the output under a short name, then
 * derives a table of icon names and codes from the icon font's style sheet. A font that fails the
 * check ends the job with an exception before it is written.
 */
#include "Jobs.h"

#include <fmt/core.h>

namespace pelmora::bake {
namespace {

constexpr std::pair<const char*, const char*> fonts[] = {
    {"text", "roboto/unhinted/RobotoTTF/Roboto-Regular"},
    {"text_bold", "roboto/unhinted/RobotoTTF/Roboto-Medium"},
    {"hangul", "nanum/NanumBarunGothic"},
    {"hangul_bold", "nanum/NanumBarunGothicBold"},
    {"icons", "material-design-icons-iconfont/MaterialIcons-Regular"},
};

/// Whether every table that the font's directory lists lies inside the file.
bool IsWholeFont(const std::string& bytes) {
    // Reads a big-endian number. Past the end it takes only the bytes there are, so a short file
    // gives a smaller value, not an exception.
    const auto number = [&](std::size_t offset, std::size_t size) {
        std::size_t value = 0;
        for (const unsigned char byte : bytes.substr(std::min(offset, bytes.size()), size)) value = value << 8 | byte;
        return value;
    };
    // The header takes 12 bytes and each table 16, so 18 tables end the directory at byte 300.
    const std::size_t directoryEnd = 12 + 16 * number(4, 2);
    if (number(0, 4) != 0x10000 || directoryEnd > bytes.size()) return false;
    for (std::size_t entry = 12; entry < directoryEnd; entry += 16)
        if (number(entry + 8, 4) + number(entry + 12, 4) > bytes.size()) return false;
    return true;
}

/// The style sheet lists each icon on a line such as `"cyclone": ebd5,`.
std::string IconTable(const Sources& sources) {
    std::string table;
    for (const std::string& line : sources.Lines("fonts-material-design-icons-iconfont/scss/_variables.scss", 2000)) {
        // The example splits into a tab, cyclone and ": ebd5,", which become the row cyclone, tab,
        // ebd5.
        const auto parts = Split(line, '"');
        if (line.starts_with("\t\"") && parts.size() == 3 && parts[2].starts_with(": "))
            table += fmt::format("{}\t{}\n", parts[1], Split(parts[2].substr(2), ',').front());
    }
    return table;
}

} // namespace

void BakeFonts(const Sources& sources, Output& output) {
    for (const auto& [name, file] : fonts) {
        const std::string source = fmt::format("fonts/truetype/{}.ttf", file), bytes = sources.Bytes(source);
        if (!IsWholeFont(bytes)) throw SourceError(source, "is not a whole font");
        output.Write(fmt::format("fonts/{}.ttf", name), bytes);
    }
    output.Write("fonts/icons.tsv", IconTable(sources));
}

} // namespace pelmora::bake
