/*
 * Finds the ring wave, writes the default settings to it and starts or stops it. Enabling looks
 * the wave up afresh and applies all defaults. The world-space triggers reduce their input to a
 * local direction and end in TriggerByLocalDir. Public calls do nothing but warn if no wave is
 * found.
 */
#include "impacts/tsunami/TsunamiSystem.h"

#include "engine/scene/Log.h"

namespace pelmora {

void TsunamiSystem::Awake() {
    if (!planetWater && PlanetWaterWave::Instance) planetWater = PlanetWaterWave::Instance->node();
}

void TsunamiSystem::OnEnable() {
    wave = nullptr;
    ApplyDefaults();
}

// The global instance comes before the one on planetWater, and the result is kept until the next
// enabling.
bool TsunamiSystem::EnsureWave() {
    if (!wave) wave = PlanetWaterWave::Instance;
    if (!wave && planetWater) wave = planetWater->Get<PlanetWaterWave>();
    if (!wave) Log::Warning("[TsunamiSystem] PlanetWaterWave was not found.");
    return wave != nullptr;
}

// Needs a wave, so callers run EnsureWave first. The wave scale is left alone, so a trigger keeps
// a scale set elsewhere, such as by TsunamiUI.
void TsunamiSystem::ResetMotion() const {
    wave->waveSpeed = defaultSpeed;
    wave->waveFreq = defaultFreq;
    wave->waveDecay = defaultDecay;
}

void TsunamiSystem::ApplyDefaults() {
    if (!EnsureWave()) return;
    ResetMotion();
    wave->waveScale = defaultWaveScale;
    wave->fadeDelay = fadeDelay;
    wave->fadeLerp = fadeLerp;
    wave->stopThreshold = stopThreshold;
    wave->timeAlwaysRuns = timeAlwaysRuns;
}

void TsunamiSystem::SetParams(std::optional<float> speed, std::optional<float> freq, std::optional<float> decay,
                              std::optional<float> waveScale) {
    if (!EnsureWave()) return;
    // Storing the default too matters, since the next trigger writes the defaults back to the
    // wave.
    if (speed) wave->waveSpeed = defaultSpeed = *speed;
    if (freq) wave->waveFreq = defaultFreq = *freq;
    if (decay) wave->waveDecay = defaultDecay = *decay;
    if (waveScale) wave->waveScale = defaultWaveScale = *waveScale;
}

void TsunamiSystem::TriggerByLocalDir(Vector3 localDir, float amplitudeScale) {
    if (!EnsureWave()) return;
    ResetMotion();
    wave->TriggerWave(localDir, amplitudeScale > 0 ? amplitudeScale : 1);
}

void TsunamiSystem::TriggerByWorldNormal(Vector3 worldNormal, float amplitudeScale) {
    if (EnsureWave()) TriggerByLocalDir(wave->node().DirectionToLocal(worldNormal), amplitudeScale);
}

void TsunamiSystem::TriggerByWorldHit(Vector3 worldHit, const Node* planetCenter, float amplitudeScale) {
    if (planetCenter) TriggerByWorldNormal(worldHit - planetCenter->Position(), amplitudeScale);
}

void TsunamiSystem::Prewarm(float tinyAmp) {
    if (!EnsureWave()) return;
    ResetMotion();
    // An amplitude of 0.0015 against the default 0.015 gives a scale of 0.1. The wave is called
    // directly, so a scale of 0 is not turned into 1.
    wave->TriggerWave(Vector3::forward, tinyAmp / std::max(defaultAmplitude, 1e-4f));
}

void TsunamiSystem::StopWave() {
    if (!EnsureWave()) return;
    // The routines stop first, so that none can change the amplitude after it is zeroed.
    wave->StopAllRoutines();
    wave->waveAmp = 0;
}

} // namespace pelmora
