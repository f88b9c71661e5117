#pragma once

#include "engine/render/Drawable.h"

namespace pelmora {

/// The air round a planet at its node: a haze over the disc and a glowing limb. The defaults are today's Earth.
class AtmosphereShell : public Drawable {
public:
    static constexpr Color earthBlue{0.17f, 0.42f, 1};

    float innerMeshRadius = 1; ///< The ground's, in the node's units. Nothing shows at 0 or less.
    float height = 0.12f; ///< How far the thinnest air reaches, in ground radii.
    float middle = 0.5f; ///< How much of that height the dense air takes up, in 0..1.
    float innerFog = 0.25f; ///< The density over the disc.
    float outerFog = 0.15f; ///< The density beyond the limb; it still thins out below 0.
    float sky = 1; ///< The brightness beyond the limb.
    float brightness = 1; ///< Nothing shows at 0 or less.
    Color color = earthBlue; ///< How strongly each channel scatters. What is left of the sunlight tints the dusk.
    /// The surface pressure and the CO2, as multiples of today's and without bounds: heavier air and more CO2 than
    /// today's fill the sky with haze, a hundred times today's pressure all but hides the ground.
    float pressure = 1;
    float carbon = 1;
    float celsius = 15; ///< At the surface. The haze of warm air and of steam stands taller than today's air.

    AtmosphereShell();
    void Draw(DrawList& list, const Camera& camera) override;

private:
    MeshPtr sphere;
    MaterialPtr material;
};

/// The optical depth straight up of the milky haze that air heavier than today's brings: none at today's pressure
/// or less, growing with the square of the excess up to twice today's and with the logarithm beyond, so that each
/// tenfold thickens the sky about as much again.
float HeavyAirHaze(float pressure);
/// How far the haze stands above the gas, as a multiple of its height in today's air: heavier and warmer air stands
/// taller, up to about two and a half times as tall at 400 °C.
float HazeLift(float pressure, float celsius);
/// How much of its tint a CO2-rich sky takes: none at today's CO2 or less, all of it at a hundred times.
float CarbonShare(float carbon);

} // namespace pelmora
