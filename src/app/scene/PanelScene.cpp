/*
 * Hangs one UIDefaultsBinder on the canvas, gives it the planet, the configuration and its tuning,
 * and then lets the tab, disaster and pass builders attach their widgets to it. The limits are set
 * before the tabs are built, because the core temperature row prints coreTempMinK as it is made.
 * The simulation, the ice and water controllers and the two planet menus are looked up here, not
 * created, so they must already stand.
 */
#include "app/scene/PanelScene.h"

#include "app/ui/Popups.h"
#include "core/environment/GameConfig.h"
#include "core/environment/SimulationManager.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "core/planet/QorPlanet.h"
#include "core/water/PlanetIceController.h"
#include "core/water/PlanetWaterClimateColorAdapter.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {
namespace {

using namespace widgets;

// Makes the countdown badge, hidden at first, and the purchase dialog, and stores their parts in
// the pass. The shop panel is looked up by name, so it has to be on the canvas before this runs.
void BuildExtremePass(Node& canvas, ExtremePass& pass) {
    // In the drop-down's column, which no panel covers.
    Node& timer =
        AddPanel(canvas, "ExtremeTimer", Placement::At(anchor::bottomLeft, {theme::margin, theme::margin}, {112, 136}));
    timer.Get<Image>()->borderColor = theme::coin.WithAlpha(0.6f);
    timer.Get<Image>()->takesPresses = false;
    timer.SetActive(false);
    AddIcon(timer, "Icon", Placement::At(anchor::top, {0, -12}, {40, 40}), "timer", theme::coin);
    AddCaption(timer, "Caption", BottomStrip(28, 8, 4, 4), theme::Line(19, Align::Center), "EXTREME_TIMER",
               theme::muted);
    pass.timer = timer;
    pass.extremePassStatusLabel =
        AddLabel(timer, "Text", BottomStrip(44, 36, 4, 4), theme::Line(32, Align::Center, Font::Bold), theme::coin);

    Node& dialog = AddDialog(canvas, "ExtremePanel", "EXTREME_TITLE");
    AddCaption(dialog, "Description", {}, theme::Paragraph(28), "EXTREME_QUESTION", theme::muted);
    const Answers answers = AddAnswers(dialog, "EXTREME_BUY", ExtremePass::cost);
    pass.ShopPanel = canvas.At("ShopPanel");
    pass.extremePopupPanel = dialog;
    pass.extremePopupYesButton = answers.yes;
    pass.extremePopupNoButton = answers.no;
}

} // namespace

void BuildParameterPanel(MainScene& scene) {
    auto& panel = AddRect(*scene.canvas, "UIDefaultsBinder ").Add<UIDefaultsBinder>();
    panel.config = Built<GameConfig>();
    panel.qorPlanet = scene.surface->Get<QorPlanet>();
    panel.planetSpin = scene.earth->Get<PlanetSpinBySimDay>();
    panel.radiusTween.planetRoot = scene.earth; // The shells are its children, and grow with it.
    panel.uiResponseYears = 0.02f; // Quicker than the climate, so that the figures keep up with a disaster.
    panel.coreTempMinK = 1; // No multiplier could lift a core of 0 K.
    panel.disasters.tsunamiScalePerMagnitude = 7; // World units, on a planet of radius 1000.

    Built<SimulationManager>().MenuBtn = {scene.canvas->At("EarthFuncionMenu"), scene.canvas->At("MarsFuncionMenu")};
    // Ice and water colour both ask the panel through this one function, so they follow the
    // temperature that the player reads there.
    const DisplayedTemperature shown = [panel = Ref(&panel)] { return panel->CurrentSurfaceTempK(); };
    Built<PlanetIceController>().uiBinder = shown;
    Built<PlanetWaterClimateColorAdapter>().uiBinder = shown;

    BuildParameterTabs(scene, panel);
    BuildDisasterTab(scene, panel);
    BuildExtremePass(*scene.canvas, panel.pass);
}

} // namespace pelmora
