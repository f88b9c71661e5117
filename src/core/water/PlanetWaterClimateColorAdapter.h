#pragma once

#include "core/clock/SimTimeController.h"
#include "core/environment/SurfaceTemperature.h"
#include "engine/render/Material.h"

namespace pelmora {

/// Colours the water by the temperature: from warm to frozen, and in great heat toward lava.
class PlanetWaterClimateColorAdapter : public Component {
public:
    DisplayedTemperature uiBinder;
    Ref<GameConfig> climateConfig;
    Ref<SimTimeController> simTime;
    std::vector<MaterialPtr> waterGradients; ///< Each gets "_ShallowColor" and "_DeepColor", in sRGB.

    float warmTemp_K = 288, snowballTemp_K = 248;
    float lavaStartC = 1300, lavaFullC = 2000;
    Color warmShallow = Color::Hex(0x00FAFF), warmDeep = Color::Hex(0x0059C3);
    Color iceShallow = Color::Hex(0xE0F4FF), iceDeep = Color::Hex(0xA0C8E8);
    Color lavaShallow = Color::Hex(0xD91200), lavaDeep = Color::Hex(0xD47717);
    double colorResponseYears = 0; ///< Eases the freezing and the thaw; 0 makes them immediate.

private:
    void Awake() override;
    void LateUpdate() override;

    float currentColdFactor = 0;
};

} // namespace pelmora
