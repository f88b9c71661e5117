/*
 * Drives one ring wave by feeding numbers to the planet's shader: a keyword on the material, and
 * the centre, clock and amplitude among the planet's properties. A trigger overwrites the state of
 * any wave in progress and restarts the repeating fade, which shrinks the amplitude until it drops
 * below the threshold. Meanwhile `Update` moves the clock on and rewrites the rings.
 */
#include "core/water/PlanetWaterWave.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace pelmora {
namespace {

constexpr float fadeStepSeconds = 0.1f;
constexpr float impactEventScale = 80;

} // namespace

void PlanetWaterWave::Awake() {
    Instance = this;
    planet = node().Get<QorPlanet>();
    waveAmp = waveTime = 0;
}

void PlanetWaterWave::OnEnable() {
    if (!planet) planet = node().Get<QorPlanet>();
    if (!planet) return SetEnabled(false);
    SetKeyword(true);
    WriteHasWave();
    // Enabling in the middle of a wave keeps the scale that its trigger gave.
    WriteScale(waveAmp > 0 ? activeWaveScale : waveScale);
    WriteRings();
}

void PlanetWaterWave::Update() {
    if (timeAlwaysRuns || waveAmp > 1e-4f) waveTime += Time::delta;
    WriteRings();
}

void PlanetWaterWave::TriggerWave(Vector3 localDir, float amplitudeScale, float eventScale) {
    if (!planet) return;
    if (amplitudeScale <= 0) {
        SetKeyword(false);
        return Stop();
    }
    activeWaveScale = eventScale;
    waveCenterLocal = localDir.Normalized();
    // A scale of 1 gives 0.005. Anything under 0.2 is raised to 0.001, which is still well above
    // the default stop threshold.
    waveAmp = std::max(amplitudeScale * 0.005f, 0.001f);
    waveTime = 0;
    LOG_INFO("waveAmp:{}", waveAmp);

    SetKeyword(true);
    WriteHasWave();
    WriteScale(eventScale);
    WriteRings();
    fade.Stop();
    fade = Every(fadeDelay, fadeStepSeconds, [this] { FadeOutWave(); });
}

void PlanetWaterWave::TriggerImpactWave(Vector3 localDir, float sizeKm) {
    // 50 km gives 1; 2 km or less gives 0.2, and 200 km or more gives 2. The lower bound also
    // keeps an impact out of the branch that stops the wave.
    TriggerWave(localDir, Clamp(std::sqrt(std::max(sizeKm, 0.0f) / 50), 0.2f, 2), impactEventScale);
}

void PlanetWaterWave::FadeOutWave() {
    // With the defaults each step keeps 97%, so an amplitude of 0.005 takes about 152 steps, some
    // 15 s, to fall below the threshold.
    waveAmp = Lerp(waveAmp, 0, fadeLerp);
    if (waveAmp < stopThreshold) Stop();
}

void PlanetWaterWave::Stop() {
    waveAmp = 0;
    WriteHasWave();
    fade.Stop();
}

void PlanetWaterWave::SetKeyword(bool on) const {
    if (planet->material) planet->material->SetKeyword("_WAVE", on);
}

void PlanetWaterWave::WriteHasWave() const {
    const float hasWave = waveAmp > 0 ? 1 : 0;
    if (planet->material) planet->material->Set("_HasWave", hasWave);
    planet->properties.Set("_HasWave", hasWave);
}

void PlanetWaterWave::WriteScale(float eventScale) const {
    // Maps 0.1..100 to 0..1 by powers of ten. Only the multiplier uses the clamped value: with the
    // defaults, 80 gives 0.968, squared 0.936, and about 75 in the end.
    const float size = (std::log10(Clamp(eventScale, 0.1f, 100)) + 1) / 3;
    planet->properties.Set("_WaveScale", eventScale * Lerp(mulMin, mulMax, std::pow(Clamp01(size), curvePower)));
}

void PlanetWaterWave::WriteRings() const {
    planet->properties.Set("_WaveCenter", waveCenterLocal);
    planet->properties.Set("_WaveParams", Vector4{waveTime, waveSpeed, waveFreq, waveAmp});
    planet->properties.Set("_WaveDecay", waveDecay);
}

} // namespace pelmora
