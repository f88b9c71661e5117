#include "Filters.h"

namespace pelmora::bake {
namespace {

/// Colours are multiplied by their weight, which is the fourth channel. What a texel lacks comes from a coarser map.
void FillFromCoarser(Raster<vec4>& map) {
    if (map.height < 2) return;
    auto coarse = Transform(Shrink(map, (map.width + 1) / 2, (map.height + 1) / 2),
                            [](vec4 texel) { return texel / std::max(texel.a, 0.25f); });
    FillFromCoarser(coarse);
    ParallelFor(map.height, [&](int y) {
        for (int x = 0; x < map.width; ++x) map.At(x, y) += coarse.Sample(map.Centre(x, y)) * (1 - map.At(x, y).a);
    });
}

} // namespace

Picture FillGaps(const Picture& picture, const Field& known) {
    auto weighted = Generate(picture.width, picture.height,
                             [&](int x, int y) { return vec4(picture.At(x, y), 1) * known.At(x, y); });
    FillFromCoarser(weighted);
    return Transform(weighted, [](vec4 texel) { return vec3(texel) / std::max(texel.a, 1e-6f); });
}

Field Normalise(const Field& field) {
    const auto range = std::ranges::minmax(field.texels);
    return Transform(field, [&](float value) { return (value - range.min) / (range.max - range.min); });
}

} // namespace pelmora::bake
