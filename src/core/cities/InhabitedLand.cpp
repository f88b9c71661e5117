#include "core/cities/InhabitedLand.h"

#include "core/cities/GeoImpactCalculator.h"
#include "core/environment/GameConfig.h"

#include <numbers>

namespace pelmora {
namespace {

constexpr double earthKm = GameConfig::EarthRadiusKmRef;
constexpr double farSideKm = std::numbers::pi * earthKm;
/// Fine enough that a coast moving through a zone moves its share by little, and few enough for one frame.
constexpr int rings = 32, bearings = 48;

Vector3d Cross(Vector3d a, Vector3d b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The land within `reachKm` of `centre`, in shares of the globe's area, each ring weighed by `weight` of its middle.
double LandWithin(Vector3d centre, double reachKm, const LandTest& isLand,
                  const std::function<double(double)>& weight) {
    const Vector3d side = Cross(centre, std::abs(centre.y) < 0.9 ? Vector3d(0, 1, 0) : Vector3d(1, 0, 0)).Normalized();
    const Vector3d across = Cross(centre, side);
    double land = 0;
    for (int ring = 0; ring < rings; ++ring) {
        const double inner = reachKm * ring / rings / earthKm, outer = reachKm * (ring + 1) / rings / earthKm;
        const double middle = (inner + outer) / 2;
        int onLand = 0;
        for (int bearing = 0; bearing < bearings; ++bearing) {
            // Every other ring is turned by half a step, so that no bearing runs along a coast all the way out.
            const double turn = 2 * std::numbers::pi * (bearing + 0.5 * (ring % 2)) / bearings;
            const Vector3d out = side * std::cos(turn) + across * std::sin(turn);
            if (isLand(centre * std::cos(middle) + out * std::sin(middle))) ++onLand;
        }
        // A ring's share of the sphere's area is half the difference of the cosines of its edges.
        land += (std::cos(inner) - std::cos(outer)) / 2 * onLand / bearings * weight(middle * earthKm);
    }
    return land;
}

} // namespace

double DamagedLandShare(Vector3d centre, const DamageProfile& profile, const LandTest& isLand) {
    const double everywhere = LandWithin(centre, farSideKm, isLand, [](double) { return 1.0; });
    if (everywhere <= 0) return 0;
    // Out to the far side the rings are those of all the land, so a zone that takes in the globe takes in all of it.
    const double damaged = LandWithin(centre, std::min(profile.maxRadiusKm, farSideKm), isLand, [&](double km) {
        return GeoImpactCalculator::ComputeDamageFactor(km, profile.fatalRadiusKm, profile.maxRadiusKm);
    });
    return std::min(1.0, damaged / everywhere);
}

} // namespace pelmora
