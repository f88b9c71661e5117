/*
 * Eases the atmosphere shell from its current look to a target computed from the planet's mass,
 * pressure, temperature and gravity. ComputeTargets fills `target`, Update moves `current` toward
 * it, and Write copies a look into the shell. A retarget comes from the simulation's event or from
 * Update noticing a changed input; both set `tLerp` back to 0, so the easing starts slowly again
 * from wherever `current` stands.
 */
#include "weather/drivers/AtmosphereQORDriver.h"

#include "core/clock/SimTimeController.h"
#include "core/environment/SimulationManager.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {

void AtmosphereQORDriver::OnEnable() {
    if (!sim) sim = World::Find<SimulationManager>(Inactive::Include);
    if (!env && sim) env = sim->config;
    if (!qor) qor = World::Find<AtmosphereShell>(Inactive::Include);
    // Enabling starts the easing from the base look again, whatever the shell showed before; the
    // flag only decides whether the shell is given that look at once.
    current = tuning.base;
    if (qor && setQorToBaseOnEnable) Write(tuning.base, 1);
    if (env && logDebug)
        LOG_INFO("[ATM] OnEnable - surfaceTemp_K={:.2f}K ({:.2f}°C)", env->surfaceTemp_K, env->surfaceTemp_K - 273.15f);
    ComputeTargets();
    tLerp = 0;
    if (sim) sim->OnEnvironmentComputed.Add(this, &AtmosphereQORDriver::OnEnv);
}

void AtmosphereQORDriver::OnDisable() {
    // Undoes the Add of OnEnable, with `this` as the key that both share.
    if (sim) sim->OnEnvironmentComputed.Remove(this);
}

// `e` serves the log alone; the targets are computed from `env`.
void AtmosphereQORDriver::OnEnv(GameConfig& e) {
    if (logDebug)
        LOG_INFO("[ATM] OnEnv - env recomputed. Temp={:.2f}K ({:.2f}°C), P={:.1f}hPa", e.surfaceTemp_K,
                 e.surfaceTemp_K - 273.15f, e.atmPressure_hPa);
    ComputeTargets();
    tLerp = 0;
}

// Needs `env` when there is no `uiBinder`, so ComputeTargets and Update both check `env` before
// they call it.
float AtmosphereQORDriver::MassScale() const {
    return MassScaleOf(uiBinder ? uiBinder->CurrentMassScale() : env->massFactor);
}

// Without a config the old `target` stays. It leaves `tLerp` alone, so a caller that wants the
// easing to begin again has to reset it.
void AtmosphereQORDriver::ComputeTargets() {
    if (!env) {
        if (logDebug) Log::Warning("[ATM] ComputeTargets() called but env is null.");
        return;
    }
    AtmosphereFactors f;
    target =
        AtmosphereTargets({MassScale(), env->atmPressure_hPa, env->surfaceTemp_K, env->SurfaceGravity}, tuning, &f);
    if (logDebug)
        LOG_INFO("[ATM] ComputeTargets()\n  Temp = {:.2f}K ({:.2f}°C)\n  g = {:.4f} m/s², gRatio = {:.3f}"
                 "\n  scaleBase = {:.3f}, expandFactor = {:.3f}, blowoffFactor = {:.3f}, scaleFinal = {:.3f}"
                 "\n  P_factor = {:.3f} (atmPressure = {:.1f} hPa)"
                 "\n  tgtHeight = {:.4f}, tgtInnerFog = {:.3f}, tgtOuterFog = {:.3f}"
                 "\n  tgtSky = {:.3f}, tgtMiddle = {:.3f}, tgtBrightness = {:.3f}",
                 f.temperature_K, f.temperature_C, f.gravity, f.gravityRatio, f.scaleBase, f.expandFactor,
                 f.blowoffFactor, f.scaleFinal, f.pressureFactor, env->atmPressure_hPa, target.height, target.innerFog,
                 target.outerFog, target.sky, target.middle, target.brightness);
}

void AtmosphereQORDriver::ComputeTargetsAndReset() {
    ComputeTargets();
    tLerp = 0;
}

void AtmosphereQORDriver::ForceRetarget() {
    if (logDebug) LOG_INFO("[ATM] ForceRetarget() called.");
    ComputeTargetsAndReset();
}

// Unlike ForceRetarget, this first throws `current` back to the base look, so the easing runs from
// there and not from what the shell shows.
void AtmosphereQORDriver::RebaselineAndRetarget() {
    if (logDebug) LOG_INFO("[ATM] RebaselineAndRetarget() called.");
    ComputeTargets();
    RebaselineNow();
    tLerp = 0;
}

void AtmosphereQORDriver::RebaselineNow() {
    current = tuning.base;
    if (qor) Write(current, 1);
    if (logDebug) LOG_INFO("[ATM] RebaselineNow() - QOR reset to base values.");
}

void AtmosphereQORDriver::ApplyImmediate() {
    if (!qor) return;
    ComputeTargets();
    Write(target, 1);
    if (logDebug)
        LOG_INFO("[ATM] ApplyImmediate()\n  Height={:.4f}, InnerFog={:.3f}, OuterFog={:.3f}"
                 "\n  Sky={:.3f}, Middle={:.3f}, Brightness={:.3f}",
                 target.height, target.innerFog, target.outerFog, target.sky, target.middle, target.brightness);
}

void AtmosphereQORDriver::Write(const AtmosphereLook& look, float heightFactor) const {
    qor->height = look.height * heightFactor;
    qor->innerFog = look.innerFog;
    qor->outerFog = look.outerFog;
    qor->sky = look.sky;
    qor->middle = look.middle;
    qor->brightness = look.brightness;
    qor->color = look.color;
}

void AtmosphereQORDriver::Update() {
    if (!qor || !env) return;
    const float m = MassScale();
    const float p = PressureFactorOf(env->atmPressure_hPa);
    const float tc = env->surfaceTemp_K - 273.15f;
    // The `last` fields for mass and pressure start at -1, which the clamped values (from 0.1 and
    // 0.2) cannot come near, so the first Update retargets. The pressure is compared after
    // clamping: a rise from 4000 to 5000 hPa gives 3 both times and goes unnoticed. Gravity is not
    // among the compared values.
    if (std::abs(m - lastMf) > 0.0001f || std::abs(p - lastP) > 0.0001f || std::abs(tc - lastTempC) > 0.001f) {
        if (logDebug)
            LOG_INFO("[ATM] Auto Retarget Triggered\n  mf:   {:.4f} -> {:.4f}\n  P:    {:.4f} -> {:.4f}"
                     "\n  Temp: {:.2f}°C -> {:.2f}°C",
                     lastMf, m, lastP, p, lastTempC, tc);
        lastMf = m;
        lastP = p;
        lastTempC = tc;
        ComputeTargets();
        tLerp = 0;
    }
    if (lerpSeconds <= 0) return ApplyImmediate();

    const SimTimeController* clock = SimTimeController::Instance;
    // The absolute value keeps the easing going forward should the clock run backwards. Without a
    // clock, a second counts as a quarter of a day, so a `lerpSeconds` of 3 takes 12 seconds.
    const float delta = clock ? static_cast<float>(std::abs(clock->DeltaSimDays())) : Time::delta * 0.25f;
    tLerp += delta / std::max(lerpSeconds, 0.0001f);
    // `k` is the share of the remaining gap closed in this frame, not a position along the path.
    // At a `tLerp` of 0.5 it is 0.5 and halves the gap, so `current` comes close to the target
    // well before `tLerp` reaches 1.
    const float k = SmoothStep(tLerp);
    current.MoveTowards(target, k);
    Write(current, 3); // The shell's height is counted thrice the driver's.

    ShaderValues& global = ShaderValues::Global();
    // The shader sees the factor only up to 2, while the targets use it up to 3: 3039 hPa is 2
    // here and 3 there.
    global.Set("_ATM_PressureFactor", std::clamp(p, 0.2f, 2.0f));
    global.Set("_ATM_ScaleHeightKM", env->scaleHeight_km);
    global.Set("_ATM_SurfaceTempC", tc);
    LOG_INFO("[ATM] Update\n  tLerp={:.3f}, k={:.3f}\n  Height: cur={:.4f}, tgt={:.4f}\n  InnerFog: cur={:.3f}, "
             "tgt={:.3f}\n  OuterFog: cur={:.3f}, tgt={:.3f}\n  TempC={:.2f}°C, P_factor={:.3f}",
             tLerp, k, current.height, target.height, current.innerFog, target.innerFog, current.outerFog,
             target.outerFog, tc, p);
}

} // namespace pelmora
