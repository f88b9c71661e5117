/*
 * Turns a planet's mass, pressure, temperature and gravity into a look for the atmosphere shell,
 * without keeping any state. Gravity and heat combine into one scale that sets the height and the
 * middle; pressure sets the fog, the sky and the colour; mass sets the brightness.
 */
#include "weather/drivers/AtmosphereTargets.h"

#include "engine/math/Scalar.h"

namespace pelmora {

void AtmosphereLook::MoveTowards(const AtmosphereLook& target, float share) {
    // A float added to AtmosphereLook has to be listed here too, or it would never move toward its
    // target.
    for (auto member : {&AtmosphereLook::height, &AtmosphereLook::innerFog, &AtmosphereLook::outerFog,
                        &AtmosphereLook::sky, &AtmosphereLook::middle, &AtmosphereLook::brightness})
        this->*member += (target.*member - this->*member) * share;
    color = color + (target.color + color * -1) * share;
}

float MassScaleOf(float massScale) {
    return std::clamp(massScale, 0.1f, 10.0f);
}

float PressureFactorOf(double pressure_hPa) {
    return std::clamp(static_cast<float>(pressure_hPa / 1013), 0.2f, 3.0f);
}

AtmosphereLook AtmosphereTargets(const AtmosphereInputs& inputs, const AtmosphereTuning& tuning,
                                 AtmosphereFactors* factors) {
    const float m = MassScaleOf(inputs.massScale);
    const float p = PressureFactorOf(inputs.pressure_hPa);
    const float t = inputs.surfaceTemp_K > 0 ? inputs.surfaceTemp_K : 288;
    const float tc = t - 273.15f;
    const float g = inputs.surfaceGravity > 0 ? static_cast<float>(inputs.surfaceGravity) : m * 9.80665f;
    const float gRatio = std::clamp(g / 9.80665f, 0.1f, 10.0f);

    const float scaleBase = std::clamp(1 / std::pow(gRatio, 0.4f), 0.25f, 3.0f);
    // Heat swells the air from 0.6 at -150 °C to 1.8 at 400 °C; 15 °C gives 0.6 + 1.2 * 0.3 =
    // 0.96. Past 800 °C the next factor shrinks it again, down to 0.05 at 2000 °C.
    const float expand = 0.6f + 1.2f * Clamp01((tc + 150) / 550);
    const float blowoff = tc <= 800 ? 1 : 1 - 0.95f * Clamp01((tc - 800) / 1200);
    const float scale = std::clamp(scaleBase * expand * blowoff, 0.1f, 3.0f);
    if (factors) *factors = {t, tc, g, gRatio, scaleBase, expand, blowoff, scale, p};

    const AtmosphereLook& base = tuning.base;
    AtmosphereLook look;
    // With a gain of 9, a curve value of 1.1 gives 1.9 times the base height, while 0.8 would give
    // -0.8 times; the floor of 0.001 catches that.
    look.height =
        std::max(0.001f, base.height * (1 + tuning.heightGain * (tuning.heightFromScale.Evaluate(scale) - 1)));
    look.innerFog = Clamp01(tuning.innerFogFromPressure.Evaluate(p));
    const float outer = tuning.outerFogFromPressure.Evaluate(p);
    // The outer fog slides to -0.4 as the height grows from the base to 0.9. A base of exactly 0.9
    // would divide by zero, so it counts as not grown.
    const float grown = base.height == 0.9f ? 0 : Clamp01((look.height - base.height) / (0.9f - base.height));
    look.outerFog = outer + (-0.4f - outer) * grown;
    look.brightness = m <= 1 ? 0.6f + (base.brightness - 0.6f) * Clamp01((m - 0.1f) / 0.9f)
                             : base.brightness + (2 - base.brightness) * Clamp01((m - 1) / 9);
    look.sky = std::clamp(tuning.skyFromPressure.Evaluate(p) * base.sky, 0.5f, 2.0f);
    look.middle = Clamp01(tuning.middleFromScale.Evaluate(scale));
    look.color =
        tuning.colorByPressure.keys.empty() ? base.color : tuning.colorByPressure.Evaluate(Clamp01((p - 0.2f) / 1.8f));
    return look;
}

} // namespace pelmora
