/*
 * Sets up the nuclear war in two steps: a report page with the component that holds its labels,
 * then the war's controller on a node under the Earth. The controller is wired to the shared
 * population, city, camera and menu objects, and to the impact pipeline that is passed in. The
 * canvas must already hold the menus, the shop and the death panel, because they are looked up by
 * name here.
 */
#include "app/scene/impacts/ImpactsScene.h"
#include "app/templates/Impactors.h"
#include "app/ui/ReportWidgets.h"
#include "core/cities/GeoImpactCalculator.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "impacts/war/NuclearWarController.h"
#include "impacts/war/NuclearWarResultPanel.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/menu/SlideLerp.h"

namespace pelmora {
namespace {

using namespace widgets;

// The component sits on the canvas and holds the page as one of its fields, next to the
// "DeathPanel" node.
void BuildResultPage(MainScene& scene) {
    Node& page = AddReportPage(scene, "NukeWarContent", "NW_REPORT");
    auto& panel = scene.canvas->Add<NuclearWarResultPanel>();
    panel.panelRoot = scene.canvas->At("DeathPanel");
    panel.nuclearWarReportPanel = page;
    panel.missilesValueText = AddReportFigure(page, "missilesValueText", "NW_MISSILES");
    panel.participantsValueText = AddReportFigure(page, "participantsValueText", "NW_PARTICIPANTS");
    panel.totalDeathsValueText = AddReportFigure(page, "totalDeathsValueText", "IMPACT_DEAD", theme::danger);
    panel.survivorsValueText = AddReportFigure(page, "survivorsValueText", "NW_SURVIVORS");
    AddReportDivider(page);
    // The whole list of countries goes into this one label, where the casualty pages have a label
    // for each city.
    panel.countryListText = AddReportText(page, "countryListText");
}

} // namespace

void BuildNuclearWar(MainScene& scene, ImpactFXSpawner& pipeline) {
    BuildResultPage(scene);

    // The war frame: the Earth's centre, turning with it at a scale of 1.
    Node& frame = scene.earth->CreateChild("NuclearWar");
    auto& war = frame.Add<NuclearWarController>();
    war.earthCenter = frame;
    war.earthRadius = MainScene::earthRadius;
    war.populationSim = Built<PopulationSimulatorConfigDriven>();
    war.geoCalc = Built<GeoImpactCalculator>();
    war.framing = Built<FramingSwitcher>();
    war.cameraController = Built<EarthOrCameraRotate>();
    war.slideLerp = scene.canvas->Find<SlideLerp>("Menu");
    war.ShopPanel = scene.canvas->Find("ShopPanel");
    war.MenuBtn = {scene.canvas->At("EarthFuncionMenu"), scene.canvas->At("MarsFuncionMenu")};
    war.nuclearCloudSpawner = pipeline;
    war.nuclearCloudSimulation = Built<SimulationManager>();
    // The link runs both ways: the controller holds the simulation manager, and the manager gets
    // the controller back.
    war.nuclearCloudSimulation->nuclearWarController = war;

    war.missilePrefab = templates::WarMissile();
    war.shockwaveRingPrefab = templates::BlastRing();
    // Launched from the ground and high over it at mid-flight, as a real missile's path, rather than a skimming one.
    war.missileHeightRatio = 0.005f;
    war.missileArcHeightRatio = 0.16f;
    war.shockwaveScale = 1.5f;
}

} // namespace pelmora
