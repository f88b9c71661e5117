#pragma once

#include "core/environment/SurfaceTemperature.h"
#include "core/planet/QorPlanet.h"
#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// Spreads the overlay of the planet's shader from the poles: ice in the cold, and scorched red-brown from 30 °C.
/// It sits on the planet's node.
class PlanetIceController : public Component {
public:
    DisplayedTemperature uiBinder;
    Ref<GameConfig> climateConfig;
    float warmTemp_K = 288; ///< Also the temperature when there is no source.
    float snowballTemp_K = 248;
    float warmFreezeLatDeg = 90, coldFreezeLatDeg = 0;
    float warmIceBlend = 0, coldIceBlend = 1;

    // What the overlay starts from; `freezeLatDeg` and the tint then follow the temperature.
    float iceBlend = 1;
    float freezeLatDeg = 55;
    Color iceTint{0.9f, 0.95f, 1};
    float curFreezeLatDeg = 55, curIceBlend = 1; ///< What the shaders are given.

    // These go to the shaders as they stand.
    float freezeAltKm = 2;
    float noiseScale = 2;
    float baseRadiusKm = 6371;
    float iceSmoothness = 0.6f;
    Ref<Node> planetCenter;
    TexturePtr iceAlbedo, iceNormal, freezeNoise;

    Ref<MeshRenderer> oceanRenderer; ///< For a sea that is a mesh of its own.
    std::string oceanColorProperty = "_Color";
    std::string oceanSmoothnessProperty = "_Smoothness";
    Color warmOceanColor{0.02f, 0.1f, 0.25f};
    Color frozenOceanColor{0.8f, 0.9f, 1};
    float warmOceanSmoothness = 0.85f, frozenOceanSmoothness = 0.3f;

private:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    /// How far the overlay has spread, 0..1. It picks the tint as well.
    float UpdateCover(float kelvin);
    void WriteGlobals() const;
    void WriteOcean(float cover) const;

    Ref<QorPlanet> planet;
};

} // namespace pelmora
