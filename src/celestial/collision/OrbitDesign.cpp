/*
 * Turns a drag on the orbit plane into a launch. The drag point gives a start position held
 * between two radii; its distance along the first drag direction sets the speed as a share of the
 * circular orbit's, and its sideways offset bends a straight shot into an orbit. The resulting
 * relative velocity can then be split between the two bodies. Nothing here keeps state.
 */
#include "celestial/collision/OrbitDesign.h"

namespace pelmora {
namespace {

constexpr float pointEpsilon = 0.001f; ///< A drag point nearer the centre than this gives no launch.

struct StartPoint {
    Vector3 rawVec, unit, start;
    float radius;
};

std::optional<StartPoint> StartFor(Vector3 hit, Vector3 center, const DragShape& shape) {
    const Vector3 rawVec = hit - center;
    const float len = rawVec.Length();
    if (len < pointEpsilon) return std::nullopt;
    // Only the start is clamped: with `minRadius` 50, a drag 20 long starts at 50, while `rawVec`
    // keeps its length of 20 for the blend and speed formulas.
    const float r = len < shape.minRadius ? shape.minRadius : std::min(len, shape.maxRadius);
    const Vector3 unit = rawVec.Normalized();
    return StartPoint{rawVec, unit, center + unit * r, r};
}

// The speed of a circular orbit, sqrt(GM / r): GM 160000 at radius 400 gives 20.
float CircularRelativeSpeed(float GM, float r) {
    return r > 0 ? std::sqrt(std::max(0.0f, GM / r)) : 0;
}

} // namespace

OrbitPlane OrbitPlane::Through(Vector3 point, Vector3 normal) {
    const Vector3 n = normal.Normalized();
    return {n, -Dot(n, point)};
}

std::optional<Vector3> PlaneHit(Ray ray, const OrbitPlane& plane) {
    const float d = Dot(ray.direction, plane.normal);
    if (std::abs(d) < std::numeric_limits<float>::epsilon()) return std::nullopt;
    // Solves n · (origin + t * direction) + distance = 0 for t. From height 10 straight down to
    // the plane y = 0, t is -10 / -1 = 10.
    const float t = (-Dot(ray.origin, plane.normal) - plane.distance) / d;
    if (t <= 0) return std::nullopt;
    return ray.At(t);
}

float ComputeOrbitBlendByPerp(Vector3 rawVec, std::optional<Vector3> baseDir, const DragShape& shape) {
    // Equal perpendicular limits would make the divisor below 0.
    if (!baseDir || rawVec.x * rawVec.x + rawVec.z * rawVec.z < 1e-4f || shape.perpStartWorld == shape.perpFullWorld)
        return 0;
    const Vector3 flat{rawVec.x, 0, rawVec.z};
    const float along = Dot(flat, *baseDir);
    const float side = (flat - *baseDir * along).Length();
    // With the default limits, a drag 110 to the side gives (110 - 20) / 180 = 0.5.
    return Clamp01((side - shape.perpStartWorld) / (shape.perpFullWorld - shape.perpStartWorld));
}

float ComputeSpeedFactorByAlong(Vector3 rawVec, std::optional<Vector3> baseDir, const DragShape& shape) {
    float along = rawVec.Length();
    if (baseDir) {
        if (rawVec.x * rawVec.x + rawVec.z * rawVec.z < 1e-4f) return shape.minSpeedFactor * shape.speedScale;
        // Height is left out, and a drag back past the centre counts as 0, which gives the lowest
        // speed.
        along = std::max(0.0f, Dot(Vector3{rawVec.x, 0, rawVec.z}, *baseDir));
    }
    const float t = shape.minRadius == shape.maxRadius
                        ? 0
                        : Clamp01((along - shape.minRadius) / (shape.maxRadius - shape.minRadius));
    // With the defaults, 4025 along gives t = 0.5 and a factor of 0.4 + 1.1 * 0.5 = 0.95.
    return shape.speedScale * (shape.minSpeedFactor + (shape.maxSpeedFactor - shape.minSpeedFactor) * t);
}

std::optional<LaunchState> ComputeOrbitState(Vector3 hit, Vector3 center, float GM, std::optional<Vector3> baseDir,
                                             const DragShape& shape) {
    const auto point = StartFor(hit, center, shape);
    if (!point) return std::nullopt;
    const float blend = Clamp01(ComputeOrbitBlendByPerp(point->rawVec, baseDir, shape));
    const float mix = shape.radialMixStraight * (1 - blend);
    const float factor = ComputeSpeedFactorByAlong(point->rawVec, baseDir, shape);
    Vector3 tangent = Cross(Vector3::up, point->unit).Normalized();
    // A start straight above or below the centre has no tangent about the up axis, so another axis
    // stands in.
    if (tangent.SqrLength() < 1e-6f) tangent = Cross(point->unit, Vector3::forward).Normalized();
    // A mix of 1 aims straight inward, 0 gives the pure tangent, and 0.5 points halfway between
    // them.
    const Vector3 direction = (tangent * (1 - mix) - point->unit * mix).Normalized();
    return LaunchState{point->start, direction * (factor * CircularRelativeSpeed(GM, point->radius)), point->radius};
}

std::optional<LaunchState> ComputeStraightShotState(Vector3 hit, Vector3 center, float GM,
                                                    std::optional<Vector3> baseDir, const DragShape& shape) {
    const auto point = StartFor(hit, center, shape);
    if (!point) return std::nullopt;
    const float factor = ComputeSpeedFactorByAlong(point->rawVec, baseDir, shape);
    const Vector3 toward = (center - point->start).Normalized();
    return LaunchState{point->start, toward * (factor * CircularRelativeSpeed(GM, point->radius)), point->radius};
}

std::pair<Vector3, Vector3> SplitVelocity(Vector3 vRel, float centralMass, float orbitingMass, bool centralLocked,
                                          bool orbitingLocked) {
    const float M = centralMass + orbitingMass;
    if ((centralLocked && !orbitingLocked) || M <= 0) return {Vector3{}, vRel};
    // Masses 100 and 300 with a `vRel` of 8 give -6 and 2: still 8 apart, with momenta of -600 and
    // 600 that cancel.
    return {-vRel * (orbitingMass / M), vRel * (centralMass / M)};
}

} // namespace pelmora
