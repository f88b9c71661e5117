#pragma once

#include <string>

namespace pelmora {

/// What follows from a planet's mass and radius. The defaults are the Earth's.
struct PlanetFigures {
    double volume_1e12km3 = 1.083;
    double density_g_cm3 = 5.51;
    double surfaceGravity_mps2 = 9.80665;
    double escapeVelocity_km_s = 11.2;

    /// The mass is in 10^24 kg.
    static PlanetFigures Of(double massMantissa, double radiusKm);
};

/// The length of a day, as in "23 h 55 m"; "0 h 0 m" for a planet that stands still.
std::string DayLengthText(double radiusKm, double equatorSpeedKmps);

/// How hard the spin throws the seas towards the equator, by the rotation as a multiple of the Earth's.
struct CentrifugalCurve {
    float centrifugalAtStop = -6;
    float centrifugalAtEarth = 0;
    float centrifugalAtFast = 10;
    float fastRotFactor = 10; ///< From this rotation on, the strength stays at its highest.

    float At(float rotationScale) const;
};

} // namespace pelmora
