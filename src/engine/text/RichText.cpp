/*
 * Walks UTF-8 text from the front, taking either a tag or one character at each step. A tag
 * changes the set of open tags and starts a new run with the look that they add up to; a character
 * joins the last run. Each step shortens the text, so broken input ends too.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

namespace pelmora {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> namedColors[] = {
    {"black", 0x000000}, {"blue", 0x0000FF},  {"cyan", 0x00FFFF},   {"gray", 0x808080},
    {"green", 0x00FF00}, {"grey", 0x808080},  {"orange", 0xFF8000}, {"purple", 0xA020F0},
    {"red", 0xFF0000},   {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : namedColors)
        if (text == name) return Color::Hex(rgb);
    // Six hex digits for RGB, or eight with alpha last, so the value always fits 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping before the end means
    // a bad colour.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF800080" splits into 0xFF8000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

/// Takes one character off the front. A broken one costs a byte and shows as the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length of the sequence: 0 for ASCII, 2 to 4 for
    // longer ones, and 1 for a continuation byte that has lost its lead.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || std::ssize(text) < length - 1) return replacement;
    // Keeps the payload bits of the lead: for C3 A9 that is 3, and 3 << 6 | 0x29 gives U+00E9.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        // Only the lead is gone by now, so the bytes after it are read afresh.
        if ((byte & 0xC0) != 0x80) return replacement;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    return character;
}

// Colours are a stack and bold is a count, apart from each other, so the two kinds of tag may
// close in either order.
struct OpenTags {
    std::vector<Color> colors;
    int bold = 0;

    /// Takes a tag off the front, if one stands there.
    bool Take(std::string_view& text) {
        constexpr std::string_view colorTag = "color=";
        const std::size_t close = text.starts_with('<') ? text.find('>') : text.npos;
        if (close == text.npos) return false;
        const std::string_view tag = text.substr(1, close - 1);
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            bold = std::max(bold - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else {
            const auto color = tag.starts_with(colorTag) ? ParseColor(tag.substr(colorTag.size())) : std::nullopt;
            // The text is still untouched here, so the caller goes on to take the "<" as a plain
            // character.
            if (!color) return false;
            colors.push_back(*color);
        }
        text.remove_prefix(close + 1);
        return true;
    }
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    // One run stands ready, so `back()` is valid before any tag. Runs may be empty: "a<b>b</b>"
    // gives "a", "b" and "".
    std::vector<TextRun> runs(1);
    OpenTags tags;
    while (!text.empty()) {
        if (tags.Take(text))
            runs.push_back({{}, tags.colors.empty() ? std::nullopt : std::optional(tags.colors.back()), tags.bold > 0});
        else
            runs.back().text += TakeCharacter(text);
    }
    return runs;
}

} // namespace pelmora
