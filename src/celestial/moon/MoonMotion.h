#pragma once

#include "engine/math/Random.h"
#include "engine/math/Vector.h"

#include <vector>

// The Moon's motion as plain formulas: the dives' steps, the tidal shrinking of its pieces and the ring's speeds.
// Distances are world units and times real seconds.
namespace pelmora::moon {

/// Where a step leaves a body that closes in on a centre, and whether it has arrived.
struct Step {
    Vector3 position;
    Vector3 direction; ///< Unit, from the body toward the centre; zero when there was none.
    bool arrived = false;
};

/// A straight fall at `speed` toward `target` that ends `stopDistance` short of it, on the side it came from.
/// A step cut short by the stop distance is the arrival, so rounding can never leave the body a hair outside it.
/// `lastDirection` stands in when the body already sits on the target.
Step StraightStep(Vector3 body, Vector3 target, Vector3 lastDirection, float stopDistance, float speed, float seconds);

/// The spiral's radial part: the body sinks at `inwardSpeed` toward `centre` and rests at `stopDistance` from it.
Step SpiralStep(Vector3 body, Vector3 centre, float stopDistance, float inwardSpeed, float seconds);

/// The scale of the pieces: `farScale` from `start` outwards, `nearScale` from `end` inwards, linear between.
float RocheScale(float distance, float start, float end, float farScale, float nearScale);

/// Degrees a second of a ring piece at `radius`: Kepler's third law about `referenceRadius`.
float RingAngularSpeed(float baseDegPerSec, float referenceRadius, float radius);

/// How much faster than the Moon a piece `ahead` units in front of its centre moves along the dive.
float LinearSpreadSpeed(float diveSpeed, float spreadFactor, float ahead);

/// 0..count-1 in an order from a Fisher-Yates shuffle.
std::vector<int> ShuffledIndices(int count, Random& random);

} // namespace pelmora::moon
