/*
 * Breaks a row of shaped glyphs into lines, measures the block and, if the style allows it,
 * repeats that at smaller sizes until it fits. Glyph advances are in ems, so a new size needs no
 * new shaping.
 */
#include "engine/text/TextBlock.h"

namespace pelmora {
namespace {

using Kind = ShapedGlyph::Kind;

constexpr float capHeight = 0.71f; ///< In ems. Lines are centred on their capitals.
constexpr float slack = 0.01f; ///< Lets a text fit the very width that it asked for, whatever the rounding.

/// Adds the line that begins at `first`, and returns where the next one does.
std::size_t AddLine(TextBlock& block, const ShapedText& text, std::size_t first, float room) {
    TextBlock::Line line{first, first};
    // The line as it stood after the last blank or hyphen, to fall back to. With a room of 10 and
    // advances of 3, "ab cd" notes an end of 3 and a width of 6 after the blank; "c" would reach
    // 12, so the next line begins at "c".
    std::optional<TextBlock::Line> wholeWords;
    for (float pen = 0; line.end < text.size(); ++line.end) {
        const ShapedGlyph& glyph = text[line.end];
        if (glyph.kind == Kind::LineEnd) {
            block.lines.push_back(line);
            // Skips the line end itself. One at the very end of the text thus adds no empty line.
            return line.end + 1;
        }
        pen += glyph.advance * block.size;
        if (glyph.HasInk()) {
            // Blanks may run past the edge; only ink breaks a line. The first ink is taken however
            // wide it is, so each line moves forward and the loop in `BreakLines` ends.
            if (pen > room + slack && line.width > 0) {
                block.splitsWord |= !wholeWords;
                line = wholeWords.value_or(line);
                break;
            }
            line.width = pen;
        }
        if (glyph.kind != Kind::Ink && line.width > 0) wholeWords = {first, line.end + 1, line.width};
    }
    block.lines.push_back(line);
    return line.end;
}

TextBlock BreakLines(const ShapedText& text, const TextStyle& style, Vector2 box, float size) {
    TextBlock block{.box = box, .size = size};
    for (std::size_t next = 0; next < text.size();) next = AddLine(block, text, next, style.wrap ? box.x : infinity);
    for (const TextBlock::Line& line : block.lines) block.width = std::max(block.width, line.width);
    block.height = static_cast<float>(block.lines.size()) * style.lineSpacing * size;
    // Two lines of size 30 at a spacing of 1.2 are 72 high, of which 6 is outer leading, so they
    // fit a box of 66.
    const float outerLeading = std::max(style.lineSpacing - 1, 0.0f) * size; // Holds no ink, so it may stick out.
    block.overflows = !text.empty() && (block.width > box.x + slack || block.height - outerLeading > box.y + slack);
    return block;
}

} // namespace

TextBlock TextBlock::Fit(const ShapedText& text, const TextStyle& style, Vector2 box) {
    const float smallest = style.minSize > 0 ? style.minSize : style.size;
    TextBlock block = BreakLines(text, style, box, style.size);
    // Goes down by one unit at a time and ends on the minimum itself: from 30 to 27.5 by way of 29
    // and 28. If that does not fit either, the block is returned with its flags still set.
    while ((block.overflows || block.splitsWord) && block.size > smallest)
        block = BreakLines(text, style, box, std::max(block.size - 1, smallest));
    return block;
}

Vector2 TextBlock::LineStart(std::size_t line, const TextStyle& style) const {
    const float top = box.y - (box.y - height) * ShareBefore(style.vertical);
    // Measured down from the top to the middle of the line; the baseline lies half a capital's
    // height below that.
    const float middle = top - (static_cast<float>(line) + 0.5f) * style.lineSpacing * size;
    return {(box.x - lines[line].width) * ShareBefore(style.horizontal), middle - capHeight / 2 * size};
}

float LongestWord(const ShapedText& text) {
    float longest = 0, word = 0;
    for (const ShapedGlyph& glyph : text) {
        // A hyphen counts towards the word that it ends, just as it stays on the line before a
        // break.
        if (glyph.HasInk()) longest = std::max(longest, word += glyph.advance);
        if (glyph.kind != Kind::Ink) word = 0;
    }
    return longest;
}

} // namespace pelmora
