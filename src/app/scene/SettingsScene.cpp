/*
 * Builds the settings dialog row by row, and the dialog that confirms a reset, and wires both to
 * buttons of the top bar. Each row is a caption from AddSetting with a control placed on its
 * right. The controls act on objects that other builders make: the top bar, the planet, the
 * consent controller and the parameter panel must all stand before BuildSettings is called. A
 * reset clears the disasters through the panel's OnResetting, and the scene load follows the
 * panel's own handler.
 */
#include "app/scene/SettingsScene.h"

#include "app/ui/Popups.h"
#include "core/environment/SimulationManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/SettingsAudioUI.h"
#include "shell/hud/OpenURLButton.h"
#include "shell/menu/SimpleToggleView.h"
#include "shell/panel/UIDefaultsBinder.h"
#include "shell/quality/QualityDropdownUI.h"
#include "wallet/ads/Kestrune_Consent_Controller.h"
#include "weather/cyclone/CycloneCloudSystem.h"

namespace pelmora {
namespace {

using namespace widgets;

// Shared by the controls and by the captions, which end 16 short of it: 320 + 16 leaves 336 free
// on the right.
constexpr float controlWidth = 320;
const Placement controlPlace = Placement::At(anchor::right, {}, {controlWidth, theme::touch});

/// An icon and a caption, with room for a control on the right.
Node& AddSetting(Node& dialog, std::string name, std::string icon, std::string key) {
    Node& row = AddRect(dialog, std::move(name));
    FixHeight(row, theme::touch);
    AddIcon(row, "Image", Placement::At(anchor::left, {}, {40, 40}), std::move(icon));
    AddCaption(row, "Text", Placement::Fill(60, 0, controlWidth + 16, 0), theme::Line(28), std::move(key));
    return row;
}

// SettingsAudioUI gets both sliders; only the sound slider has a handler added here, to let its
// volume be heard.
void AddVolumes(Node& dialog) {
    auto& volumes = dialog.Add<SettingsAudioUI>();
    volumes.bgmSlider = AddSlider(AddSetting(dialog, "Music", "music_note", "SETTINGS_MUSIC"), "Slider", controlPlace);
    volumes.sfxSlider = AddSlider(AddSetting(dialog, "Sound", "volume_up", "SETTINGS_SOUND"), "Slider", controlPlace);
    // Ticks under the finger, so that the player hears the volume that they are setting.
    volumes.sfxSlider->onValueChanged.Bind(&volumes, [nextTick = 0.0](float) mutable {
        // A change without a finger down, such as one made by code, stays silent. Ticks are at
        // least 0.08 s apart: after one at 10.00 s a change at 10.05 is dropped and one at 10.09
        // sounds. The time of the next tick lives in the lambda, which is why it is mutable.
        if (Time::realNow < nextTick || !Input::Primary() || !Input::Primary()->IsDown()) return;
        nextTick = Time::realNow + 0.08;
        PlaySound(&AudioManager::PlaySliderMove);
    });
}

void AddQuality(Node& dialog) {
    Image& box = AddBox(AddSetting(dialog, "Quality", "hd", "SETTINGS_QUALITY"), "Dropdown", controlPlace, theme::key);
    box.takesPresses = true;
    Node& node = box.node();
    AddIcon(node, "Icon", Placement::At(anchor::right, {-16, 0}, {40, 40}), "expand_more", theme::muted);
    auto& dropdown = node.Add<Dropdown>();
    dropdown.caption = AddLabel(node, "Text", Placement::Fill(24, 4, 64, 4), theme::Line(28, Align::Start, Font::Bold));
    dropdown.listColor = theme::key;
    dropdown.chosenColor = theme::accent;

    auto& quality = node.Add<QualityDropdownUI>();
    quality.qualityChanger = Built<PlanetQualityChanger>();
    // These are finished texts and not keys, looked up once while the dialog is built.
    quality.optionLabels = {Localize("QUALITY_LOW"), Localize("QUALITY_MEDIUM"), Localize("QUALITY_HIGH"),
                            Localize("QUALITY_ULTRA")};
}

// Draws one state of a switch, a track with its knob at one end. The offset turns with the side:
// on the left x is 0 and the knob moves 6 inwards, on the right x is 1 and 6 - 12 gives -6, again
// inwards. That matches the 6 left above and below a knob of 44 in a track of 56.
Node& AddSwitchLook(Node& button, std::string name, Color color, Vector2 knobSide) {
    Node& track = AddBox(button, std::move(name), Placement::At(anchor::right, {}, {104, 56}), color, 28).node();
    AddBox(track, "Knob", Placement::At(knobSide, {6 - 12 * knobSide.x, 0}, {44, 44}), theme::text, 22);
    return track;
}

// Lays the On and Off looks over each other in one bare button, and leaves it to the view to swap
// them when pressed.
void AddSpinSwitch(const MainScene& scene, Node& dialog) {
    Button& button = AddButton(AddSetting(dialog, "Spin", "360", "SETTINGS_SPIN"), "Switch", controlPlace, Tone::Bare);
    // On the canvas and not in the dialog, so that closing the dialog does not switch the view
    // off.
    auto& view = scene.canvas->Add<SimpleToggleView>();
    view.onStateObj = AddSwitchLook(button.node(), "On", theme::accent, anchor::right);
    view.offStateObj = AddSwitchLook(button.node(), "Off", theme::key, anchor::left);
    // The switch starts as on, which fits a planet that turns from the start.
    view.offStateObj->SetActive(false);
    view.cloud = scene.earth->Find("Clouds");
    view.atmosphere = scene.earth->Find("Atmosphere");
    view.planetSpin = scene.earth->Get<PlanetSpinBySimDay>();
    // Copied from the planet before the switch can be pressed, so that the normal speed is set in
    // one place only.
    view.onRotationDegPerDay = view.planetSpin->degreesPerSimDay;
    button.onClick.Bind(&view, &SimpleToggleView::Toggle);
}

// The first row opens a page through a component on its own button. The second button is handed to
// the consent controller, which BuildAds makes, so the services have to be built first.
void AddPrivacy(Node& dialog) {
    Node& row = AddSetting(dialog, "Privacy", "privacy_tip", "SETTINGS_PRIVACY");
    Button& button = AddTextButton(row, "OpenBtn", controlPlace, "SETTINGS_READ");
    button.onClick.Bind(&button.node().Add<OpenURLButton>(), &OpenURLButton::OpenURL);
    Built<Kestrune_Consent_Controller>().UpdateConsentButton =
        AddTextButton(AddSetting(dialog, "PrivacyOptions", "tune", "PRIVACY_OPTIONS_TITLE"), "OpenBtn", controlPlace,
                      "SETTINGS_READ");
}

void BuildReset(Node& canvas) {
    Node& dialog = AddDialog(canvas, "ResetPanel", "RESET_TITLE");
    AddCaption(dialog, "Description", {}, theme::Paragraph(28), "RESET_QUESTION", theme::muted);
    const Answers answers = AddAnswers(dialog, "TOP_RESET");
    ShowOnClick(*canvas.Find<Button>("TopBar/MainTopMenu/ResetBtn"), dialog);
    ShowOnClick(answers.no, dialog, false);
    ShowOnClick(answers.yes, dialog, false);
    // Storms go first, then any pick; then the panel's scales. On the Earth the scene is loaded anew at the end of the
    // frame, while on Mars it stays, so the Earth's panel must be reset by hand for when the player comes back.
    auto& panel = Built<UIDefaultsBinder>();
    panel.OnResetting.Bind(&panel, [] {
        // Either system may be absent, so each is tested before it is called.
        if (CycloneCloudSystem::Instance) CycloneCloudSystem::Instance->ClearStorms();
        if (DisasterSelectionManager::Instance) DisasterSelectionManager::Instance->CancelAll();
    });
    answers.yes.onClick.Bind(&panel, &UIDefaultsBinder::OnClick_ResetToDefaults);
    answers.yes.onClick.Bind(&Built<SimulationManager>(), &SimulationManager::LoadScene);
}

} // namespace

void BuildSettings(MainScene& scene) {
    Node& dialog = AddDialog(*scene.canvas, "SettingsPanel", "SETTINGS_TITLE", 800);
    // The button is found by its path and used at once, so the top bar must be built first and
    // keep these names.
    ShowOnClick(*scene.canvas->Find<Button>("TopBar/SettingsBtn"), dialog);
    ShowOnClick(AddCloseButton(dialog), dialog, false);
    AddVolumes(dialog);
    AddQuality(dialog);
    AddSpinSwitch(scene, dialog);
    AddPrivacy(dialog);
    BuildReset(*scene.canvas);
}

} // namespace pelmora
