/*
 * Turns boxes, pictures and letters into textured quads in one mesh, split into batches by
 * material and clip. A stroke looks up its mask in the atlas, works out areas in the frame's
 * pixels with matching texels, and passes both to Quad, which adds the vertices. The caller sets
 * the frame and clip before a stroke and calls Begin before each full painting. Batches hold bare
 * pointers to materials, so the brush keeps those alive until the next Begin.
 */
#include "engine/ui/paint/Brush.h"

namespace pelmora {
namespace {

/// From this many pixels on, sparing a box's middle the look-up in the atlas is worth a batch of its own.
constexpr float largeArea = 160 * 160;
/// Smaller letters are also placed between pixels, or their spacing would be uneven.
constexpr float finelyPlacedSize = 40;
// Gives shifts of 0, 1/3 and 2/3 of a pixel, thus up to three masks for a letter of one size.
constexpr float placesInAPixel = 3;

/// Fine steps while small and coarser ones when large, so that a label that grows does not flood the atlas.
float MaskSize(float size) {
    // 20.1 becomes 20, 50.4 becomes 50 and 101 becomes 102.
    const float step = size < 32 ? 0.25f : size < 96 ? 1 : 2;
    return std::min(std::round(size / step) * step, MaskAtlas::largestMask);
}

/// One of the three slices of a box along an axis: its ends in the frame, and in the mask of the corner.
struct Slice {
    float from, to;
    float maskFrom, maskTo;
};

/// `fringe` reaches out into the clear texels, which smooths the edges of a box that is turned.
std::array<Slice, 3> Slices(float length, float corner, float stretch, float fringe) {
    // In a box too short for two corners each is cut off at the half, and `inner` moves back in
    // the mask to match.
    const float cut = std::min(corner * stretch, length / 2), inner = cut / stretch, outer = -fringe / stretch;
    // For a length of 100 and a corner of 11, unstretched and without fringe, the slices end at
    // 11, 89 and 100. The middle one samples a single point, the centre of the mask's last texel,
    // and the last one reads the mask backwards, so one corner serves all four.
    return {{{-fringe, cut, outer, inner},
             {cut, length - cut, corner + 0.5f, corner + 0.5f},
             {length - cut, length + fringe, inner, outer}}};
}

} // namespace

Brush::Brush() : flat(Material::Transparent("canvas", Blend::Alpha)), masked(flat->Copy()) {
    masked->SetKeyword("MASKED", true);
}

void Brush::Begin() {
    overlay.mesh.Clear();
    overlay.batches.clear();
    // Only after the batches are gone, since they point at these materials.
    others.clear();
    // Set at each start because an atlas that has grown has a new texture.
    masked->Set("_Atlas", atlas.Picture());
}

void Brush::Box(Color color, float radius, float border) {
    if (color.a > 0) NineSlices(*masked, *flat, color, radius, border);
}

void Brush::Picture(const TexturePtr& texture, Color color, float radius) {
    // A picture needs its own texture setting, hence a material of its own, and so a batch of its
    // own.
    Material& material = *others.emplace_back(masked->Copy());
    material.SetKeyword("PICTURE", true);
    material.SetKeyword("SRGB", texture->Format() == PixelFormat::Srgba8);
    material.Set("_MainTex", texture);
    NineSlices(material, material, color, radius, 0);
}

void Brush::Custom(const MaterialPtr& material, Color color) {
    Quad(*others.emplace_back(material), {{}, frame.size}, {}, color);
}

void Brush::NineSlices(const Material& edges, const Material& middle, Color color, float radius, float border) {
    const float half = std::min(frame.size.x, frame.size.y) / 2;
    // Rounded down to half pixels, so 7.8 becomes 7.5: fewer different masks, and never more than
    // the box can hold. A border is a whole number of pixels and at least 1.
    radius = std::floor(2 * Clamp(radius, 0, half)) / 2;
    border = border > 0 ? std::max(std::round(std::min(border, half)), 1.0f) : 0;
    // A corner larger than the largest mask is drawn from a smaller one and stretched.
    const float stretch = std::max(std::max(radius, border) / MaskAtlas::largestMask, 1.0f);
    const Rect mask = atlas.Corner(radius / stretch, border / stretch).texels;
    // The mask's last row and column lie past the curve and feed the middle slices, so they do not
    // count as corner.
    const float corner = mask.Width() - 1, fringe = frame.upright ? 0 : 0.5f;

    const auto draw = [&](Slice x, Slice y, bool isMiddle) {
        const Rect area{{x.from, y.from}, {x.to, y.to}};
        // Slices come out empty when the corners meet, and a border leaves the middle open.
        if (area.Width() <= 0 || area.Height() <= 0 || (isMiddle && border > 0)) return;
        const Rect texels{mask.min + Vector2{x.maskFrom, y.maskFrom}, mask.min + Vector2{x.maskTo, y.maskTo}};
        Quad(isMiddle && area.Width() * area.Height() >= largeArea ? middle : edges, area, texels, color);
    };
    if (frame.upright && radius == 0 && border == 0)
        return draw({0, frame.size.x, 1, 1}, {0, frame.size.y, 1, 1}, true);

    const auto columns = Slices(frame.size.x, corner, stretch, fringe),
               rows = Slices(frame.size.y, corner, stretch, fringe);
    for (std::size_t i = 0; i < 9; ++i) draw(columns[i % 3], rows[i / 3], i == 4);
}

void Brush::Glyph(Typeface& face, std::uint32_t glyph, float size, Vector2 pen, Color color) {
    const float maskSize = MaskSize(size);
    if (maskSize < 1) return;
    float shift = 0;
    if (frame.upright) {
        const float places = size < finelyPlacedSize ? placesInAPixel : 1;
        const float steps = std::round(pen.x * places);
        // With three places, a pen at 10.4 goes to step 31: pixel 10 and a shift of 1/3. Turned
        // text is not snapped.
        pen = {std::floor(steps / places), std::round(pen.y)};
        shift = (steps - pen.x * places) / places;
    }
    const MaskAtlas::Mask& mask = atlas.Glyph(face, glyph, maskSize, shift);
    // Blank glyphs end here, and so do those the full atlas could not take.
    if (mask.texels.Width() == 0) return;

    // Below the limit this is 1, so the mask keeps one texel to a pixel even where MaskSize
    // rounded the size.
    const float excess = std::max(size / MaskAtlas::largestMask, 1.0f);
    const Vector2 stretch = Vector2{frame.scale.x / frame.scale.y, 1} * excess;
    const Vector2 fringe = frame.upright ? Vector2{} : Vector2{0.5f, 0.5f};
    const Rect texels{mask.texels.min - fringe, mask.texels.max + fringe};
    const Vector2 corner = pen + (mask.corner - fringe) * stretch;
    Quad(*masked, {corner, corner + texels.Size() * stretch}, texels, color);
}

void Brush::Quad(const Material& material, Rect area, Rect texels, Color color) {
    Mesh& mesh = overlay.mesh;
    auto& batches = overlay.batches;
    // Only the last batch can be extended. Joining an earlier one would draw this quad beneath
    // strokes that came before it.
    if (batches.empty() || batches.back().material != &material || batches.back().clip != clip)
        batches.push_back({mesh.indices.size(), 0, clip, &material});
    batches.back().indexCount += 6;
    // Indices are added before the corners, while the number of positions is still the index of
    // the first one.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()) + corner);

    const auto atlasSize = static_cast<float>(atlas.Picture()->Width());
    for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        const Vector2 point = area.min + area.Size() * corner, onScreen = frame.ToScreen(point);
        const Vector2 inAtlas = (texels.min + texels.Size() * corner) / atlasSize;
        mesh.positions.push_back({onScreen.x, onScreen.y, 0});
        // A fraction of the whole frame rather than of this quad, so a picture runs on unbroken
        // across the nine slices.
        mesh.uvs.push_back({point.x / frame.size.x, point.y / frame.size.y});
        mesh.colors.push_back(color);
        mesh.extras.push_back({inAtlas.x, inAtlas.y, 0, 0});
    }
}

} // namespace pelmora
