#pragma once

#include "engine/text/ShapedText.h"

namespace pelmora {

/// A text broken into lines for a box. Lengths are in the box's units.
struct TextBlock {
    struct Line {
        std::size_t first = 0, end = 0; ///< Its glyphs.
        float width = 0; ///< Without trailing blanks.
    };

    std::vector<Line> lines;
    Vector2 box;
    float size = 0; ///< The style's, or what that shrank to.
    float width = 0; ///< Of the longest line.
    float height = 0;
    bool splitsWord = false;
    bool overflows = false;

    /// Wraps at blanks, in Korean too, and within a word only when that is longer than a line. A style with a
    /// `minSize` takes the largest size at which the text fits with its words whole.
    static TextBlock Fit(const ShapedText& text, const TextStyle& style, Vector2 box);
    /// Where a line's baseline begins, from the bottom left of the box.
    Vector2 LineStart(std::size_t line, const TextStyle& style) const;
};

/// In ems.
float LongestWord(const ShapedText& text);
/// How much of the spare room lies before something that is aligned so.
constexpr float ShareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

} // namespace pelmora
