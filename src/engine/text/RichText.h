#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace pelmora {

/// A stretch of text with one look.
struct TextRun {
    std::u32string text;
    std::optional<Color> color;
    bool bold = false;
};

/// Splits UTF-8 at its <color=…> and <b> tags, which may nest. Anything else in angle brackets is plain text.
std::vector<TextRun> ParseRichText(std::string_view text);

} // namespace pelmora
