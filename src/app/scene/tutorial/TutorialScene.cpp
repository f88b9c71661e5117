#include "app/scene/tutorial/TutorialScene.h"

#include "app/scene/tutorial/TutorialGuide.h"
#include "app/ui/Widgets.h"
#include "impacts/launch/MeteorSpawnController.h"
#include "shell/hud/UIManager.h"
#include "shell/tutorial/TutorialOverlayRaycastFilter.h"

namespace pelmora {
namespace {

using namespace widgets;
using enum TutorialStep::Progress;

TutorialOverlayHoleController& AddOverlay(Node& root, TutorialGuide& guide) {
    Image& veil = AddBox(root, "Overlay", Placement::Fill(), theme::scrim.WithAlpha(0.6f), 0);
    veil.takesPresses = true;
    veil.material = Material::Transparent("tutorial_overlay", Blend::Alpha);
    auto& hole = veil.node().Add<TutorialOverlayHoleController>();
    veil.node().Add<TutorialOverlayRaycastFilter>().holeController = hole;
    hole.defaultSoftness = 0.04f; // Presses pass through the soft edge too, and neighbours stand close.
    hole.pointerOffset = {56, -56};

    guide.ring = AddBox(root, "Ring", {}, theme::accent.WithAlpha(0), theme::corner + 6);
    guide.ring->borderWidth = 4;
    hole.pointer = RectOf(AddRect(root, "Pointer", Placement::At(anchor::center, {}, {96, 96})));
    Node& hand = AddRect(hole.pointer->node(), "Hand");
    AddIcon(hand, "Shadow", Placement::Fill(3, 4, -3, -4), "touch_app", theme::ink.WithAlpha(0.8f));
    AddIcon(hand, "Icon", Placement::Fill(), "touch_app", theme::text);
    guide.hand = RectOf(hand);
    return hole;
}

void AddCard(Node& root, TutorialGuide& guide, TutorialManager& tutorial) {
    // Wholly opaque: it often stands over the menu's rows, and the little that a popup lets through, blended in linear
    // light, would show their bright names through its text.
    Image& card =
        AddBox(root, "Card", Placement::At(anchor::center, {}, {theme::menuWidth, 0}), theme::popup.WithAlpha(1));
    card.borderWidth = 2;
    card.borderColor = theme::accent.WithAlpha(0.6f);
    StackChildren(card.node(), {32, theme::inset, 32, 28}, 8);
    guide.card = RectOf(card.node());
    guide.counter = AddLabel(card.node(), "Counter", {}, theme::Paragraph(22, Align::Start, Font::Bold), theme::accent);
    tutorial.descriptionText = AddCaption(card.node(), "Description", {}, theme::Paragraph(30), "TUTORIAL_MENU");
    tutorial.descriptionLocalizer = tutorial.descriptionText->node().Get<LocalizedText>();
}

TutorialStep Press(Node& button, std::string key, float holeRadius) {
    // A target is brought in front of its siblings, so it is a child of the button and not the button itself.
    Node& spot = AddRect(button, "Spotlight");
    spot.Add<LayoutElement>().Edit().ignored = true;
    return {.localizationKey = std::move(key),
            .target = RectOf(spot),
            .targetButton = button.Get<Button>(),
            .waitForClickOnTarget = true,
            .holeRadiusOverride = holeRadius};
}

std::vector<TutorialStep> Steps(Node& canvas, UiRect& globe) {
    constexpr float globeHole = 0.38f;
    const Node& disasters = canvas.At("Menu/MenuScroll/Viewport/DisasterContent");
    const Node& popup = canvas.At("MeteorPanel");
    const Node& badge = canvas.At("TopBar/RedDot");
    const auto& launcher = Built<MeteorSpawnController>();

    TutorialStep enlarge = Press(disasters.At("1.MeteoriteBtn/x10"), "TUTORIAL_SIZE", 0.18f);
    TutorialStep arm = Press(disasters.At("1.MeteoriteAttackBtn"), "TUTORIAL_LAUNCH", 0.22f);
    enlarge.progress = arm.progress = [&launcher] { return launcher.Pick().IsArmed() ? Done : Waiting; };

    TutorialStep aim{.localizationKey = "TUTORIAL_AIM", .target = globe, .holeRadiusOverride = globeHole};
    aim.progress = [&] { return popup.IsActive() ? Done : launcher.Pick().IsArmed() ? Waiting : Impossible; };

    // From here on there is something to see, so nothing is dimmed.
    TutorialStep confirm = Press(popup.At("YesBtn"), "TUTORIAL_CONFIRM", 0.2f);
    confirm.delayBeforeNextStep = 0.1f; // A delay closes the hole.
    TutorialStep watch{.localizationKey = "TUTORIAL_WATCH", .delayBeforeNextStep = 20};
    // The popup stays when the wallet refuses.
    watch.progress = [&] { return popup.IsActive() ? Impossible : badge.IsActive() ? Done : Waiting; };
    TutorialStep dropDown = Press(canvas.At("TopBar/TopBarMenu/MenuButton"), "TUTORIAL_DROPDOWN", 0.07f);
    TutorialStep report = Press(*World::FindNode("DeathReportBtn", Inactive::Include), "TUTORIAL_REPORT", 0.055f);
    TutorialStep farewell{
        .localizationKey = "TUTORIAL_DONE", .target = globe, .holeRadiusOverride = globeHole, .delayBeforeNextStep = 6};
    for (TutorialStep* step : {&confirm, &watch, &dropDown, &report, &farewell}) step->dimBackground = false;

    return {Press(canvas.At("EarthFuncionMenu"), "TUTORIAL_MENU", 0.1f),
            Press(canvas.At("Menu/Tabs/Disaster"), "TUTORIAL_TAB", 0.065f),
            Press(disasters.At("1.Meteorite"), "TUTORIAL_METEOR", 0.22f),
            enlarge,
            arm,
            aim,
            confirm,
            watch,
            dropDown,
            report,
            farewell};
}

} // namespace

void BuildTutorial(MainScene& scene) {
    Node& canvas = *scene.canvas;
    Node& root = AddRect(canvas, "Tutorial");
    Lift(root, order::tutorial);
    root.SetActive(false);

    auto& tutorial = canvas.Add<TutorialManager>();
    auto& guide = root.Add<TutorialGuide>();
    guide.tutorial = tutorial;
    guide.earth = scene.earth;
    guide.globe = RectOf(AddRect(root, "Globe", {}));
    guide.menu = RectOf(canvas.At("Menu"));
    tutorial.tutorialRootPanel = root;
    tutorial.overlayHole = AddOverlay(root, guide);
    tutorial.dailyLoginRewardPanel = canvas.At("AttendancePanel");
    AddCard(root, guide, tutorial);

    // Narrow enough to clear the report window and the popups on a 4:3 screen.
    const Placement corner = Placement::At(anchor::bottomLeft, {theme::margin, theme::margin}, {120, theme::touch});
    Button& skip = AddTextButton(root, "SkipBtn", corner, "TUTORIAL_SKIP");
    skip.onClick.Bind(&tutorial, &TutorialManager::OnClickSkip);
    tutorial.skipButton = skip.node();

    // The drop-down's button exists only once the HUD has installed it.
    Built<UIManager>().OnInstall.Bind(
        &tutorial, [&tutorial, &guide](Node& canvasRoot) { tutorial.steps = Steps(canvasRoot, *guide.globe); });
}

} // namespace pelmora
