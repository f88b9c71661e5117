/*
 * Loads a font file and gives it to two libraries: HarfBuzz chooses and places glyphs in ems, and
 * FreeType draws them as coverage at a given pixel size. An index from `GlyphOf` or `Shape` is
 * meant for `Rasterize` of the same typeface, as each file numbers its own glyphs. `Shape` reuses
 * one buffer and `Rasterize` changes the state of one FreeType face, so calls on a typeface must
 * not overlap between threads.
 */
#include "engine/text/Typeface.h"

#include "engine/storage/Assets.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <hb.h>

namespace pelmora {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

constexpr int unitsPerEm = 4096; ///< What the shaper counts in.
constexpr float unitsPerPixel = 64; ///< What the rasteriser counts in.

} // namespace

// Both libraries read the font straight from `bytes` without copying it. It has to stay first, so
// that it is destroyed last, and must not change after loading.
struct Typeface::Handles {
    std::string bytes;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr; ///< Goes with the library.
    Handle<hb_font_t, hb_font_destroy> font;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Typeface& Typeface::For(char32_t character, Font font) {
    static Typeface latin[] = {{"text", true}, {"text_bold", true}};
    Typeface& first = latin[font == Font::Bold];
    // Control characters stay with the first face even without a glyph, so a line end neither
    // loads the Hangul files nor splits a piece.
    if (first.GlyphOf(character) != 0 || character < U' ') return first;
    // Built when control first gets here, both weights at once, so text that the Latin faces cover
    // never reads these files.
    static Typeface hangul[] = {{"hangul", true}, {"hangul_bold", true}};
    Typeface& second = hangul[font == Font::Bold];
    // When both lack the character, the Latin face stands in with its glyph 0.
    return second.GlyphOf(character) != 0 ? second : first;
}

Typeface& Typeface::Icons() {
    static Typeface icons("icons", false);
    return icons;
}

Typeface::Typeface(std::string_view name, bool hinted) : handles(std::make_unique<Handles>()), hinted(hinted) {
    const std::string path = fmt::format("fonts/{}.ttf", name);
    const std::string& bytes = handles->bytes = Assets::ReadBaked(path);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before anything below can throw, so a damaged font still releases the library.
    handles->library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0,
                           &handles->face))
        throw AssetError(fmt::format("{} is damaged. Restore it with \"./dev run\".", path));

    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    // The face keeps its own reference to the blob, and the font one to the face, so the local
    // handles may go when the constructor ends.
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    handles->font.reset(hb_font_create(face.get()));
    // Makes lengths come out in 4096ths of an em: an advance of 2048 is 0.5 em.
    hb_font_set_scale(handles->font.get(), unitsPerEm, unitsPerEm);
}

Typeface::~Typeface() = default;

std::uint32_t Typeface::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(handles->font.get(), character, &glyph);
    return glyph;
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text) {
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // Adding characters one by one does not set this, and clearing the buffer resets it, yet the
    // shaper requires it.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster and comes back as `Glyph::character`. A glyph that joins
    // several characters carries the lowest of their indices.
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is still unset, here script and language; the direction above stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->font.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto ems = [](hb_position_t length) { return static_cast<float>(length) / unitsPerEm; };
    std::vector<Glyph> glyphs(count);
    // After shaping, `codepoint` holds a glyph index and no longer a character.
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {infos[i].codepoint,
                     infos[i].cluster,
                     ems(places[i].x_advance),
                     {ems(places[i].x_offset), ems(places[i].y_offset)}};
    return glyphs;
}

Coverage Typeface::Rasterize(std::uint32_t glyph, float pixelSize, float shift) {
    FT_Face face = handles->face;
    // A shift of 0.25 becomes 16 of the 64 parts of a pixel.
    FT_Vector move{RoundToInt(shift * unitsPerPixel), 0};
    FT_Set_Transform(face, nullptr, &move);
    // The light target hints vertically only, so the sideways shift keeps its effect.
    const auto flags = FT_LOAD_RENDER | FT_LOAD_NO_BITMAP |
                       (hinted ? FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    // A resolution of 0 means 72 dots per inch, at which a point is a pixel. A failure gives an
    // empty coverage.
    if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * unitsPerPixel), 0, 0) ||
        FT_Load_Glyph(face, glyph, static_cast<FT_Int32>(flags)))
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    // A bitmap top of 10 with 12 rows gives a bottom of -2: two rows lie below the baseline.
    Coverage coverage{face->glyph->bitmap_left, face->glyph->bitmap_top - height, width, height};
    // Goes from the last row up to put the bottom one first. Rows are `pitch` bytes apart, which
    // may be more than `width`.
    for (std::ptrdiff_t row = height - 1; row >= 0; --row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, width, std::back_inserter(coverage.pixels));
    return coverage;
}

} // namespace pelmora
