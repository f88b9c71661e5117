/*
 * Turns the surface temperature into a cover from 0 to 1 and spreads the planet's overlay by it.
 * Each LateUpdate reads the temperature, lets UpdateCover choose the cover and tint, derives
 * latitude and blend, and only then writes the global shader values and the optional ocean
 * material. UpdateCover has to run before WriteGlobals, which sends the tint it picked.
 */
#include "core/water/PlanetIceController.h"

namespace pelmora {
namespace {

constexpr Color frostTint{0.9f, 0.95f, 1};
constexpr Color scorchTint = Color::Hex(0xAE4220);

} // namespace

void PlanetIceController::Start() {
    curFreezeLatDeg = freezeLatDeg;
    curIceBlend = iceBlend;
}

void PlanetIceController::OnEnable() {
    planet = node().Get<QorPlanet>();
    // LateUpdate uses `planet` without a check, so the component switches itself off when the node
    // has none.
    if (!planet) return SetEnabled(false);
    constexpr float mildCelsius = 14.9f;
    if (planet->material) {
        planet->material->SetKeyword("_Temperature", true);
        planet->material->Set("_Temperature", mildCelsius);
    }
    planet->properties.Set("_Temperature", mildCelsius);
}

void PlanetIceController::LateUpdate() {
    const float kelvin = SurfaceTemperature(uiBinder, climateConfig).value_or(warmTemp_K);
    planet->properties.Set("_Temperature", ToCelsius(kelvin));
    // The glow starts at 600 °C and is full at 2000 °C; 1300 °C gives 0.5.
    planet->properties.Set("_WaterEmission", InverseLerp(600, 2000, ToCelsius(kelvin)));

    const float cover = UpdateCover(kelvin);
    // With the defaults, a cover of 0.5 brings the edge from the pole at 90 down to 45 degrees.
    // The public `freezeLatDeg` is overwritten every frame, so setting it has no lasting effect.
    freezeLatDeg = curFreezeLatDeg = Lerp(warmFreezeLatDeg, coldFreezeLatDeg, cover);
    curIceBlend = Lerp(warmIceBlend, coldIceBlend, cover);
    WriteGlobals();
    WriteOcean(cover);
}

float PlanetIceController::UpdateCover(float kelvin) {
    const float celsius = ToCelsius(kelvin);
    // In this mild band the tint keeps its last value; the default warm blend of 0 goes with it.
    if (celsius > 0 && celsius < 30) return 0;
    iceTint = celsius <= 0 ? frostTint : scorchTint;
    // With the defaults, 268 K gives 1 - 20 / 40 = 0.5. In the heat, 32 °C is halfway from 29 to
    // 35 and gives 0.5 too.
    return celsius <= 0 ? 1 - InverseLerp(snowballTemp_K, warmTemp_K, kelvin) : InverseLerp(29, 35, celsius);
}

void PlanetIceController::WriteGlobals() const {
    ShaderValues& globals = ShaderValues::Global();
    if (planetCenter) globals.Set("_PlanetCenter", planetCenter->Position());
    globals.Set("_BaseRadiusKm", baseRadiusKm);
    globals.Set("_IceBlend", curIceBlend);
    globals.Set("_FreezeLatDeg", curFreezeLatDeg);
    globals.Set("_FreezeAltKm", freezeAltKm);
    globals.Set("_NoiseScale", noiseScale);
    globals.Set("_IceTint", iceTint);
    globals.Set("_IceSmoothness", iceSmoothness);
    // Unset textures are skipped, so whatever the shaders already have stays.
    if (iceAlbedo) globals.Set("_IceMap", iceAlbedo);
    if (iceNormal) globals.Set("_IceNormal", iceNormal);
    if (freezeNoise) globals.Set("_FreezeNoiseTex", freezeNoise);
}

void PlanetIceController::WriteOcean(float cover) const {
    if (!oceanRenderer || !oceanRenderer->material) return;
    Material& ocean = *oceanRenderer->material;
    // Each property is tested by itself, so a sea shader with only one of them still gets that
    // one.
    if (ocean.Has(oceanColorProperty)) ocean.Set(oceanColorProperty, Lerp(warmOceanColor, frozenOceanColor, cover));
    if (ocean.Has(oceanSmoothnessProperty))
        ocean.Set(oceanSmoothnessProperty, Lerp(warmOceanSmoothness, frozenOceanSmoothness, cover));
}

} // namespace pelmora
