/*
 * Lays out the bar along the top of the canvas: time controls, population, coins, settings and the
 * buttons of the drop-down. The clock and the population model are looked up and handed their
 * labels, so both must be built first. Slider and clock are tied both ways: a drag sets the clock,
 * while a step button changes the clock and then moves the slider silently. The settings and reset
 * dialogs find their buttons by path, so the node names here are part of that agreement.
 */
#include "app/scene/CanvasScene.h"
#include "app/ui/Widgets.h"
#include "core/clock/SimTimeController.h"
#include "core/population/PopulationSimulatorConfigDriven.h"

namespace pelmora {
namespace {

using namespace widgets;

constexpr float height = theme::topBarHeight;
constexpr float pausedPosition = -0.12f; ///< The slider's 0..1 is the clock's range of speeds; below that it pauses.

// Turns a speed into a place on the slider, with each tenfold step a third of the way: 0.1 gives
// 0, 1 gives a third, and 100 gives 1. Zero and below have no logarithm and go to the paused end.
float SliderPosition(float speed) {
    return speed <= 0 ? pausedPosition : (std::log10(speed) + 1) / 3;
}

// The date, the slider, its two step buttons and the speed share one panel, which is only a
// backdrop: they are placed from the bar's left edge and are not its children.
void AddTimeControls(Node& bar) {
    auto& clock = Built<SimTimeController>();
    AddPanel(bar, "TimePanel", Placement::At(anchor::left, {}, {688, height}));
    Slider& slider = AddSlider(bar, "Slider", Placement::At(anchor::left, {284, 0}, {208, height}));
    slider.SetRange(pausedPosition, 1);
    // Shows the clock's present speed without calling the handler, so that building the bar does
    // not set the clock.
    slider.SetValueWithoutNotify(SliderPosition(clock.simSpeed));
    slider.onValueChanged.Bind(&clock, [&clock](float position) {
        // The pause takes the outer half of the stretch below 0, so the finger need not reach the
        // very end: at -0.1 the clock stops, while -0.03 still goes to the logarithmic scale.
        position < pausedPosition / 2 ? clock.SetSpeed(0, false) : clock.OnSpeedSliderLog(position);
    });

    // The drop-down's button hangs from the date's bottom left corner.
    clock.dateText = AddLabel(slider.node(), "DayText", Placement::At(anchor::left, {-284, 0}, {216, height}),
                              theme::Line(32, Align::Center, Font::Bold));
    clock.speedText = AddLabel(bar, "SpeedText", Placement::At(anchor::left, {564, 0}, {108, height}),
                               theme::Line(28, Align::Center, Font::Bold), theme::accent);

    // Makes a button that steps the clock's speed. The click handler copies `step`, a parameter
    // that is gone by the time of a click, while the clock and the slider are held by reference.
    const auto addStep = [&](const char* name, const char* icon, float x, void (SimTimeController::*step)()) {
        Button& button =
            AddIconButton(bar, name, Placement::At(anchor::left, {x, 0}, {theme::touch, height}), icon, Tone::Bare);
        button.onClick.Bind(&slider, [&clock, &slider, step] {
            (clock.*step)();
            // Only the knob moves. With a notification, the slider would set the clock a second
            // time from its own position.
            slider.SetValueWithoutNotify(SliderPosition(clock.simSpeed));
        });
    };
    addStep("SlowerBtn", "remove", 208, &SimTimeController::DecreaseSpeed);
    addStep("FasterBtn", "add", 488, &SimTimeController::IncreaseSpeed);
}

// Only places the labels; the population model receives them and has the figures to write.
void AddPopulation(Node& bar) {
    auto& population = Built<PopulationSimulatorConfigDriven>();
    Node& panel = AddPanel(bar, "Status_Population", Placement::At(anchor::left, {704, 0}, {352, height}));
    AddIcon(panel, "Icon", Placement::At(anchor::left, {20, 0}, {44, 44}), "groups");
    population.populationText =
        AddLabel(panel, "populationText", TopStrip(44, 8, 76, 20), theme::Line(32, Align::End, Font::Bold));
    population.deltaPerYearText =
        AddLabel(panel, "deltaPerYearText", BottomStrip(30, 8, 76, 20), theme::Line(21, Align::End), theme::muted);
}

void AddCoinsAndSettings(Node& bar) {
    Node& panel = AddPanel(bar, "CoinPanel", Placement::At(anchor::right, {-height - theme::margin, 0}, {208, height}));
    AddIcon(panel, "Icon", Placement::At(anchor::left, {20, 0}, {40, 40}), "monetization_on", theme::coin);
    // Placed on the bar and not in the panel, so it repeats the panel's offset and adds 20 to stay
    // inside its right edge.
    AddLabel(bar, "coinText", Placement::At(anchor::right, {-height - theme::margin - 20, 0}, {120, height}),
             theme::Line(32, Align::End, Font::Bold), theme::coin);
    Node& settings = AddPanel(bar, "SettingsBtn", Placement::At(anchor::right, {}, {height, height}));
    AddIcon(settings, "Icon", Placement::At(anchor::center, {}, {44, 44}), "settings", theme::text);
    // BuildSettings looks for this button at TopBar/SettingsBtn.
    settings.Add<Button>();
}

/// The drop-down gathers these when the scene starts.
void AddActions(Node& bar) {
    struct Action {
        const char *name, *icon, *key;
    };
    constexpr Action actions[]{{"ResetBtn", "restart_alt", "TOP_RESET"},
                               {"DeathReportBtn", "assessment", "TOP_REPORT"},
                               {"ShareBtn", "share", "TOP_SHARE"},
                               {"RewardBtn", "card_giftcard", "TOP_REWARD"},
                               {"ShopBtn", "storefront", "TOP_SHOP"}};
    Node& menu = AddRect(bar, "MainTopMenu");
    for (const Action& action : actions) {
        // All five start on the same spot, at the menu's centre, and are not spread out here.
        Node& button =
            AddPanel(menu, action.name, Placement::At(anchor::center, {}, {theme::touch, theme::touch}), theme::popup);
        // No handler is bound here. BuildReset, for one, finds its button by the name in the table
        // and adds its own.
        button.Add<Button>();
        AddIcon(button, "Icon", Placement::At(anchor::top, {0, -10}, {38, 38}), action.icon);
        AddCaption(button, "Text", BottomStrip(26, 4, 4, 4), theme::Line(18, Align::Center), action.key);
    }

    // The drop-down's own button is three bare bars, which would be lost against clouds.
    AddPanel(bar, "MenuButtonBack", {anchor::bottomLeft, anchor::bottomLeft, anchor::topLeft, {0, -8}, {112, 80}});

    // On the drop-down's own button, where it shows while that is closed.
    Image& badge = AddBox(bar, "RedDot", Placement::At(anchor::bottomLeft, {80, -36}, {20, 20}), theme::danger, 10);
    // Hidden from the start, so something else has to switch it on.
    badge.node().SetActive(false);
}

} // namespace

void BuildTopBar(MainScene& scene) {
    Node& bar = AddRect(*scene.canvas, "TopBar", TopStrip(height, theme::margin, theme::margin, theme::margin));
    AddTimeControls(bar);
    AddPopulation(bar);
    AddCoinsAndSettings(bar);
    AddActions(bar);
}

} // namespace pelmora
