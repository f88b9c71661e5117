#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Lighting.h"
#include "engine/space/AtmosphereShell.h"
#include "engine/space/CloudSphere.h"
#include "engine/space/LightningSpawner.h"

namespace pelmora {

class CloudDetail;
class GameConfig;
class SimulationManager;
class UIDefaultsBinder;

/// Turns the planet's mass, radius and surface heat into its effects every frame: clouds that thin out from 45 °C and
/// vanish by 110 °C, lightning in a hot climate, air that blows off above 1100 °C or freezes out below −160 °C, and a
/// bloom that rises toward 3000 °C.
class EnvironmentVFXDriver : public Component {
public:
    Ref<SimulationManager> sim; ///< All of these are looked up while unset.
    Ref<GameConfig> env;
    Ref<UIDefaultsBinder> uiBinder; ///< Its displayed surface temperature is preferred.
    Ref<CloudSphere> clouds;
    Ref<AtmosphereShell> atmosphere;
    Ref<CloudDetail> cloudDetail; ///< The one on this node while unset.
    Ref<LightningSpawner> lightning;
    Ref<PostProcessing> globalVolume;

    float cloudsBrightnessMin = 0, cloudsBrightnessMax = 3;
    Gradient cloudsColorByMass; ///< Unused while it has no keys.
    Curve cloudsBrightnessFromMass = Curve::Smooth({{0, 0.35f}, {0.5f, 1}, {1, 1.4f}});
    Curve cloudsBrightnessFromRadius = Curve::Smooth({{0, 0.7f}, {0.5f, 1}, {1, 1.2f}});
    bool resetCloudsOnPlay = true;
    float fallbackInitialCloudsBrightness = 1;
    Color fallbackInitialCloudsColor{1, 1, 1, 1};
    bool restoreCloudsOnPlay = true;
    float cloudsWarmupSeconds = 0.5f; ///< Real seconds after enabling that hold the authored look.

    float baseAtmosphereHeight = 0.12f;
    float atmosphereHeightMin = 0.01f, atmosphereHeightMax = 0.8f;
    Curve atmosphereHeightFromMass = Curve::Smooth({{0, 0.7f}, {0.5f, 1}, {1, 1.25f}});
    Curve atmosphereHeightFromRadius = Curve::Smooth({{0, 0.8f}, {0.5f, 1}, {1, 1.15f}});
    float baseAtmosphereBrightness = 1;
    float atmosphereBrightnessMin = 0, atmosphereBrightnessMax = 3;
    Curve atmosphereBrightnessFromMass = Curve::Smooth({{0, 0.6f}, {0.5f, 1}, {1, 1.2f}});
    Curve atmosphereBrightnessFromRadius = Curve::Smooth({{0, 0.8f}, {0.5f, 1.1f}, {1, 1.2f}});
    float baseInnerFog = 0.25f, baseOuterFog = 0.15f;
    Curve atmosphereInnerFogFromMass = Curve::Smooth({{0, 0.9f}, {1, 1}});
    Curve atmosphereOuterFogFromMass = Curve::Smooth({{0, 0.9f}, {1, 1}});

    float lightningSizeMin = 1, lightningSizeMax = 100;
    float bloomTempStartC = 2000, bloomTempEndC = 3000;
    float bloomIntensityMin = 2, bloomIntensityMax = 150;

    void RestoreCloudsDefaults();
    void ResetCloudsToInitialNow();
    void SnapshotCloudsDefaults();
    void SetCloudsDetailStrength(float strength);

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FindReferences();
    float SurfaceTempC() const;
    void CloudStep(float massT, float radiusT, float tc);
    void AtmosphereStep(float massT, float radiusT, float tc);
    void WriteClouds(float brightness, Color color) const;

    bool hasCloudsSnapshot = false;
    float initialCloudsBrightness = 1;
    Color initialCloudsColor{1, 1, 1, 1};
    bool didResetCloudsOnceOnPlay = false;
    double playStartUnscaled = -1;
    double hotSinceUnscaled = -1; ///< While the clouds are at 100 °C or more.
};

} // namespace pelmora
