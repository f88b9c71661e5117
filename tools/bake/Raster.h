#pragma once

#include "Maths.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace pelmora::bake {

/// Calls `work` once for each number below `count`, on all cores.
void ParallelFor(int count, const std::function<void(int)>& work);

/// A map of a globe: it wraps from side to side, and row 0 is the southernmost.
template <class T>
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<T> texels;

    Raster(int columns, int rows) : width(columns), height(rows), texels(std::size_t(columns) * rows, T(0)) {}

    T& At(int x, int y) { return texels[Index(x, y)]; }
    const T& At(int x, int y) const { return texels[Index(x, y)]; }

    vec2 Centre(int x, int y) const { return (vec2(x, y) + 0.5f) / vec2(width, height); }

    T Sample(vec2 uv) const {
        const vec2 place = uv * vec2(width, height) - 0.5f, corner = floor(place), t = place - corner;
        const int x = int(corner.x), y = int(corner.y);
        return mix(mix(At(x, y), At(x + 1, y), t.x), mix(At(x, y + 1), At(x + 1, y + 1), t.x), t.y);
    }

    /// Catmull-Rom, for enlarging without the diamonds that bilinear filtering leaves.
    T SampleCubic(vec2 uv) const {
        const vec2 place = uv * vec2(width, height) - 0.5f, corner = floor(place), t = place - corner;
        const std::array<vec2, 4> weights{t * (t * (1.f - 0.5f * t) - 0.5f), 1.f + t * t * (1.5f * t - 2.5f),
                                          t * (0.5f + t * (2.f - 1.5f * t)), t * t * (0.5f * t - 0.5f)};
        T sum(0);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                sum += At(int(corner.x) + i - 1, int(corner.y) + j - 1) * (weights[i].x * weights[j].y);
        return sum;
    }

private:
    std::size_t Index(int x, int y) const {
        if (x < 0 || x >= width) x = (x % width + width) % width;
        return std::size_t(std::clamp(y, 0, height - 1)) * width + x;
    }
};

using Field = Raster<float>;
using Picture = Raster<vec3>; ///< sRGB values from 0 to 1.

/// Makes a raster from a function of either (x, y) or the texel's centre as uv.
template <class Function>
auto Generate(int width, int height, Function function) {
    if constexpr (std::is_invocable_v<Function, int, int>) {
        Raster<decltype(function(0, 0))> result(width, height);
        ParallelFor(height, [&](int y) {
            for (int x = 0; x < width; ++x) result.At(x, y) = function(x, y);
        });
        return result;
    } else {
        return Generate(width, height,
                        [&](int x, int y) { return function((vec2(x, y) + 0.5f) / vec2(width, height)); });
    }
}

template <class T, class Function>
auto Transform(const Raster<T>& source, Function function) {
    return Generate(source.width, source.height, [&](int x, int y) { return function(source.At(x, y)); });
}

} // namespace pelmora::bake
