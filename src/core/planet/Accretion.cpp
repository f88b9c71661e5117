#include "core/planet/Accretion.h"

#include "engine/math/Quaternion.h"

namespace pelmora {

AccretionResult AccretionStep(Vector3& point, Vector3 blackHole, Vector3 diskAxis, const Accretion& settings) {
    const float horizon = settings.eventHorizonRadius;
    const Vector3 toHole = blackHole - point;
    const float d = toHole.Length();
    const float dissolveStart = horizon * std::max(settings.dissolveStartMultiplier, 1.01f);
    const float outside = InverseLerp(horizon, dissolveStart, d);
    AccretionResult result{0, (1 - outside) * (1 - outside)};
    if (d < horizon) {
        point = blackHole;
        return {1, 1};
    }

    const float near = Clamp01(1 - d / (8 * horizon));
    const float nearField = near * near * std::sqrt(near); // near^2.5
    const float pull =
        settings.strength * settings.pullForceScale / (d * d + 0.8f) * (1 + 12 * nearField) * (1 + 6 * result.dissolve);
    result.force = Clamp01(80 * pull);
    const float step = std::min(pull, 0.85f * d);
    if (step <= 1e-4f) return result;

    const Vector3 direction = d > directionEpsilon ? toHole / d : Vector3{};
    const float degrees = 12 * settings.swirlStrength * (1 + 6 * nearField) * (1 + 1.5f * result.dissolve) / (d + 0.5f);
    point += Quaternion::AngleAxis(degrees, diskAxis) * (direction * step);
    if (result.dissolve > 0.1f) point += (blackHole - point) * Clamp01(result.dissolve * settings.dissolveSnap);

    const float axisLength = diskAxis.SqrLength();
    const Vector3 offPlane = axisLength < std::numeric_limits<float>::denorm_min()
                                 ? Vector3{}
                                 : diskAxis * (Dot(diskAxis, point - blackHole) / axisLength);
    point -= offPlane * Clamp01(step / (d + 0.01f)) * (0.6f * nearField + 0.4f + 0.6f * result.dissolve);
    return result;
}

} // namespace pelmora
