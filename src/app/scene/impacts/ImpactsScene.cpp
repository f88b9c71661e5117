#include "app/scene/impacts/ImpactsScene.h"

#include "app/templates/Impactors.h"
#include "app/ui/Popups.h"
#include "core/cities/GeoImpactCalculator.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "impacts/launch/EarthquakeSpawnController.h"
#include "impacts/launch/MeteorSpawnController.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "impacts/selection/PickHint.h"
#include "impacts/terrain/ClickDeformEarth.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/input/ClickDeformEarthAdapter.h"
#include "shell/menu/SlideLerp.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {
namespace {

void AddTapTool(ImpactDeformer& deformer) {
    Node& node = World::Create("ClickDeformEarth");
    auto& terrain = node.Add<TerrainImpactSystem>();
    terrain.targetPlanet = Built<QorPlanet>();
    terrain.deformer = deformer;
    auto& tool = node.Add<ClickDeformEarth>();
    tool.targetPlanet = terrain.targetPlanet;
    tool.terrain = terrain;
    Built<ClickDeformEarthAdapter>().deform = [tool = Ref(&tool)](Vector3 point) { tool->DeformAtWorld(point); };
}

MeteorSpawnController& AddMeteorLauncher(MainScene& scene, DisasterSetup& setup) {
    auto& launcher = World::Create("MeteorSpawner").Add<MeteorSpawnController>();
    launcher.mainCam = scene.camera->Get<Camera>();
    launcher.planetRoot = scene.earth;
    launcher.targetPlanet = scene.surface;
    launcher.config = Built<GameConfig>();
    launcher.impactCalc = Built<GeoImpactCalculator>();
    // The city table holds a third of the world's people; the others live on the Earth's land, where a meteor's toll
    // counts them too.
    launcher.impactCalc->land = Built<QorPlanet>();
    launcher.population = Built<PopulationSimulatorConfigDriven>();
    launcher.hitMask = Layers::Mask(scene.surface->layer);
    launcher.meteorPrefab = templates::Meteor();
    launcher.nukePrefab = templates::Warhead();
    launcher.targetMarkerPrefab = templates::TargetMarker({1.1f, 0.015f, 0.01f});
    launcher.ShopPanel = scene.canvas->Find("ShopPanel");
    launcher.cameraController = Built<EarthOrCameraRotate>();
    // A small crater must be seen from near by, and a flood of lava from far enough to hold the globe.
    launcher.viewScale = Curve::Linear({{0, 0.54f}, {10, 0.62f}, {80, 0.76f}});
    // A mushroom cloud seen from straight above is a round blob: the view ends with the whole globe in sight and ground
    // zero 68 degrees north of its middle, near the limb, where the cloud is seen from some 10 degrees above its
    // horizon. Aimed at the middle of the globe, that would stand the cloud under the top bar; aimed most of the way
    // to ground zero, the globe sinks to the lower half of the screen and the cloud rises from near the middle.
    launcher.warheadViewScale = 1.2f;
    launcher.warheadViewTilt = 68;
    launcher.warheadViewAim = 0.8f;
    launcher.framing = Built<FramingSwitcher>();
    launcher.slideLerp = scene.canvas->Find<SlideLerp>("Menu");

    setup.meteorSpawn = [launcher = Ref(&launcher)](float radiusKm) {
        launcher->SetMeteorRadiusKm(radiusKm);
        launcher->BeginMeteorExperiment();
    };
    setup.nukeSpawn = [launcher = Ref(&launcher)](float yield) {
        launcher->SetNukeYieldKt(yield);
        launcher->BeginNukeExperiment();
    };
    return launcher;
}

ImpactFXSpawner& AddPipeline(MainScene& scene, ImpactDeformer& deformer, MeteorSpawnController& launcher) {
    auto& pipeline = World::Create("ImpactFX").Add<ImpactFXSpawner>();
    pipeline.planet = scene.surface;
    pipeline.impactDeformer = deformer;
    pipeline.sim = Built<SimulationManager>();
    pipeline.sim->impactFX = pipeline;
    pipeline.MenuBtn = {scene.canvas->At("EarthFuncionMenu"), scene.canvas->At("MarsFuncionMenu")};
    pipeline.spawnController = launcher;
    pipeline.population = Built<PopulationSimulatorConfigDriven>();
    return pipeline;
}

EarthquakeSpawnController& AddEarthquakeLauncher(MainScene& scene, UIDefaultsBinder& panel,
                                                 DisasterSelectionManager& selection) {
    auto& launcher = World::Create("EarthquakeSpawner").Add<EarthquakeSpawnController>();
    launcher.mainCam = scene.camera->Get<Camera>();
    launcher.planetRoot = scene.earth;
    launcher.targetPlanet = Built<QorPlanet>();
    launcher.impactCalc = Built<GeoImpactCalculator>();
    launcher.population = Built<PopulationSimulatorConfigDriven>();
    launcher.uiBinder = panel;
    launcher.earthLayerMask = Layers::Mask(scene.surface->layer);
    launcher.epicenterMarkerPrefab = templates::TargetMarker({1.3f, 0.36f, 0.005f});
    launcher.ShopPanel = scene.canvas->Find("ShopPanel");

    selection.entries.push_back({DisasterType::Earthquake, launcher});
    panel.disasters.earthquakeSpawner = [selection = Ref(&selection)] {
        selection->RequestSelection(DisasterType::Earthquake);
    };
    return launcher;
}

} // namespace

void BuildImpacts(MainScene& scene) {
    auto& panel = Built<UIDefaultsBinder>();
    auto& selection = World::Create("DisasterSelectionManager").Add<DisasterSelectionManager>();
    auto& deformer = scene.surface->Add<ImpactDeformer>();
    AddTapTool(deformer);

    MeteorSpawnController& meteors = AddMeteorLauncher(scene, panel.disasters);
    ImpactFXSpawner& pipeline = AddPipeline(scene, deformer, meteors);
    EarthquakeSpawnController& quakes = AddEarthquakeLauncher(scene, panel, selection);
    BuildImpactPages(scene, meteors, pipeline);
    BuildEarthquakePages(scene, quakes);
    BuildImpactMarks(scene, pipeline, quakes);
    BuildNuclearWar(scene, pipeline);
    meteors.lavaPainters = pipeline.lavaPainters;

    Label& line = widgets::AddHint(*scene.canvas, "PickHint");
    line.node().Add<LocalizedText>().key = "PICK_HINT";
    widgets::KeepReadable(line);
    Node& hint = line.node();
    meteors.node().Add<PickHint>().Watch(meteors.Pick(), hint);
    quakes.node().Add<PickHint>().Watch(quakes.Pick(), hint);
}

} // namespace pelmora
