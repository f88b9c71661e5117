#pragma once

#include "Raster.h"

namespace pelmora::bake {

/// Gaussian blur; `sigma` is in texels.
template <class T>
Raster<T> Blur(const Raster<T>& source, float sigma) {
    const int reach = int(std::ceil(2.5f * sigma));
    std::vector<float> weights;
    float total = 0;
    for (int i = -reach; i <= reach; ++i) total += weights.emplace_back(Bell(float(i) / (sigma * std::sqrt(2.f))));
    const auto pass = [&](const Raster<T>& input, int stepX, int stepY) {
        return Generate(input.width, input.height, [&](int x, int y) {
            T sum(0);
            for (int i = -reach; i <= reach; ++i) sum += input.At(x + i * stepX, y + i * stepY) * weights[i + reach];
            return sum / total;
        });
    };
    return pass(pass(source, 1, 0), 0, 1);
}

/// Each new texel is the mean of the old ones that it covers.
template <class T>
Raster<T> Shrink(const Raster<T>& source, int width, int height) {
    const int taps = (source.width + width - 1) / width;
    return Generate(width, height, [&](int x, int y) {
        T sum(0);
        for (int j = 0; j < taps; ++j)
            for (int i = 0; i < taps; ++i)
                sum += source.Sample((vec2(x, y) + (vec2(i, j) + 0.5f) / float(taps)) / vec2(width, height));
        return sum / float(taps * taps);
    });
}

/// Keeps the picture where `known` is 1 and grows it smoothly over the places where `known` is 0.
Picture FillGaps(const Picture& picture, const Field& known);

/// Stretches the values to span 0 to 1.
Field Normalise(const Field& field);

} // namespace pelmora::bake
