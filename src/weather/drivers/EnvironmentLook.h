#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"

#include <optional>

namespace pelmora {

// The formulas by which the effects driver turns heat, mass and radius into a look. Temperatures are in °C.

/// (log10 x − log10 min) / (log10 max − log10 min), of x clamped to min..max.
float Log01(float x, float min = 0.01f, float max = 100);
/// 1 for a curve without keys; otherwise the curve at its argument clamped to 0..1.
float SafeEvaluate(const Curve& curve, float x);

/// Grows from 45 °C to 100 °C, and dies down again by 110 °C.
float LightningSize(float tc, float least, float most);
/// Thins the clouds from 45 °C on: −1 up to 45 °C, nearing −55 at 100 °C.
float CloudDetailStrength(float tc);
/// The share of the clouds' alpha left from 100 °C, none from 110 °C.
float HotCloudAlpha(float tc);
float BloomIntensity(float tc, float startC, float endC, float least, float most);

struct AirLook {
    float height = 0, brightness = 0, innerFog = 0, outerFog = 0;
};

/// Above 1100 °C the air swells and blows off; below −160 °C it freezes out, gone by −180 °C.
AirLook WithHeat(AirLook air, float tc, float minHeight, float maxHeight);

} // namespace pelmora
