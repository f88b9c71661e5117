/*
 * Builds the cyclone's menu controls and wires them to the controller. For each control, `Control`
 * takes the authored node, a child of the expected name or a fresh clone of the earthquake's
 * counterpart, in that order. `BuildControls` then caches the labels and uses `Bind` to attach the
 * button actions, which end in `SetCategory`, `Confirm`, `CancelTargetSelection` or a request to
 * the selection manager.
 */
#include "engine/scene/Clone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "impacts/launch/EarthquakeSpawnController.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "shell/audio/AudioManager.h"
#include "weather/cyclone/CycloneDisasterController.h"
#include "weather/cyclone/CycloneMenuView.h"

namespace pelmora {

// Only the last case goes through `Clone`; authored and existing nodes keep whatever listeners
// they have.
Node& CycloneDisasterController::Control(Node* authored, Node& parent, std::string_view name, const Node& fallback) {
    if (authored) return *authored;
    if (Node* existing = parent.Find(name)) return *existing;
    return Clone(fallback, parent, name);
}

// The copy is made under an inactive node, so nothing of it runs before the earthquake's listeners are gone.
Node& CycloneDisasterController::Clone(const Node& original, Node& parent, std::string_view name) {
    // Created on first use and then shared by all later clones.
    if (!staging) {
        staging = AddRect(node(), "InactiveUIStaging");
        staging->SetActive(false);
    }
    Node& copy = CloneMap::CloneTree(original, *staging);
    copy.name = std::string(name);
    // Must precede the move, since the new parent may be active and would wake the copy at once.
    copy.SetActive(false);
    for (Button* button : copy.GetAllInChildren<Button>(Inactive::Include)) button->onClick = {};
    for (Slider* control : copy.GetAllInChildren<Slider>(Inactive::Include)) control->onValueChanged = {};
    copy.SetParent(&parent, KeepPose::Local);
    return copy;
}

// An empty path means the root itself. A missing node or button is skipped silently, so a layout
// without one of the optional buttons still works.
void CycloneDisasterController::Bind(Node* root, std::string_view path, std::function<void()> action) {
    Node* target = !root || path.empty() ? root : root->Find(path);
    auto* button = target ? target->Get<Button>() : nullptr;
    if (!button) return;
    button->onClick.Add(this, [action = std::move(action)] {
        PlaySound(&AudioManager::PlayUiClick);
        action();
    });
}

void CycloneDisasterController::BuildControls(Node& content, const CycloneMenuView* view) {
    const bool authored = view && view->IsComplete();
    // With an authored view the templates may be absent, so they are not looked up; `content`
    // merely fills the fallback argument, which `Control` ignores when it is given an authored
    // node.
    const auto at = [&](std::string_view name) -> const Node& { return authored ? content : content.At(name); };
    entry = Control(authored ? view->entry.Get() : nullptr, content, "7.Cyclone", at("2.Earthquake"));
    presets = Control(authored ? view->categoryButtons.Get() : nullptr, content, "7.CycloneCategoryButtons",
                      at("2.EarthquakeBtn"));
    settings = Control(authored ? view->categorySettings.Get() : nullptr, content, "7.CycloneSlider",
                       at("2.EarthquakeSlider"));
    execute =
        Control(authored ? view->execute.Get() : nullptr, content, "7.CycloneExecute", at("2.EarthquakeAttackBtn"));
    Node& popupParent = *source->targetPopupPanel->Parent();
    popup = Control(authored ? view->confirmation.Get() : nullptr, popupParent, "CycloneTargetPanel",
                    *source->targetPopupPanel);

    nameLabel = entry->Find<Label>("Text");
    valueLabel = entry->Find<Label>("NumberFrame/Text");
    unitLabel = entry->Find<Label>("KgText");
    if (auto* icon = entry->Find<Image>("Image"); icon && !icon->sprite.icon.empty())
        icon->sprite = Sprite::Icon("cyclone");
    categoryLabel = settings->Find<Label>("EarthMultiText");
    locationLabel = popup->Find<Label>("LocationText");
    descriptionLabel = popup->Find<Label>("Description");
    popupTitle = popup->Find<Label>("Location");

    slider = settings->GetInChildren<Slider>(Inactive::Include);
    if (slider) {
        slider->SetRange(1, 5);
        slider->wholeNumbers = true;
        slider->SetValueWithoutNotify(static_cast<float>(category));
        // Added after the range and value are set, so the setup cannot trigger it. Rounding
        // matters because a plain cast would turn 2.9999 into 2.
        slider->onValueChanged.Add(this, [this](float value) { SetCategory(static_cast<int>(std::nearbyint(value))); });
    }
    // The category is read at each press, and `SetCategory` clamps the result: minus at 1 stays at
    // 1, plus at 5 stays at 5.
    Bind(settings, "MinusIcon", [this] { SetCategory(category - 1); });
    Bind(settings, "PlusIcon", [this] { SetCategory(category + 1); });
    SetActive(settings->Find("YesBtn"), false);
    SetActive(settings->Find("NoBtn"), false);
    for (const auto& [name, value] : Presets) {
        Bind(presets, name, [this, value] { SetCategory(value); });
        // The captions show the category, not the multiplier in the node's name: "x2" reads 3. No
        // preset gives 4, which takes the slider or the plus and minus buttons.
        SetText(presets->Find<Label>(std::string(name) + "/Text"), std::to_string(value));
    }
    // Asks the manager instead of calling `BeginTargetSelection` directly, so the manager knows
    // which disaster is being placed.
    Bind(execute, "", [] {
        if (DisasterSelectionManager::Instance)
            DisasterSelectionManager::Instance->RequestSelection(DisasterType::Cyclone);
    });
    Bind(popup, "YesBtn", [this] { Confirm(); });
    Bind(popup, "NoBtn", [this] { CancelTargetSelection(); });
}

} // namespace pelmora
