#pragma once

namespace pelmora {

/// The final size of a nuclear burst's cloud.
struct NuclearCloudProfile {
    static constexpr float minYieldMt = 0.001f, maxYieldMt = 15000;

    float heightKm = 0;
    float radiusKm = 0;
    float fireballRadiusKm = 0;
    bool extrapolated = false; ///< The yield is greater than any that has been tested.

    static NuclearCloudProfile Evaluate(float yieldMt);
};

/// How many powers of ten the yield lies above one megaton; 0 below that.
float YieldDecades(float yieldMt);

} // namespace pelmora
