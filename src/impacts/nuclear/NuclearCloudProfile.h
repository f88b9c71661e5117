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

/// The least share of the view's height that a 1 Mt cloud stands, however far the camera: from orbit a true cloud would
/// be a speck. Every other cloud stands this share times the 0.3th power of its height over the 1 Mt cloud's, so that
/// the greater yield always draws the greater cloud while the largest stays a cloud over a country.
constexpr float leastCloudScreenShare = 0.025f;

/// How many powers of ten the yield lies above one megaton; 0 below that.
float YieldDecades(float yieldMt);

} // namespace pelmora
