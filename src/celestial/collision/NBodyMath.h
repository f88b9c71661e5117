#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <vector>

namespace pelmora {

/// One body of the integrator as the step sees it: copied in at its start, copied back at its end.
struct NBodySlot {
    Vector3 position;
    Vector3 velocity;
    float mass = 0; ///< Never below 0.
    float radius = 0;
    bool locked = false;
    bool present = false; ///< False for a slot whose body is gone; it takes no part.
    Vector3 acceleration;
};

/// The rules that the step and the forecast share.
struct NBodyRules {
    float G = 1580;
    float captureRadiusMult = 3;
    float tidalDamping = 0.5f;
    static constexpr float softening = 1e-6f; ///< Added to every squared distance.
    static constexpr float forceFloor = 5.5f; ///< The least squared distance that gravity sees.
    static constexpr float massFloor = 1e-6f;
};

/// Adds the floored Newtonian pull of `j` on `i` and of `i` on `j` to their accelerations.
void AddPairGravity(NBodySlot& i, NBodySlot& j, float G);

/// Damps the relative motion of two bodies inside the capture zone; massless bodies are left undamped.
void AddCaptureDamping(NBodySlot& i, NBodySlot& j, float dist, float R, const NBodyRules& rules);

/// What became of a pair that touched: `survivor` took `merged` in.
struct NBodyMerge {
    std::size_t survivor, merged;
    float survivorRadius; ///< Of a ball of both volumes.
};

/// Pulls, damps and merges every pair of present slots, i before j. Each slot keeps its body: a merged-away one is only
/// reported, so its caller drops it and skips it when integrating.
std::vector<NBodyMerge> InteractPairs(std::span<NBodySlot> slots, const NBodyRules& rules);

/// Semi-implicit Euler: the velocity first, then the position by the new velocity. A locked slot stands still.
void Integrate(NBodySlot& slot, float dt);

/// v less its part along n; unchanged for a normal too short to use.
Vector3 ProjectOnPlaneOf(Vector3 v, Vector3 n);

/// (0, 1, 0) for a normal shorter than 0.01, else the normal made unit.
Vector3 UsablePlaneNormal(Vector3 normal);

} // namespace pelmora
