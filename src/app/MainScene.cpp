#include "app/MainScene.h"

#include "app/scene/CameraScene.h"
#include "app/scene/CanvasScene.h"
#include "app/scene/EarthScene.h"
#include "app/scene/HudScene.h"
#include "app/scene/PanelScene.h"
#include "app/scene/ServicesScene.h"
#include "app/scene/SettingsScene.h"
#include "app/scene/SimulationScene.h"
#include "app/scene/SkyScene.h"
#include "app/scene/celestial/BlackHoleScene.h"
#include "app/scene/celestial/CollisionScene.h"
#include "app/scene/celestial/MoonScene.h"
#include "app/scene/celestial/SupernovaScene.h"
#include "app/scene/celestial/WaterPlanetScene.h"
#include "app/scene/impacts/ImpactsScene.h"
#include "app/scene/mars/MarsScene.h"
#include "app/scene/rewards/RewardsScene.h"
#include "app/scene/tutorial/TutorialScene.h"
#include "app/scene/weather/WeatherScene.h"

namespace pelmora {

// Components start and update in the order in which they are made here. An area connects itself to the earlier ones.
void BuildMainScene() {
    MainScene scene;

    // What outlives a reset: the wallet, the audio and the ads.
    BuildServices(scene);

    // The planet and its surroundings.
    BuildSimulation(scene);
    BuildEarth(scene);
    BuildCamera(scene);
    BuildSky(scene);

    // The interface.
    BuildCanvas(scene);
    BuildRewards(scene);
    BuildParameterPanel(scene);
    BuildSettings(scene);

    // The Earth's own disasters.
    BuildImpacts(scene);

    // What comes from space.
    BuildBlackHole(scene); // Its gravity system must wake before the Moon's pieces join it.
    BuildMoon(scene);
    BuildCollision(scene);
    BuildSupernova(scene);
    BuildWaterPlanet(scene);

    // The weather, and Mars.
    BuildWeather(scene);
    BuildMars(scene);

    // What lies over everything else, and what must start last.
    BuildHud(scene);
    BuildTutorial(scene);
}

} // namespace pelmora
