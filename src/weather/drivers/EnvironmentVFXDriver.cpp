/*
 * Drives the clouds, lightning, atmosphere and bloom from the planet's mass, radius and surface
 * temperature. Update turns mass and radius into shares of 0..1 and reads the temperature, then
 * passes them to CloudStep and AtmosphereStep, each of which runs only if its target exists. The
 * clouds' brightness and colour are recorded before the driver first writes to them, and serve the
 * resets and the warm-up.
 */
#include "weather/drivers/EnvironmentVFXDriver.h"

#include "core/environment/SimulationManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "shell/panel/UIDefaultsBinder.h"
#include "weather/drivers/CloudDetail.h"
#include "weather/drivers/EnvironmentLook.h"

namespace pelmora {

void EnvironmentVFXDriver::FindReferences() {
    if (!sim) sim = World::Find<SimulationManager>(Inactive::Include);
    if (!env && sim) env = sim->config;
    if (!uiBinder) uiBinder = World::Find<UIDefaultsBinder>(Inactive::Include);
}

void EnvironmentVFXDriver::OnEnable() {
    FindReferences();
    if (!clouds) clouds = World::Find<CloudSphere>(Inactive::Include);
    if (!atmosphere) atmosphere = World::Find<AtmosphereShell>(Inactive::Include);
    if (!lightning) lightning = World::Find<LightningSpawner>(Inactive::Include);
    if (!globalVolume) globalVolume = World::Find<PostProcessing>(Inactive::Include);
    if (!cloudDetail) cloudDetail = node().Get<CloudDetail>();
    // Has to come before the first write to the clouds, or the snapshot would hold the driver's
    // own values. The flag keeps a second enabling from taking it again.
    if (clouds && !hasCloudsSnapshot) SnapshotCloudsDefaults();
    // Taken at each enabling, so the warm-up in CloudStep also starts over, in real time.
    playStartUnscaled = Time::realNow;
    hotSinceUnscaled = -1;
    if (restoreCloudsOnPlay && hasCloudsSnapshot && clouds) WriteClouds(initialCloudsBrightness, initialCloudsColor);
}

void EnvironmentVFXDriver::Start() {
    if (!resetCloudsOnPlay) return;
    RestoreCloudsDefaults();
    // Update makes the same reset while this flag is unset.
    didResetCloudsOnceOnPlay = true;
}

void EnvironmentVFXDriver::WriteClouds(float brightness, Color color) const {
    clouds->brightness = brightness;
    clouds->color = color;
}

void EnvironmentVFXDriver::RestoreCloudsDefaults() {
    if (!clouds) return;
    if (hasCloudsSnapshot)
        WriteClouds(initialCloudsBrightness, initialCloudsColor);
    else
        WriteClouds(fallbackInitialCloudsBrightness, fallbackInitialCloudsColor);
}

// Unlike RestoreCloudsDefaults, this does nothing without a snapshot and never uses the fallback
// values.
void EnvironmentVFXDriver::ResetCloudsToInitialNow() {
    if (clouds && hasCloudsSnapshot) WriteClouds(initialCloudsBrightness, initialCloudsColor);
}

void EnvironmentVFXDriver::SnapshotCloudsDefaults() {
    initialCloudsBrightness = clouds ? clouds->brightness : fallbackInitialCloudsBrightness;
    initialCloudsColor = clouds ? clouds->color : fallbackInitialCloudsColor;
    hasCloudsSnapshot = true;
}

void EnvironmentVFXDriver::SetCloudsDetailStrength(float strength) {
    // The component writes its own strength into the material each frame and would overwrite a
    // value set there directly, so the value goes through its fields. Only without the component
    // is the material written here.
    if (cloudDetail) {
        cloudDetail->detailEnabled = true;
        cloudDetail->detailStrength = strength;
    } else if (clouds && clouds->material) {
        clouds->material->Set("_QOR_DetailStrength", strength);
    }
}

float EnvironmentVFXDriver::SurfaceTempC() const {
    // The panel's temperature wins while it is above 0 K. NaN stands for no temperature; it
    // survives the subtraction, and both steps test for it.
    const float kelvin = uiBinder && uiBinder->CurrentSurfaceTempK() > 0 ? uiBinder->CurrentSurfaceTempK()
                         : env                                           ? env->surfaceTemp_K
                                                                         : std::numeric_limits<float>::quiet_NaN();
    return kelvin - 273.15f;
}

void EnvironmentVFXDriver::Update() {
    // The search is repeated each frame until a config turns up, but it covers only the
    // simulation, config and panel, not the clouds or the atmosphere.
    if (!env) FindReferences();
    if (!env) return;
    // A factor of 1 lands at 0.5 and a factor of 10 at 0.75, so the curves are read at their
    // middle for a planet like the Earth.
    const float massT = Log01(env->massFactor), radiusT = Log01(env->radiusFactor);
    if (resetCloudsOnPlay && !didResetCloudsOnceOnPlay) {
        RestoreCloudsDefaults();
        didResetCloudsOnceOnPlay = true;
    }
    const float tc = SurfaceTempC();
    if (clouds) CloudStep(massT, radiusT, tc);
    if (atmosphere) AtmosphereStep(massT, radiusT, tc);
}

void EnvironmentVFXDriver::CloudStep(float massT, float radiusT, float tc) {
    // During the warm-up the clouds hold their recorded look, and the return also leaves the
    // lightning and the detail strength untouched.
    if (cloudsWarmupSeconds > 0 && playStartUnscaled >= 0 && Time::realNow - playStartUnscaled < cloudsWarmupSeconds &&
        hasCloudsSnapshot)
        return WriteClouds(initialCloudsBrightness, initialCloudsColor);

    const float brightness =
        std::clamp(SafeEvaluate(cloudsBrightnessFromMass, massT) * SafeEvaluate(cloudsBrightnessFromRadius, radiusT),
                   cloudsBrightnessMin, cloudsBrightnessMax);
    // The snapshot comes before the live colour because the heat below scales the alpha: fed with
    // its own result, 0.5 at 105 °C would be 0.25 a frame later.
    const Color colour = !cloudsColorByMass.keys.empty() ? cloudsColorByMass.Evaluate(massT)
                         : hasCloudsSnapshot             ? initialCloudsColor
                                                         : clouds->color;
    if (lightning && !std::isnan(tc)) lightning->size = LightningSize(tc, lightningSizeMin, lightningSizeMax);

    if (std::isnan(tc)) {
        hotSinceUnscaled = -1;
        return WriteClouds(brightness, colour);
    }
    if (tc >= 100) {
        // Keeps the moment the heat began; CloudStep tests only its sign, to know that the colour
        // must be given back on cooling.
        if (hotSinceUnscaled < 0) hotSinceUnscaled = Time::realNow;
        clouds->color = colour.WithAlpha(colour.a * HotCloudAlpha(tc));
        return;
    }
    // Coming back from the heat, the clouds take their colour again, or they would stay as the heat left them.
    if (hotSinceUnscaled >= 0) clouds->color = colour;
    hotSinceUnscaled = -1;
    SetCloudsDetailStrength(CloudDetailStrength(tc));
}

void EnvironmentVFXDriver::AtmosphereStep(float massT, float radiusT, float tc) {
    AirLook air;
    air.height = std::clamp(baseAtmosphereHeight * SafeEvaluate(atmosphereHeightFromMass, massT) *
                                SafeEvaluate(atmosphereHeightFromRadius, radiusT),
                            atmosphereHeightMin, atmosphereHeightMax);
    air.brightness = std::clamp(baseAtmosphereBrightness * SafeEvaluate(atmosphereBrightnessFromMass, massT) *
                                    SafeEvaluate(atmosphereBrightnessFromRadius, radiusT),
                                atmosphereBrightnessMin, atmosphereBrightnessMax);
    // Mass can at most halve the fog or add half to it: a base of 0.25 stays within 0.125..0.375.
    air.innerFog = Clamp01(baseInnerFog * std::clamp(SafeEvaluate(atmosphereInnerFogFromMass, massT), 0.5f, 1.5f));
    air.outerFog = Clamp01(baseOuterFog * std::clamp(SafeEvaluate(atmosphereOuterFogFromMass, massT), 0.5f, 1.5f));
    // Update has already returned if there is no `env`, so it can be read here.
    if (std::isnan(tc)) tc = env->surfaceTemp_K - 273.15f;

    if (globalVolume)
        globalVolume->bloomIntensity =
            BloomIntensity(tc, bloomTempStartC, bloomTempEndC, bloomIntensityMin, bloomIntensityMax);
    // Comes after the clamps above, so that freezing can take the height below
    // `atmosphereHeightMin`, down to 0 at -180 °C.
    air = WithHeat(air, tc, atmosphereHeightMin, atmosphereHeightMax);
    atmosphere->height = air.height;
    atmosphere->brightness = air.brightness;
    atmosphere->innerFog = air.innerFog;
    atmosphere->outerFog = air.outerFog;
}

} // namespace pelmora
