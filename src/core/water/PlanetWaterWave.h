#pragma once

#include "core/planet/QorPlanet.h"

namespace pelmora {

/// The one ring wave on the planet's water, which the planet's shader draws. It sits on the planet's node.
class PlanetWaterWave : public Component {
public:
    static inline Ref<PlanetWaterWave> Instance; ///< The last to wake.

    Vector3 waveCenterLocal = Vector3::forward;
    float waveTime = 0; ///< Seconds since the trigger.
    float waveSpeed = 0.8f;
    float waveFreq = 6;
    float waveAmp = 0; ///< 0 while there is no wave.
    float waveDecay = 0.2f;
    float waveScale = 0.01f; ///< The event scale of a trigger that names none.
    float fadeDelay = 4; ///< Seconds.
    float fadeLerp = 0.03f; ///< The share of the amplitude that goes every 0.1 s.
    float stopThreshold = 5e-5f;
    bool timeAlwaysRuns = true;
    float mulMin = 0.001f, mulMax = 1; ///< Multiply event scales of 0.1 and of 100.
    float curvePower = 2;

    /// Starts the wave afresh; an amplitude scale of 0 or less stops it.
    void TriggerWave(Vector3 localDir, float amplitudeScale, float eventScale);
    void TriggerWave(Vector3 localDir, float amplitudeScale) { TriggerWave(localDir, amplitudeScale, waveScale); }
    void TriggerImpactWave(Vector3 localDir, float sizeKm);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FadeOutWave();
    void Stop();
    void SetKeyword(bool on) const;
    void WriteHasWave() const;
    void WriteScale(float eventScale) const;
    void WriteRings() const;

    Ref<QorPlanet> planet;
    float activeWaveScale = 0;
    RoutineHandle fade;
};

} // namespace pelmora
