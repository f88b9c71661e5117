/*
 * Evaluates curves and gradients through one shared key search; both handle an empty list
 * themselves, because `Blend` reads the end keys.
 */
#include "engine/math/Curve.h"

namespace pelmora {
namespace {

template <class Key>
auto Blend(const std::vector<Key>& keys, float time, Curve::Shape shape) {
    // Finds the first key strictly later than `time`, so the two keys blended never share a time,
    // and of keys at the same time the last one counts.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = *(after - 1);
    const float t = InverseLerp(before.time, after->time, time);
    return Lerp(before.value, after->value, shape == Curve::Shape::Smooth ? SmoothStep(t) : t);
}

} // namespace

float Curve::Evaluate(float time) const {
    return keys.empty() ? 0 : Blend(keys, time, shape);
}

Color Gradient::Evaluate(float time) const {
    return keys.empty() ? Color::white : Blend(keys, time, Curve::Shape::Linear);
}

} // namespace pelmora
