/*
 * Turns tagged text into one flat row of glyphs. Each run of one look is cut into pieces whose
 * characters share a typeface, since a face shapes only with its own glyphs. Blanks and line ends
 * stay in the row, marked by kind, for `TextBlock` to break lines at.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/RichText.h"

namespace pelmora {
namespace {

using Kind = ShapedGlyph::Kind;

Kind KindAt(std::u32string_view text, std::size_t at) {
    if (text[at] == U'\n') return Kind::LineEnd;
    if (text[at] <= U' ') return Kind::Space;
    // Only between letters: a minus sign stays with its number.
    const bool joinsWords =
        text[at] == U'-' && at > 0 && at + 1 < text.size() && text[at - 1] >= U'A' && text[at + 1] >= U'A';
    return joinsWords ? Kind::Hyphen : Kind::Ink;
}

} // namespace

ShapedText ShapeText(std::string_view richText, Font font) {
    ShapedText shaped;
    for (const TextRun& run : ParseRichText(richText)) {
        // A bold tag wins over `font`; text outside one keeps what the caller asked for.
        const Font weight = run.bold ? Font::Bold : font;
        for (std::u32string_view rest = run.text; !rest.empty();) {
            Typeface& face = Typeface::For(rest.front(), weight);
            std::size_t length = 1;
            while (length < rest.size() && &Typeface::For(rest[length], weight) == &face) ++length;
            // `glyph.character` counts from the start of the piece, which is also the start of
            // `rest`. Passing all of `rest` lets a hyphen at the end of a piece see the letter
            // after it.
            for (const Typeface::Glyph& glyph : face.Shape(rest.substr(0, length)))
                shaped.push_back(
                    {&face, glyph.index, glyph.advance, glyph.offset, run.color, KindAt(rest, glyph.character)});
            rest.remove_prefix(length);
        }
    }
    return shaped;
}

} // namespace pelmora
