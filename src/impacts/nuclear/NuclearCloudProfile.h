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

/// The least share of the view's height that a cloud of 1 Mt or less covers, however far the camera: from orbit a true
/// cloud would be a speck. Larger yields add 0.008 for each power of ten.
constexpr float leastCloudScreenShare = 0.025f;

/// How many powers of ten the yield lies above one megaton; 0 below that.
float YieldDecades(float yieldMt);

} // namespace pelmora
