#include "app/scene/EarthScene.h"

#include "app/scene/EarthLook.h"
#include "core/environment/SimulationManager.h"
#include "core/planet/PlanetShading.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "core/population/PlanetNightController.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "core/water/PlanetIceController.h"
#include "core/water/PlanetWaterClimateColorAdapter.h"
#include "core/water/PlanetWaterLevelAdapter.h"
#include "core/water/PlanetWaterWave.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Layers.h"
#include "shell/quality/PlanetQualityChanger.h"

namespace pelmora {
namespace {

/// Made when it is first asked for, and then shared by every reset. Nothing may write to it.
template <int cells>
MeshPtr SharedSphere() {
    static const MeshPtr sphere = shapes::CubeSphere(cells);
    return sphere;
}

QorPlanet& AddPlanet(Node& surface) {
    auto& planet = surface.Add<QorPlanet>();
    planet.material = EarthMaterial();
    planet.displace = true;
    planet.clampWater = true; // The sea stays at the radius that everything else measures from.
    planet.displacement = 0.01f; // Seven times the real relief: enough to see, and the limb stays round.

    auto& quality = surface.Add<PlanetQualityChanger>();
    quality.lowMesh = SharedSphere<56>; // 38,000 triangles.
    quality.mediumMesh = SharedSphere<92>; // 102,000.
    quality.highMesh = SharedSphere<136>; // 222,000.
    quality.ultraMesh = SharedSphere<184>; // 406,000.
    return planet;
}

void AddWaterAndIce(QorPlanet& planet, Node& ocean) {
    Node& surface = planet.node();
    auto& config = Built<GameConfig>();

    auto& level = surface.Add<PlanetWaterLevelAdapter>();
    level.config = config;
    level.earthOcean = ocean;
    // At ten times the speed the ice is gone in 45 s and the seas in 14 s.
    level.meltTimeYears = 0.05;
    level.evapTimeYears = 0.015;
    planet.waterLevel = level.waterLevelBase; // Where the height map has today's coast.
    Built<SimulationManager>().waterAdapters = {level};

    auto& colours = surface.Add<PlanetWaterClimateColorAdapter>();
    colours.climateConfig = config;
    colours.waterGradients = {planet.material};

    auto& ice = surface.Add<PlanetIceController>();
    ice.climateConfig = config;
    ice.planetCenter = surface;

    surface.Add<PlanetWaterWave>();
}

void AddCityLights(QorPlanet& planet) {
    auto& population = Built<PopulationSimulatorConfigDriven>();
    population.planet = planet;
    population.planetNightController = planet.node().Add<PlanetNightController>();
}

/// Shows where a crater goes through the crust.
void AddMoltenCore(Node& surface) {
    Node& core = surface.CreateChild("MoltenCore");
    core.SetLocalScale(Vector3::one * 0.976f);
    surface.Get<QorPlanet>()->lavaMeshFilter = AddMesh(core, shapes::CubeSphere(12), MoltenCoreMaterial());
}

/// Never deformed: a collider that followed the craters would make each of them a full rebuild.
void AddPickCollider(Node& surface) {
    Node& pick = surface.CreateChild("PickCollider");
    pick.tag = "EarthPlanet";
    pick.layer = surface.layer;
    pick.Add<MeshCollider>().mesh = SharedSphere<32>();
}

void AddTrigger(Node& earth) {
    Node& node = earth.CreateChild("EarthTrigger");
    node.tag = "EarthTrigger";
    auto& trigger = node.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = MainScene::earthRadius;
}

} // namespace

void BuildEarth(MainScene& scene) {
    Node& earth = World::Create("Earth");
    scene.earth = earth;
    earth.SetRotation(Quaternion::AngleAxis(130, Vector3::up)); // The view opens on Africa and Arabia.
    // West to east, once in 100 s at x1: slow enough that a crater stays in sight while its dust and lava play out.
    earth.Add<PlanetSpinBySimDay>().degreesPerSimDay = -90;

    Node& surface = earth.CreateChild("Surface");
    scene.surface = surface;
    surface.layer = Layers::Named("Earth_Terrain");
    surface.SetLocalScale(Vector3::one * MainScene::earthRadius);

    QorPlanet& planet = AddPlanet(surface);
    AddWaterAndIce(planet, earth.CreateChild("Earth_Ocean"));
    AddCityLights(planet);
    surface.Add<PlanetShading>();
    AddCloudsAndAir(earth, planet.material);
    AddMoltenCore(surface);
    AddPickCollider(surface);
    AddTrigger(earth);
}

} // namespace pelmora
