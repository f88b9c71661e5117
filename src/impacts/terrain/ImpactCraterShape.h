#pragma once

namespace pelmora {

/// The size and profile of a crater, on the Earth and on Mars.
struct ImpactCraterShape {
    static constexpr double MaximumMeteorKm = 200; ///< A larger impactor counts as this.

    /// `gravity` is in m/s².
    static double RadiusKm(double diameterKm, double gravity);
    /// The height of rim, bowl and central peak in planet radii, at `u` crater radii from the centre.
    static float Offset(float u, float angularRadius, float radiusKm);
};

} // namespace pelmora
