#pragma once

#include "engine/ui/UiRect.h"

namespace pelmora {

/// A rectangle as it lies on the screen, with axes of its own that are a pixel long. One that is not turned is moved
/// onto whole pixels, which is what makes its edges and its text sharp.
struct PixelFrame {
    Vector2 origin; ///< Its bottom-left corner.
    Vector2 right, up;
    Vector2 size; ///< In pixels.
    Vector2 scale; ///< Pixels per canvas unit.
    bool upright = false;

    static PixelFrame Of(const UiRect& rect);

    Vector2 ToScreen(Vector2 point) const { return origin + right * point.x + up * point.y; }
    float LeastScale() const { return std::min(scale.x, scale.y); }
};

} // namespace pelmora
