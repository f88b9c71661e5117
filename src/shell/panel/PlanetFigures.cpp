/*
 * Pure arithmetic for the panel's derived figures: nothing is stored, and small floors under the
 * divisors keep a radius of zero from dividing by zero.
 */
#include "shell/panel/PlanetFigures.h"

#include "engine/math/Scalar.h"
#include "engine/text/Format.h"

namespace pelmora {

PlanetFigures PlanetFigures::Of(double massMantissa, double radiusKm) {
    constexpr int MASS_EXPONENT = 24; ///< Of the mantissa's unit, in kg.
    constexpr double G = 6.6743e-11;
    constexpr double tiny = 1e-12;
    const double massKg = massMantissa * std::pow(10.0, MASS_EXPONENT);
    const double radiusM = radiusKm * 1000;
    const double volumeKm3 = 4 * std::numbers::pi / 3 * radiusKm * radiusKm * radiusKm;
    // A km³ is 1e9 m³, and 1000 kg/m³ is 1 g/cm³. A mass of 5.972 and a radius of 6371 km give
    // about 1.083, 5.51, 9.82 and 11.19.
    return {.volume_1e12km3 = volumeKm3 / 1e12,
            .density_g_cm3 = massKg / std::max(tiny, volumeKm3 * 1e9) / 1000,
            .surfaceGravity_mps2 = G * massKg / std::max(tiny, radiusM * radiusM),
            .escapeVelocity_km_s = std::sqrt(2 * G * massKg / std::max(tiny, radiusM)) / 1000};
}

std::string DayLengthText(double radiusKm, double equatorSpeedKmps) {
    constexpr double longestDaySeconds = 9999.0 * 3600;
    if (equatorSpeedKmps <= 0 || !std::isfinite(equatorSpeedKmps)) return "0 h 0 m";
    const double seconds = 2 * std::numbers::pi * std::max(1e-6, radiusKm) / std::max(1e-6, equatorSpeedKmps);
    // The cap comes before the conversion to int, so a barely turning planet shows 9999 h 00 m. At
    // 6371 km and 0.465 km/s, some 86086 s round to 1435 minutes: 23 h 55 m.
    const int minutes = ToInt(std::round(std::min(seconds, longestDaySeconds) / 60));
    return Format("{0} h {1:00} m", minutes / 60, minutes % 60);
}

float CentrifugalCurve::At(float rotationScale) const {
    // With the defaults, 0.5 gives -3 and 5.5 gives 5.
    if (rotationScale <= 1) return Lerp(centrifugalAtStop, centrifugalAtEarth, rotationScale);
    if (rotationScale >= fastRotFactor) return centrifugalAtFast;
    return Lerp(centrifugalAtEarth, centrifugalAtFast, InverseLerp(1, fastRotFactor, rotationScale));
}

} // namespace pelmora
