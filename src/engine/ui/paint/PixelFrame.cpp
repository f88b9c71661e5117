#include "engine/ui/paint/PixelFrame.h"

namespace pelmora {
namespace {

/// Up to this many pixels a length stays the same wherever it lies, so that lines are even and discs are round.
/// Beyond it both ends go to their nearest pixel, so that panels meet without a seam.
constexpr float smallLength = 96;

void Snap(float& start, float& length) {
    if (length < smallLength) {
        const float whole = length < 0.25f ? 0 : std::max(std::round(length), 1.0f);
        start = std::round(start + (length - whole) / 2);
        length = whole;
    } else {
        length = std::round(start + length) - std::round(start);
        start = std::round(start);
    }
}

} // namespace

PixelFrame PixelFrame::Of(const UiRect& rect) {
    const Matrix4& toScreen = rect.node().LocalToWorld();
    const Vector2 right{toScreen.columns[0].x, toScreen.columns[0].y}, up{toScreen.columns[1].x, toScreen.columns[1].y};
    const Vector2 corner = rect.LocalRect().min, scale{right.Length(), up.Length()};
    const Vector3 origin = toScreen.MultiplyPoint({corner.x, corner.y, 0});

    PixelFrame frame{{origin.x, origin.y}, right.Normalized(), up.Normalized(), rect.Size() * scale, scale};
    frame.upright = Distance(frame.right, {1, 0}) < 1e-4f && Distance(frame.up, {0, 1}) < 1e-4f;
    if (frame.upright) {
        Snap(frame.origin.x, frame.size.x);
        Snap(frame.origin.y, frame.size.y);
    }
    return frame;
}

} // namespace pelmora
