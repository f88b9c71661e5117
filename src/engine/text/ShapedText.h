#pragma once

#include "engine/math/Color.h"
#include "engine/text/Typeface.h"

#include <optional>

namespace pelmora {

/// A glyph of a text, in ems, before the text is broken into lines.
struct ShapedGlyph {
    enum class Kind : std::uint8_t { Ink, Hyphen, Space, LineEnd };

    Typeface* face = nullptr;
    std::uint32_t index = 0;
    float advance = 0;
    Vector2 offset;
    std::optional<Color> color; ///< From a tag.
    Kind kind = Kind::Ink;

    bool HasInk() const { return kind == Kind::Ink || kind == Kind::Hyphen; }
};

using ShapedText = std::vector<ShapedGlyph>;

/// Reads the tags, picks a face for each character, and kerns.
ShapedText ShapeText(std::string_view richText, Font font);

} // namespace pelmora
