#pragma once

#include "engine/math/Curve.h"

namespace pelmora {

/// The planet as the aurora driver sees it.
struct AuroraEnvironmentInputs {
    float massFactor = 1;
    float magneticField = 1;
    float solarWind = 1;
    float radiusFactor = 1; ///< Sampled, and used by nothing.
    float surfaceGravity = 9.80665f; ///< m/s².
    float coreTempK = 5500;
    float coreTempRefK = 5500;
};

struct AuroraTuning {
    float minMass = 0.1f, earthMass = 1, maxMass = 10;
    float minBrightness = 0, earthBrightness = 5, maxBrightness = 10;
    int minPathCount = 1, earthPathCount = 5, maxPathCount = 20;
    float magneticFieldInfluence = 0.5f;
    float solarWindInfluence = 0.3f;
    bool useCoreTempForAurora = true;
    float auroraCoreRefK = 5500;
    Curve auroraFromCoreTemp = Curve::Smooth({{0, 0}, {0.2f, 0.1f}, {0.5f, 0.4f}, {1, 1}});
};

struct AuroraTargets {
    float brightness = 0;
    int pathCount = 0;
};

/// A surface temperature of 0 or less leaves the brightness unfaded.
AuroraTargets ComputeAuroraTargets(const AuroraEnvironmentInputs& in, const AuroraTuning& tuning, float surfaceTemp_K);

} // namespace pelmora
