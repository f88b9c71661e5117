/*
 * Paints impacts into two texture maps, one with the marks so far and one with the ice that showed
 * before the newest impact. PaintImpact first bakes the ice now visible into the older map and
 * restarts the fade, then draws the new crater and bared ice into the newest map. Advance and
 * IceReveal drive the fade from the one to the other.
 */
#include "mars/view/MarsImpactMasks.h"

#include "engine/math/Geometry.h"
#include "mars/model/MarsClimateModel.h"

namespace pelmora {
namespace {

constexpr auto planetKm = static_cast<float>(MarsClimateModel::RadiusKm);
constexpr std::size_t red = 0, green = 1, alpha = 3, channels = 4;

// The floor of 0.1 km avoids a division by zero when an impact has no crater or bares no ice.
std::byte Footprint(float distanceKm, float radiusKm) {
    return static_cast<std::byte>(ToInt(255 * (1 - SmoothStep(distanceKm / std::max(radiusKm, 0.1f)))));
}

} // namespace

TexturePtr MarsImpactMasks::Blank() {
    TexturePtr mask = Texture::Create(MaskWidth, MaskHeight, PixelFormat::Rgba8);
    mask->mipmaps = false;
    return mask;
}

void MarsImpactMasks::BakeVisibleIce() {
    const float shown = IceReveal();
    const auto newest = impactMask->Pixels();
    const auto previous = previousImpactMask->EditPixels();
    for (std::size_t at = 0; at < previous.size(); at += channels) {
        const int from = std::to_integer<int>(previous[at + green]), to = std::to_integer<int>(newest[at + green]);
        // Halfway through a fade, ice of 100 turning to 200 is baked as 150, so it does not jump
        // when the fade restarts.
        if (from != to)
            previous[at + green] =
                static_cast<std::byte>(RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), shown)));
        previous[at + alpha] = std::byte{255};
    }
    iceReveal = 0;
}

void MarsImpactMasks::PaintImpact(Vector3 direction, float craterKm, double vaporizedWaterKg) {
    BakeVisibleIce();
    constexpr double frostKgPerM2 = 16;
    // Spreads the lost water over a disc at 16 kg per square metre: 5.03e9 kg gives a radius of
    // 10,000 m, or 10 km.
    const float iceKm = std::sqrt(static_cast<float>(vaporizedWaterKg / (frostKgPerM2 * pi))) / 1000;
    const float angle = std::max(iceKm, craterKm) / planetKm;
    if (angle <= 0) return;

    // The dot product with a pixel's direction splits into a part by column and a part by row, so
    // the trigonometry of the columns is done once here. The direction must have length 1.
    std::array<float, MaskWidth> alongEquator{};
    for (int column = 0; column < MaskWidth; ++column)
        alongEquator[column] = Dot(direction, ToDirection({0, (column + 0.5f) / MaskWidth * 360}));

    const auto rowOf = [](float latitude) { return (latitude / pi + 0.5f) * MaskHeight; };
    const int firstRow = std::max(FloorToInt(rowOf(SafeAsin(direction.y) - angle)) - 1, 0);
    const int lastRow = std::min(CeilToInt(rowOf(SafeAsin(direction.y) + angle)) + 1, MaskHeight - 1);
    const float edge = std::cos(angle);
    const auto pixels = impactMask->EditPixels();
    for (int row = firstRow; row <= lastRow; ++row) {
        const float latitude = ((row + 0.5f) / MaskHeight - 0.5f) * pi;
        const float girth = std::cos(latitude), alongAxis = std::sin(latitude) * direction.y;
        for (int column = 0; column < MaskWidth; ++column) {
            const float cosine = girth * alongEquator[column] + alongAxis;
            if (cosine < edge) continue;
            const float distanceKm = SafeAcos(cosine) * planetKm;
            const auto pixel = pixels.subspan(channels * (row * MaskWidth + column), channels);
            pixel[red] = std::max(pixel[red], Footprint(distanceKm, craterKm));
            pixel[green] = std::max(pixel[green], Footprint(distanceKm, iceKm));
            pixel[alpha] = std::byte{255};
        }
    }
}

void MarsImpactMasks::Clear() {
    for (const TexturePtr& mask : {impactMask, previousImpactMask}) std::ranges::fill(mask->EditPixels(), std::byte{});
    iceReveal = 1;
}

} // namespace pelmora
