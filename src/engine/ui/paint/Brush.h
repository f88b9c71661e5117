#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/paint/MaskAtlas.h"
#include "engine/ui/paint/PixelFrame.h"

namespace pelmora {

/// Adds boxes and glyphs to an overlay as quads, in as few batches as their order allows. Lengths are in pixels.
class Brush {
public:
    MaskAtlas atlas;
    /// Where the next strokes go.
    PixelFrame frame;
    Rect clip;

    Brush();

    /// Empties the overlay.
    void Begin();
    const Overlay& Result() const { return overlay; }

    /// These fill the frame. With a `border`, only that is drawn.
    void Box(Color color, float radius, float border = 0);
    void Picture(const TexturePtr& texture, Color color, float radius);
    void Custom(const MaterialPtr& material, Color color);
    /// `pen` is on the baseline, and `size` is that of an em.
    void Glyph(Typeface& face, std::uint32_t glyph, float size, Vector2 pen, Color color);

private:
    void NineSlices(const Material& edges, const Material& middle, Color color, float radius, float border);
    void Quad(const Material& material, Rect area, Rect texels, Color color);

    Overlay overlay;
    MaterialPtr flat, masked;
    std::vector<MaterialPtr> others; ///< Kept for as long as the overlay points at them.
};

} // namespace pelmora
