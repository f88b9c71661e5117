#pragma once

#include "engine/math/Geometry.h"

#include <optional>

// The formulas of the orbit designer: where a drag puts the Earth, and how fast it sends it.
namespace pelmora {

/// A plane of unit normal n holding the points p with n · p + distance = 0.
struct OrbitPlane {
    Vector3 normal = Vector3::up;
    float distance = 0;

    static OrbitPlane Through(Vector3 point, Vector3 normal);
};

/// Where the ray meets the plane in front of its origin; nothing for a parallel ray or one that points away.
std::optional<Vector3> PlaneHit(Ray ray, const OrbitPlane& plane);

/// How a drag turns into a launch; the designer's settings.
struct DragShape {
    float minRadius = 50, maxRadius = 8000; ///< The start distance from the orbit centre is held between them.
    float minSpeedFactor = 0.4f, maxSpeedFactor = 1.5f; ///< At `minRadius` and `maxRadius` along the first direction.
    float speedScale = 1;
    float radialMixStraight = 1; ///< Share of the inward direction at blend 0.
    float perpStartWorld = 20, perpFullWorld = 200; ///< Sideways offsets where the orbit blend begins and is full.
};

/// 0 for a drag straight out along `baseDir`, rising to 1 as it swings `perpFullWorld` to the side. Without a base
/// direction every drag is straight.
float ComputeOrbitBlendByPerp(Vector3 rawVec, std::optional<Vector3> baseDir, const DragShape& shape);
/// From `minSpeedFactor` at `minRadius` along the first direction to `maxSpeedFactor` at `maxRadius`.
float ComputeSpeedFactorByAlong(Vector3 rawVec, std::optional<Vector3> baseDir, const DragShape& shape);

/// The Earth's start and its velocity relative to the planet.
struct LaunchState {
    Vector3 start;
    Vector3 vRel;
    float usedRadius = 0;
};

/// For a drag point `hit` round `center`. `GM` is G times both masses. Nothing for a point at the centre.
std::optional<LaunchState> ComputeOrbitState(Vector3 hit, Vector3 center, float GM, std::optional<Vector3> baseDir,
                                             const DragShape& shape);
/// The same launch aimed straight at the centre.
std::optional<LaunchState> ComputeStraightShotState(Vector3 hit, Vector3 center, float GM,
                                                    std::optional<Vector3> baseDir, const DragShape& shape);

/// The velocities of the central and the orbiting body that give them `vRel` between them and no total momentum. A
/// locked centre, or a pair without mass, leaves it all to the orbiting body.
std::pair<Vector3, Vector3> SplitVelocity(Vector3 vRel, float centralMass, float orbitingMass, bool centralLocked,
                                          bool orbitingLocked);

} // namespace pelmora
