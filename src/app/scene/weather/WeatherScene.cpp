#include "app/scene/weather/WeatherScene.h"

#include "celestial/blackhole/BlackHolePlanetVfxBinder.h"
#include "core/environment/SimulationManager.h"
#include "engine/space/Aurora.h"
#include "engine/space/LightningSpawner.h"
#include "shell/panel/UIDefaultsBinder.h"
#include "weather/drivers/AtmosphereAirBinder.h"
#include "weather/drivers/AtmosphereQORDriver.h"
#include "weather/drivers/AuroraQORDriver.h"
#include "weather/drivers/CloudDetail.h"
#include "weather/drivers/CloudsphereWind.h"
#include "weather/drivers/EnvironmentVFXDriver.h"
#include "weather/drivers/VantorWindTimeDriver.h"

namespace pelmora {
namespace {

void AddAuroraAndLightning(Node& earth) {
    Node& aurora = earth.CreateChild("Aurora");
    aurora.Add<Aurora>().planetRadius = MainScene::earthRadius;
    Node& lightning = earth.CreateChild("Lightning");
    lightning.Add<LightningSpawner>().radius = 1.008f * MainScene::earthRadius;
    // Or the lights of the poles would stay behind in space while a black hole swallows the Earth.
    if (auto* binder = earth.Get<BlackHolePlanetVfxBinder>()) {
        binder->Aurora = aurora;
        binder->Lightning = lightning;
    }
}

void AddAtmosphereDriver(Node& drivers, UIDefaultsBinder& panel) {
    auto& driver = drivers.Add<AtmosphereQORDriver>();
    driver.uiBinder = panel;
    driver.sim = Built<SimulationManager>();
    driver.tuning.base.color = AtmosphereShell::earthBlue; // A white base would give a white sky.
    // Thin air is pale and faint; thick air is a dense, milky blue.
    driver.tuning.colorByPressure.keys = {
        {0, {0.32f, 0.5f, 0.9f}}, {0.45f, AtmosphereShell::earthBlue}, {1, {0.3f, 0.55f, 1}}};
    driver.lerpSeconds = 0.3f; // Simulated days: the sky answers within a second at the usual speeds.
    driver.logDebug = false;
}

// The driver's pressure stops at twice today's; the shell's haze goes on thickening with the model's own.
void AddAirBinder(Node& drivers, Node& earth) {
    auto& binder = drivers.Add<AtmosphereAirBinder>();
    binder.sim = Built<SimulationManager>();
    binder.shell = earth.At("Atmosphere").Get<AtmosphereShell>();
}

void AddAuroraDriver(Node& drivers, UIDefaultsBinder& panel) {
    auto& driver = drivers.Add<AuroraQORDriver>();
    driver.uiBinder = panel;
    driver.sim = Built<SimulationManager>();
}

// Written after the atmosphere driver, so its height, brightness and fogs stand.
void AddEffectsDriver(Node& drivers, Node& earth, UIDefaultsBinder& panel) {
    auto& effects = drivers.Add<EnvironmentVFXDriver>();
    effects.uiBinder = panel;
    effects.sim = Built<SimulationManager>();
    effects.clouds = earth.At("Clouds").Get<CloudSphere>();
    effects.cloudDetail = earth.At("Clouds").Add<CloudDetail>();
    effects.cloudDetail->detailStrength = -1;
    // At the Earth's mass and radius every curve gives 1, so today's air keeps the look it has always had.
    effects.atmosphereBrightnessFromRadius = Curve::Smooth({{0, 0.8f}, {0.5f, 1}, {1, 1.2f}});
    effects.atmosphereInnerFogFromMass = Curve::Smooth({{0, 0.6f}, {0.5f, 1}, {1, 1.5f}});
    effects.atmosphereOuterFogFromMass = Curve::Smooth({{0, 0.6f}, {0.5f, 1}, {1, 1.5f}});
    // The film's bloom is of another scale: today's 0.3, a blinding glare at 3000 °C.
    effects.bloomIntensityMin = 0.3f;
    effects.bloomIntensityMax = 3;
}

// The cover drifts east on the westerlies, a circuit in about seven minutes: slow beside the spin, but plain to see
// over the minutes of a game. The fine billows churn on the wind's clock.
void AddWind(Node& drivers, Node& earth) {
    auto& wind = earth.At("Clouds").Add<CloudsphereWind>();
    wind.windDir = {-1, 0};
    wind.windSpeed = 0.0024f;
    drivers.Add<VantorWindTimeDriver>();
}

} // namespace

void BuildWeather(MainScene& scene) {
    auto& panel = Built<UIDefaultsBinder>();
    AddAuroraAndLightning(*scene.earth);
    Node& drivers = scene.simulation->CreateChild("Weather");
    AddAtmosphereDriver(drivers, panel);
    AddAirBinder(drivers, *scene.earth);
    AddAuroraDriver(drivers, panel);
    AddEffectsDriver(drivers, *scene.earth, panel);
    AddWind(drivers, *scene.earth);
}

} // namespace pelmora
