#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace pelmora {

/// What the air of a planet looks like, as the atmosphere shell takes it.
struct AtmosphereLook {
    float height = 0, innerFog = 0, outerFog = 0, sky = 0, middle = 0, brightness = 0;
    Color color;

    /// Each value `share` of the way to `target`.
    void MoveTowards(const AtmosphereLook& target, float share);
};

/// The planet as the atmosphere driver sees it.
struct AtmosphereInputs {
    float massScale = 1; ///< A multiple of the Earth's.
    double pressure_hPa = 1013;
    float surfaceTemp_K = 288;
    double surfaceGravity = 9.80665; ///< m/s².
};

/// The settings that turn the inputs into a look. The defaults are today's Earth.
struct AtmosphereTuning {
    AtmosphereLook base{0.12f, 0.25f, 0.15f, 1, 0.5f, 1, {1, 1, 1, 1}};
    Curve heightFromScale = Curve::Smooth({{0.5f, 0.8f}, {2, 1.5f}});
    Curve innerFogFromPressure = Curve::Smooth({{0.2f, 0.1f}, {1, 0.25f}, {2, 0.55f}});
    Curve outerFogFromPressure = Curve::Smooth({{0.2f, 0.06f}, {1, 0.15f}, {2, 0.35f}});
    Curve skyFromPressure = Curve::Smooth({{0.2f, 0.9f}, {1, 1}, {2, 1.25f}});
    Curve middleFromScale = Curve::Smooth({{0.5f, 0.35f}, {1, 0.5f}, {1.5f, 0.6f}});
    Gradient colorByPressure; ///< Over the pressure factor 0.2..2; the base colour while it has no keys.
    float heightGain = 9; ///< Amplifies how far the height curve strays from 1.
};

/// The steps of the computation, for the log.
struct AtmosphereFactors {
    float temperature_K = 0, temperature_C = 0, gravity = 0, gravityRatio = 0;
    float scaleBase = 0, expandFactor = 0, blowoffFactor = 0, scaleFinal = 0, pressureFactor = 0;
};

float MassScaleOf(float massScale);
float PressureFactorOf(double pressure_hPa);
AtmosphereLook AtmosphereTargets(const AtmosphereInputs& inputs, const AtmosphereTuning& tuning,
                                 AtmosphereFactors* factors = nullptr);

} // namespace pelmora
