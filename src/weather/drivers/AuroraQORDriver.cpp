/*
 * Samples the planet's state, turns it into a target brightness and path count, and writes both to
 * the auroras each frame. SampleInputs gathers the inputs, ComputeTargets stores the targets, and
 * Write hands the current values on. Brightness eases toward its target, while the path count
 * follows at once. Enabling skips the easing, so the auroras start at their targets.
 */
#include "weather/drivers/AuroraQORDriver.h"

#include "core/environment/SimulationManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {

void AuroraQORDriver::OnEnable() {
    if (!sim) sim = World::Find<SimulationManager>(Inactive::Include);
    if (!env && sim) env = sim->config;
    // Searched only while the list is empty, so auroras that appear later are not added to a list
    // that has entries.
    if (auroras.empty())
        for (Aurora* aurora : World::FindAll<Aurora>()) auroras.emplace_back(aurora);
    if (sim) sim->OnEnvironmentComputed.Add(this, &AuroraQORDriver::OnEnvChanged);
    const AuroraEnvironmentInputs inputs = SampleInputs();
    ComputeTargets(inputs);
    ApplyImmediate();
    // Remembering the sampled inputs keeps the first Update from computing the same targets again.
    lastMass = inputs.massFactor;
    lastMag = inputs.magneticField;
    lastWind = inputs.solarWind;
}

void AuroraQORDriver::OnDisable() {
    if (sim) sim->OnEnvironmentComputed.Remove(this);
}

AuroraEnvironmentInputs AuroraQORDriver::SampleInputs() const {
    AuroraEnvironmentInputs in;
    // The panel's mass comes first, then the config's, then the Earth's.
    in.massFactor = uiBinder ? uiBinder->CurrentMassScale() : env ? env->massFactor : tuning.earthMass;
    in.massFactor = std::clamp(in.massFactor, tuning.minMass, tuning.maxMass);
    in.magneticField = useMagneticField ? std::max(defaultMagneticField, 0.0f) : 1;
    in.solarWind = useSolarWind ? std::max(defaultSolarWind, 0.0f) : 1;
    if (env) {
        in.radiusFactor = std::clamp(env->radiusFactor, 0.1f, 10.0f);
        in.surfaceGravity = env->SurfaceGravity > 0 ? static_cast<float>(env->SurfaceGravity) : 9.80665f;
        in.coreTempK = env->coreTemp_K;
        in.coreTempRefK = env->coreTempRef_K;
    } else {
        // Equal values make the core's ratio to its reference 1, so a missing config does not dim
        // the auroras through a cold core.
        in.coreTempK = in.coreTempRefK = tuning.auroraCoreRefK > 0 ? tuning.auroraCoreRefK : 5500;
    }
    return in;
}

void AuroraQORDriver::OnEnvChanged(GameConfig& /*config*/) {
    ComputeTargets();
}

void AuroraQORDriver::ComputeTargets() {
    ComputeTargets(SampleInputs());
}

void AuroraQORDriver::ComputeTargets(const AuroraEnvironmentInputs& inputs) {
    // Stays 0 when neither the panel nor the config has a temperature above 0 K, which leaves the
    // brightness unfaded by heat or cold.
    float surface = 0;
    if (uiBinder && uiBinder->CurrentSurfaceTempK() > 0)
        surface = uiBinder->CurrentSurfaceTempK();
    else if (env && env->surfaceTemp_K > 0)
        surface = env->surfaceTemp_K;
    const AuroraTargets targets = ComputeAuroraTargets(inputs, tuning, surface);
    tgtBrightness = targets.brightness;
    tgtPathCount = targets.pathCount;
}

void AuroraQORDriver::ApplyImmediate() {
    curBrightness = tgtBrightness;
    curPathCount = tgtPathCount;
    Write();
}

void AuroraQORDriver::Write() const {
    for (const Ref<Aurora>& aurora : auroras) {
        if (!aurora) continue;
        aurora->brightness = curBrightness;
        aurora->SetPathCount(curPathCount);
    }
}

void AuroraQORDriver::Update() {
    if (auroras.empty()) return;
    const AuroraEnvironmentInputs in = SampleInputs();
    // Temperature and gravity are not compared here; a change in them alone is taken up by the
    // next ComputeTargets, such as the one in OnEnvChanged.
    if (std::abs(in.massFactor - lastMass) > 0.0001f || std::abs(in.magneticField - lastMag) > 0.0001f ||
        std::abs(in.solarWind - lastWind) > 0.0001f) {
        lastMass = in.massFactor;
        lastMag = in.magneticField;
        lastWind = in.solarWind;
        ComputeTargets(in);
    }
    // Closes a share of the remaining gap: a frame of 0.02 s with a `lerpSeconds` of 2 closes 1 %.
    // The clamp keeps a frame longer than `lerpSeconds` from overshooting.
    curBrightness = lerpSeconds <= 0
                        ? tgtBrightness
                        : curBrightness + (tgtBrightness - curBrightness) * Clamp01(Time::delta / lerpSeconds);
    curPathCount = tgtPathCount;
    Write();
}

} // namespace pelmora
