/*
 * Keeps coverage masks for letters and rounded corners in one square texture, each made on first
 * request and found again by its key. Masks stand side by side on shelves, with one open shelf for
 * each rounded height. When no new shelf fits, the atlas is marked full and hands out empty masks;
 * only a reset clears that state, and with it all remembered positions.
 */
#include "engine/ui/paint/MaskAtlas.h"

#include <bit>

namespace pelmora {
namespace {

constexpr int shelfStep = 8;

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(RoundToInt(255 * Clamp01(share)));
}

/// Light letters that are blended in sRGB look starved on a dark ground unless their soft edges are lifted.
Coverage Thickened(Coverage coverage) {
    // Clear and solid pixels stay as they are, while a value of 128 rises to 147.
    for (std::uint8_t& pixel : coverage.pixels) pixel = ToByte(std::pow(static_cast<float>(pixel) / 255, 0.8f));
    return coverage;
}

Coverage RasterizeCorner(float radius, float border) {
    // The extra texel gives a last row and column beyond the curve, for the straight parts of a
    // box.
    const int size = CeilToInt(std::max({radius, border, 1.0f})) + 1;
    Coverage coverage{0, 0, size, size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const bool onArc = at.x < radius && at.y < radius;
            // Depth is the distance inwards from the edge: along the radius within the corner's
            // square, and elsewhere from the nearer straight side.
            const float depth = onArc ? radius - Distance(at, {radius, radius}) : std::min(at.x, at.y);
            // Takes away what lies deeper than the border. With a border of 2, depths of 0.5 and
            // 1.5 stay solid and 2.5 comes out clear.
            const float hollow = border > 0 ? Clamp01(depth - border + 0.5f) : 0;
            coverage.pixels.push_back(ToByte(Clamp01(depth + 0.5f) - hollow));
        }
    }
    return coverage;
}

} // namespace

std::size_t MaskAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const Typeface*>()(key.face);
    for (const auto part :
         {key.glyph, std::bit_cast<std::uint32_t>(key.size), std::bit_cast<std::uint32_t>(key.variant)})
        hash = hash * 1'000'003 + part;
    return hash;
}

const MaskAtlas::Mask& MaskAtlas::Glyph(Typeface& face, std::uint32_t glyph, float pixelSize, float shift) {
    const Key key{&face, glyph, pixelSize, shift};
    const auto known = masks.find(key);
    return known != masks.end() ? known->second : Store(key, Thickened(face.Rasterize(glyph, pixelSize, shift)));
}

const MaskAtlas::Mask& MaskAtlas::Corner(float radius, float border) {
    // The null face keeps corners apart from glyphs, whose keys hold the address of a face.
    const Key key{nullptr, 0, radius, border};
    const auto known = masks.find(key);
    return known != masks.end() ? known->second : Store(key, RasterizeCorner(radius, border));
}

bool MaskAtlas::Grow() {
    if (texture->Width() >= largestSize) return false;
    // Discards all masks, so quads made with the old positions have to be painted again.
    Reset(2 * texture->Width());
    return true;
}

void MaskAtlas::Reset(int size) {
    texture = Texture::Create(size, size, PixelFormat::R8);
    texture->mipmaps = false;
    texture->wrapU = Wrap::Clamp;
    masks.clear();
    shelves.clear();
    shelvesEnd = 1;
    full = false;
}

const MaskAtlas::Mask& MaskAtlas::Store(const Key& key, const Coverage& coverage) {
    // The entry is made first, so a blank glyph is remembered as an empty mask and not rasterized
    // again.
    Mask& mask = masks[key];
    if (coverage.pixels.empty()) return mask;

    const int size = texture->Width();
    // Leaves at least one spare row above each mask: a height of 12 takes 16, and 16 takes 24.
    const int shelfHeight = (coverage.height / shelfStep + 1) * shelfStep;
    // A new shelf starts out as if used up to the right edge, so the test below opens it at its
    // first mask.
    Shelf& shelf = shelves.try_emplace(shelfHeight, Shelf{size}).first->second;
    if (shelf.x + coverage.width >= size) {
        full |= shelvesEnd + shelfHeight > size || coverage.width + 1 >= size;
        if (full) return mask;
        // The used-up shelf keeps its masks in the texture; only its record is replaced.
        shelf = {1, shelvesEnd};
        shelvesEnd += shelfHeight;
    }

    const auto source = std::as_bytes(std::span(coverage.pixels));
    const auto target = texture->EditPixels();
    for (std::ptrdiff_t row = 0; row < coverage.height; ++row)
        std::copy_n(source.begin() + row * coverage.width, coverage.width,
                    target.begin() + (shelf.y + row) * size + shelf.x);
    const auto point = [](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
    mask.texels = {point(shelf.x, shelf.y), point(shelf.x + coverage.width, shelf.y + coverage.height)};
    mask.corner = point(coverage.left, coverage.bottom);
    // Leaves a column between neighbours, so that a fringe does not pick up the next mask.
    shelf.x += coverage.width + 1;
    return mask;
}

} // namespace pelmora
