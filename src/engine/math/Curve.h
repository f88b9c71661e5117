#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace pelmora {

/// A value over time through keys in rising order. It holds the end values outside them, and is 0 without keys.
struct Curve {
    struct Key {
        float time, value;
    };
    enum class Shape { Smooth, Linear };

    std::vector<Key> keys;
    Shape shape = Shape::Smooth; ///< Smooth is flat at every key.

    static Curve Smooth(std::vector<Key> keys) { return {std::move(keys), Shape::Smooth}; }
    static Curve Linear(std::vector<Key> keys) { return {std::move(keys), Shape::Linear}; }
    static Curve EaseInOut() { return Smooth({{0, 0}, {1, 1}}); }

    float Evaluate(float time) const;
};

/// Colours blended linearly through keys in rising order; white without keys.
struct Gradient {
    struct Key {
        float time;
        Color value;
    };

    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

} // namespace pelmora
