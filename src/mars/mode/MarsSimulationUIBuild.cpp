/*
 * Builds the Mars menu out of the Earth's own rows, panels and buttons, spread over several
 * frames. The pages come first, one for each of the side menu's first four tabs, then the popups
 * and the hint. While building, a changing text is only registered with Show, and it appears at
 * the next Refresh. The experiments' sliders and buttons call back into the controller, which
 * alone changes the climate or starts an impact.
 */
#include "engine/scene/World.h"
#include "mars/mode/MarsSimulationController.h"
#include "mars/mode/MarsSimulationUI.h"
#include "shell/menu/SubMenuController.h"
#include "shell/menu/TabMenuController.h"

namespace pelmora {
namespace {

using Mars = MarsClimateModel;
using Sound = MarsMenuKit::Sound;

Placement Between(Vector2 anchorMin, Vector2 anchorMax) {
    // With no size of its own the rectangle spans just its anchors: from {0.25, 0.18} to {0.75,
    // 0.82} it covers half the parent's width and 64% of its height.
    return {.anchorMin = anchorMin, .anchorMax = anchorMax, .size = {}};
}

Label& LabelAt(const Node& parent, std::string_view path) {
    return *Ref(parent.At(path).Get<Label>());
}

Button& ButtonAt(const Node& parent, std::string_view path) {
    return *Ref(parent.At(path).Get<Button>());
}

} // namespace

Routine MarsSimulationUI::InitializeSteps(MarsSimulationController& controller, Node& root) {
    owner = controller;
    canvas = root;
    kit = node().Add<MarsMenuKit>();
    kit->Initialize(root);
    // Creates the nodes that the builders below fill.
    BuildPages();
    // In the order of the tabs: the builder at index 2 fills the page that the third tab opens.
    constexpr std::array builders{&MarsSimulationUI::BuildOverview, &MarsSimulationUI::BuildClimate,
                                  &MarsSimulationUI::BuildImpacts, &MarsSimulationUI::BuildTools};
    for (std::size_t i = 0; i < builders.size(); ++i) {
        (this->*builders[i])(*marsContents[i]);
        // Lets a frame pass after each page, so that the loading indicator keeps moving.
        co_await Wait::NextFrame();
    }
    // Before the other two, which copy colours from this popup.
    BuildConfirmation();
    BuildResult();
    BuildHint();
    // Any way of closing the menu through this button also ends a selection. BeginSelection
    // therefore closes it before arming the pick.
    ButtonAt(*canvas, "Menu/CloseBtn").onClick.Add(this, [this] { owner->CancelSelection(); });
    kit->Texts().Changed.Add(this, &MarsSimulationUI::RefreshCaptions);
    // Fills in everything registered so far, after the last part is in place.
    RefreshCaptions();
}

void MarsSimulationUI::BuildPages() {
    tabs = World::Find<TabMenuController>();
    menuTitle = BorrowedLabel::Of(canvas->At("Menu/Title"));
    resetDescription = BorrowedLabel::Of(canvas->At("ResetPanel/Description"));
    titleIcon = canvas->Find<Image>("Menu/Title/Image");
    // Kept from before the first visit, as SetMarsTabs replaces the sprite and needs this one to
    // restore it.
    earthIcon = titleIcon->sprite;
    for (std::size_t i = 0; i < marsContents.size(); ++i) {
        // Checked access: a side menu with fewer than four tabs fails here instead of reading past
        // the end.
        const TabMenuController::Tab& tab = tabs->tabs.at(i);
        earthContents[i] = tab.content;
        marsContents[i] = kit->Content("Mars" + tab.name);
        // Turning to another page abandons the target.
        tab.button->onClick.Add(this, [this] { owner->CancelSelection(); });
    }
}

void MarsSimulationUI::Show(Label& label, std::function<std::string()> text) {
    // The closure holds its own reference and text source, as it runs long after the builder has
    // returned.
    refreshValues.emplace_back([label = Ref(label), text = std::move(text)] { SetText(label, text()); });
}

Button& MarsSimulationUI::AddRow(Node& page, std::string_view key, std::string_view unit,
                                 std::function<std::string()> value) {
    Button& row = kit->Row(page, key, unit, false);
    Show(LabelAt(row.node(), "NumberFrame/Text"), std::move(value));
    return row;
}

MarsSimulationUI::Experiment MarsSimulationUI::MakeExperiment(Node& page, std::string_view key, std::string_view unit,
                                                              std::string_view descriptionKey,
                                                              MarsMenuKit::Action launch) {
    Button& row = kit->Row(page, key, unit, true);
    const std::string name = row.node().name;
    Node& settings = MarsMenuKit::Group(page, name + " Settings", {.spacing = 18});
    kit->Text(settings, descriptionKey, 125);
    // The step is worked out when the slider is moved, not now. StepOf recognises the impact
    // slider by its address, which BuildImpacts stores only after this method returns.
    Slider& slider = kit->SliderRow(settings, name + " Slider", [this](const Slider& moved) { return StepOf(moved); });
    // Without an action there is no button, and the row is registered with a null one.
    Node* execute = launch ? &kit->ExecuteButton(page, std::move(launch)).node() : nullptr;

    // The Earth's submenu controller gets the row, its button and its panel, so Mars rows join the
    // same folding as the Earth's.
    Ref(World::Find<SubMenuController>())
        ->RegisterItem({.name = "Mars " + name, .button = row, .attackBtn = execute, .targetPanel = settings});
    kit->OnClick(row, [this] { owner->CancelSelection(); });
    // Shows the slider's value and not the model's, so it follows the slider even where nothing is
    // applied until Execute.
    Show(LabelAt(row.node(), "NumberFrame/Text"),
         [slider = Ref(slider)] { return FormatNumber(slider->Value(), "0.00"); });
    return {row, settings, slider};
}

Slider& MarsSimulationUI::MakeClimateExperiment(Node& page, std::string_view key, std::string_view unit,
                                                std::string_view descriptionKey, double most,
                                                bool (MarsSimulationController::*apply)(float)) {
    Slider& slider = MakeExperiment(page, key, unit, descriptionKey).slider;
    slider.SetRange(0, static_cast<float>(most));
    // The range and the zero are set before the handler is attached, so building the page leaves
    // the climate alone.
    slider.SetValueWithoutNotify(0);
    // The result is dropped: off Mars the controller refuses the value, and there is nothing to
    // report.
    slider.onValueChanged.Add(this, [this, apply](float value) { (*owner.*apply)(value); });
    return slider;
}

void MarsSimulationUI::BuildOverview(Node& page) {
    // Copies the number and the pattern's pointer into the closure, which outlives this method.
    // The patterns are literals, so the pointer stays valid.
    const auto fixed = [](double value, const char* pattern) { return [=] { return FormatNumber(value, pattern); }; };
    kit->Text(page, "MARS_LAB", 110, 28);
    AddRow(page, "MARS_MEAN_RADIUS", "km", fixed(Mars::RadiusKm, "N1"));
    AddRow(page, "MARS_GRAVITY", "m/s²", fixed(Mars::Gravity, "0.00"));
    AddRow(page, "MARS_MEAN_TEMPERATURE", "°C", [this] { return Celsius(); });
    AddRow(page, "MARS_PRESSURE", "hPa", [this] { return Hectopascals(); });
    AddRow(page, "MARS_ATMOSPHERIC_CO2", "%", [this] { return FormatNumber(Model().CO2Percent(), "0.0"); });
    // From days to hours: a length of 1.5 days would read 36.00.
    AddRow(page, "MARS_SOL", "h", fixed(Mars::SolDays * 24, "0.00"));
    AddRow(page, "MARS_YEAR", "d", fixed(Mars::YearDays, "0.00"));
    kit->Text(page, "MARS_WATER_INFO", 165);
}

void MarsSimulationUI::BuildClimate(Node& page) {
    kit->Text(page, "MARS_CLIMATE_INFO", 100);
    AddRow(page, "MARS_CURRENT_TEMPERATURE", "°C", [this] { return Celsius(); });
    AddRow(page, "MARS_CURRENT_PRESSURE", "hPa", [this] { return Hectopascals(); });
    // Both sliders are kept so that ResetControls can bring them back to zero.
    heatSlider = MakeClimateExperiment(page, "MARS_HEATING", "W/m²", "MARS_HEATING_INFO", Mars::MaximumHeatingWattsM2,
                                       &MarsSimulationController::ApplyHeating);
    // The most that can be added equals the baseline pressure.
    gasSlider = MakeClimateExperiment(page, "MARS_EXTERNAL_CO2", "hPa", "MARS_EXTERNAL_CO2_INFO",
                                      Mars::BaselinePressureHpa, &MarsSimulationController::ApplyAtmosphere);
    // As high as its three lines, so that the page ends where they do.
    Label& status = kit->Text(page, "", 0);
    status.node().name = "Status";
    Show(status, [this] { return ClimateStatus(); });
}

void MarsSimulationUI::BuildImpacts(Node& page) {
    kit->Text(page, "MARS_POLAR_INFO", 120, 28);
    // Execute only starts the aiming. The payment waits for the popup's own button.
    const Experiment impact =
        MakeExperiment(page, "MARS_POLAR_IMPACT", "km", "MARS_IMPACT_INFO", [this] { owner->BeginSelection(); });
    impactSlider = impact.slider;

    Node& types =
        MarsMenuKit::Group(impact.settings, "Impact type", {.axis = StackSettings::Axis::Horizontal, .spacing = 18});
    MarsMenuKit::Size(types, 85);
    // The description and the slider are already in the group, so the buttons have to be moved
    // above them.
    types.SetSiblingIndex(0);
    kit->ActionButton(types, "MARS_METEOR", [this] { SetImpactType(true); });
    kit->ActionButton(types, "MARS_NUCLEAR", [this] { SetImpactType(false); });
    Show(kit->Text(impact.settings, "", 65),
         [this] { return L(meteor ? "MARS_SELECTED_METEOR" : "MARS_SELECTED_NUCLEAR"); });
    // The row was made with a fixed "km", which would be wrong for a yield, so the unit is
    // rewritten at each refresh.
    Show(LabelAt(impact.row.node(), "KgText"), [this] { return meteor ? "km" : "Mt"; });

    // One line until the first impact, and then as many as it tells.
    Label& report = kit->Text(page, "", 0);
    report.node().name = "Report";
    Show(report, [this] { return ReportText(); });
    kit->Text(page, "MARS_CO2_LIMIT", 0);
    // Last, because it needs the slider stored above and its refresh fills the texts registered so
    // far.
    SetImpactType(true);
}

void MarsSimulationUI::BuildTools(Node& page) {
    const auto askToReset = [this] {
        // Searched at each press and among inactive nodes too, as the Earth's button may be hidden
        // at the time. If there is none, the press does nothing.
        const auto buttons = canvas->GetAllInChildren<Button>(Inactive::Include);
        const auto reset = std::ranges::find_if(buttons, [](const Button* b) { return b->node().name == "ResetBtn"; });
        if (reset != buttons.end()) (*reset)->onClick();
    };
    // Both buttons go on to press one of the Earth's, which sounds.
    kit->Text(page, "MARS_RESET_INFO", 120);
    kit->ActionButton(page, "MARS_RESET", askToReset, Sound::None);
    // Takes the same path as the Earth's selector: it leaves Mars, then runs the handlers that
    // button had at first.
    kit->ActionButton(
        page, "MARS_RETURN_EARTH", [this] { owner->ReturnToEarthMenu(); }, Sound::None);
    kit->Text(page, "MARS_SOURCES", 180);
}

void MarsSimulationUI::BuildConfirmation() {
    popup = kit->Clone(canvas->At("EarthquakePanel"), *canvas, "MarsConfirmPanel");
    // At the side: the hint has the bottom of the screen, and the planet stays free for another tap.
    RectOf(*popup).Place(Placement::At({0, 0.5f}, {16, 0}, {496, RectOf(*popup).GetPlacement().size.y}));
    Label& title = LabelAt(*popup, "Location");
    kit->Caption(title, "MARS_POLAR_IMPACT");
    confirmationLocation = LabelAt(*popup, "LocationText");
    confirmationBody = LabelAt(*popup, "Description");
    // Text may shrink to 18 but not grow past its design or 36: a label designed at 48 stops at
    // 36, one at 24 stays at 24.
    for (Label* label : {&title, confirmationLocation.Get(), confirmationBody.Get()})
        MarsMenuKit::AutoSize(*label, 18, std::min(label->Style().size, 36.0f));
    kit->Recaption(popup->At("YesBtn"), "MARS_EXECUTE");
    kit->Recaption(popup->At("NoBtn"), "MARS_CANCEL");
    kit->OnClick(ButtonAt(*popup, "YesBtn"), [this] { owner->ConfirmImpact(); });
    // Cancelling goes through the controller, which ends the pick and hides the hint along with
    // the popup.
    kit->OnClick(ButtonAt(*popup, "NoBtn"), [this] { owner->CancelSelection(); });
}

void MarsSimulationUI::BuildResult() {
    resultPopup = kit->Clone(canvas->At("EarthquakePanel"), *canvas, "MarsResultPanel");
    // Only the panel's frame is wanted. The children are switched off first, so that they are out
    // of the layout whenever their removal takes effect.
    for (Node* child : resultPopup->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    RectOf(*resultPopup).Place(Between({0.25f, 0.18f}, {0.75f, 0.82f}));
    MarsMenuKit::Layout(*resultPopup, 38, 20, 30);
    Label& title = kit->Text(*resultPopup, "MARS_RESULT", 55, 32);
    title.node().name = "Title";
    title.color = LabelAt(*popup, "Location").color;
    title.SetStyle({.size = 32, .font = Font::Bold});
    resultBody = kit->Text(*resultPopup, "", 270);
    // The body takes the spare height, which keeps the button at the bottom for short reports too.
    resultBody->node().Get<LayoutElement>()->Edit().flexible.y = 1;
    MarsMenuKit::AutoSize(*resultBody, 18, 26);
    Node& actions = MarsMenuKit::Group(*resultPopup, "Actions", {.spacing = 18});
    MarsMenuKit::Size(actions, 85);
    // Only hides the popup. The same report stays on the impacts page.
    kit->ActionButton(actions, "MARS_OK", [this] { resultPopup->SetActive(false); });
}

void MarsSimulationUI::BuildHint() {
    hintRoot = MarsMenuKit::Group(*canvas, "Mars location guidance", {.spacing = 10, .vertical = Align::End});
    hintRoot->SetActive(false);
    RectOf(*hintRoot).Place(Between({0.25f, 0.03f}, {0.75f, 0.17f}));
    // White words would be lost over a polar cap.
    Node& backing = AddRect(*hintRoot, "Backing", Placement::Fill(-16, -16, -16, -16));
    // Otherwise the layout would stack it above the text as one more row.
    backing.Add<LayoutElement>().Edit().ignored = true;
    auto& plate = backing.Add<Image>();
    plate.color = popup->Get<Image>()->color.WithAlpha(0.8f);
    plate.cornerRadius = popup->Get<Image>()->cornerRadius;
    // A tap on the plate goes through to what lies behind, so it doesn't block the aiming.
    plate.takesPresses = false;
    hint = kit->Text(*hintRoot, "", 60);
    TextStyle centred = hint->Style();
    centred.horizontal = centred.vertical = Align::Center;
    hint->SetStyle(centred);
    // With the menu closed and no target chosen yet, this is the way out by touch.
    kit->ActionButton(*hintRoot, "MARS_CANCEL_TARGETING", [this] { owner->CancelSelection(); });
}

} // namespace pelmora
