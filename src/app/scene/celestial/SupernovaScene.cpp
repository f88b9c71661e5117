#include "app/scene/celestial/SupernovaScene.h"

#include "app/ui/MenuWidgets.h"
#include "app/ui/ReportWidgets.h"
#include "celestial/supernova/SupernovaDistanceUIController.h"
#include "core/environment/SimulationManager.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/space/Nebula.h"

namespace pelmora {
namespace {

using namespace widgets;

/// Far behind the Earth in the opening view, clear of it to the upper right, in the open sky above the planet
/// buttons. From there the nearest star's remnant fills a third of the sky, and the farthest is a bright point.
constexpr float nebulaDistance = 60000;
const Vector3 nebulaDirection{0.46f, -0.27f, 1};

void AddEntry(MainScene& scene, SupernovaDistanceUIController& supernova) {
    Node& page = MenuPage(scene, MenuTab::Space);
    const ValueEntry entry =
        AddValueEntry(page, {"3.Supernova", "flare", "SN_ENTRY", "ly"}, "SN_ENTRY_NOTE", supernova.distanceButtons);
    Button& launch = AddAttackButton(page, "3.SupernovaAttackBtn", "SN_ENTRY_GO", SupernovaDistanceUIController::cost);
    AddFolding(entry.row.button, &entry.multipliers, &entry.settings.node, &launch.node());
    entry.settings.figure.SetText(RangeText({supernova.minLy, supernova.maxLy}, ""));
    supernova.distanceSlider = entry.settings.slider;
    supernova.valueText = entry.row.value;
    supernova.btnExecute = launch;
}

void AddReport(MainScene& scene, SupernovaDistanceUIController& supernova) {
    Node& page = AddReportPage(scene, "SupernovaContent", "SN_REPORT_TITLE");
    supernova.supernovaPanel = page;
    supernova.yearLightText = AddReportFigure(page, "yearLightText", "SN_REPORT_DISTANCE");
    AddReportDivider(page);
    AddReportHeading(page, "Verdict", "SN_REPORT_VERDICT");
    supernova.overviewText = AddReportText(page, "overviewText");
}

} // namespace

void BuildSupernova(MainScene& scene) {
    Node& sky = World::Create("Nebula");
    sky.SetPosition(nebulaDirection.Normalized() * nebulaDistance);
    auto& nebula = sky.Add<Nebula>();
    nebula.seed = 3;

    Node& node = World::Create("Supernova");
    node.SetActive(false); // It wakes once its controls are in place.
    auto& supernova = node.Add<SupernovaDistanceUIController>();
    supernova.nebulaRoot = sky;
    supernova.nebula = nebula;
    supernova.simulationManager = Built<SimulationManager>();
    supernova.populationSim = Built<PopulationSimulatorConfigDriven>();
    supernova.ShopPanel = scene.canvas->Find("ShopPanel");
    AddEntry(scene, supernova);
    AddReport(scene, supernova);
    node.SetActive(true);
}

} // namespace pelmora
