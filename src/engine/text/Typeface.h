#pragma once

#include "engine/math/Vector.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// How much of each pixel a shape covers, the bottom row first.
struct Coverage {
    int left = 0, bottom = 0; ///< From the shape's origin.
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

/// One baked font file, read at its first use. Lengths are in ems, so that they hold at every size.
class Typeface {
public:
    struct Glyph {
        std::uint32_t index = 0;
        std::size_t character = 0; ///< Its place in the text.
        float advance = 0;
        Vector2 offset;
    };

    /// The Latin face, or the Hangul one for a character that only that has.
    static Typeface& For(char32_t character, Font font);
    static Typeface& Icons();

    Typeface(std::string_view name, bool hinted);
    ~Typeface();

    /// 0 for a character that it lacks.
    std::uint32_t GlyphOf(char32_t character) const;
    std::vector<Glyph> Shape(std::u32string_view text);
    /// `shift` moves it to the right by a part of a pixel.
    Coverage Rasterize(std::uint32_t glyph, float pixelSize, float shift);

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
    bool hinted; ///< Horizontal strokes are moved onto whole pixels.
};

} // namespace pelmora
