#pragma once

#include "core/water/PlanetWaterWave.h"

namespace pelmora {

/// Gives the planet's ring wave a set of defaults, and starts it from the world's terms.
class TsunamiSystem : public Component {
public:
    Ref<Node> planetWater; ///< Carries the wave, should there be no instance.
    float defaultSpeed = 0.8f;
    float defaultFreq = 6;
    float defaultAmplitude = 0.015f; ///< What `Prewarm` measures against.
    float defaultDecay = 0.2f;
    float defaultWaveScale = 10;
    float fadeDelay = 4; ///< Seconds.
    float fadeLerp = 0.03f;
    float stopThreshold = 5e-5f;
    bool timeAlwaysRuns = true;

    void ApplyDefaults();
    /// Each value given becomes both the default and the wave's own.
    void SetParams(std::optional<float> speed, std::optional<float> freq, std::optional<float> decay,
                   std::optional<float> waveScale);

    /// A trigger never stops the wave: an amplitude scale of 0 or less counts as 1.
    void TriggerByLocalDir(Vector3 localDir, float amplitudeScale);
    void TriggerByWorldNormal(Vector3 worldNormal, float amplitudeScale);
    void TriggerByWorldHit(Vector3 worldHit, const Node* planetCenter, float amplitudeScale);
    void Prewarm(float tinyAmp);
    void StopWave();

private:
    void Awake() override;
    void OnEnable() override;
    bool EnsureWave();
    void ResetMotion() const;

    Ref<PlanetWaterWave> wave;
};

} // namespace pelmora
