/*
 * Builds the parts of the Mars menu by cloning pieces of the Earth's menu, found by path under
 * `viewport`. `Place` clones a template, sizes it and switches it on; the rows, sliders and
 * buttons are made from it and then given captions and handlers. `Caption` records each label with
 * its key, so that `RefreshCaptions` can rewrite them all after a change of language. `Initialize`
 * must run first, because it sets the texts, the staging node and the viewport that the rest
 * relies on.
 */
#include "mars/mode/MarsMenuKit.h"

#include "engine/ui/Image.h"
#include "mars/mode/MarsCaptions.h"
#include "mars/mode/MarsSimulationController.h"
#include "shell/audio/AudioManager.h"
#include "shell/menu/DisableScrollOnDrag.h"

namespace pelmora {
namespace {

constexpr std::string_view headerTemplate = "ClimateContent/1.Surface Temp";
constexpr std::string_view textTemplate = "ClimateContent/1.Surface Temp/Text";
constexpr std::string_view sliderTemplate = "ClimateContent/1.Surface Temp Slider/Slider";
constexpr std::string_view minusTemplate = "ClimateContent/1.Surface Temp Slider/MinusIcon";
constexpr std::string_view plusTemplate = "ClimateContent/1.Surface Temp Slider/PlusIcon";
constexpr std::string_view buttonTemplate = "ClimateContent/1.Surface Temp Btn/x0.1";
constexpr std::string_view executeTemplate = "DisasterContent/1.MeteoriteAttackBtn";

/// The first word that a row's name holds picks the Earth's row that lends it an icon.
constexpr std::pair<std::string_view, std::string_view> iconLenders[]{
    {"radius", "OutlineContent/3.Mean radius"},
    {"gravity", "OutlineContent/5.Surface gravity"},
    {"Pressure", "ClimateContent/3.Atmospheric Pressure"},
    {"pressure", "ClimateContent/3.Atmospheric Pressure"},
    {"CO2", "ClimateContent/4.Carbon Dioxide"},
    {"sol", "OutlineContent/4.Rotation speed"},
    {"year", "OutlineContent/7.Orbital period"},
    {"impact", "DisasterContent/1.Meteorite"},
};

} // namespace

void MarsMenuKit::Initialize(Node& canvasRoot) {
    localization = node().Add<MarsLocalization>();
    localization->Initialize();
    staging = node().CreateChild("Inactive Mars UI templates");
    staging->SetActive(false);
    viewport = canvasRoot.At("Menu/MenuScroll/Viewport");
}

void MarsMenuKit::OnDestroy() {
    if (localization) localization->Destroy();
    // Qualified, because the component's own `Destroy` would hide the free function.
    pelmora::Destroy(staging);
}

std::string MarsMenuKit::L(std::string_view key) const {
    const MarsCaption& caption = MarsCaptionOf(key);
    return localization->Text(caption.ko, caption.en);
}

void MarsMenuKit::Caption(Label& label, std::string_view key) {
    label.SetText(key.empty() ? "" : L(key));
    // An empty key is not recorded, so a refresh does not overwrite what code writes there.
    if (!key.empty()) captions.push_back({label, std::string(key)});
}

void MarsMenuKit::RefreshCaptions() const {
    for (const auto& [label, key] : captions) SetText(label, L(key));
}

Node& MarsMenuKit::Clone(const Node& source, Node& parent, std::string name) const {
    // The copy is made under the inactive `staging` node and switched off itself before it moves
    // to `parent`, so it stays asleep until `Place` or the caller wakes it. By then the Earth's
    // handlers are gone and its `LocalizedText` can no longer write over the Mars captions.
    Node& clone = CloneMap::CloneTree(source, *staging);
    clone.name = std::move(name);
    clone.SetActive(false);
    for (Button* button : clone.GetAllInChildren<Button>(Inactive::Include)) button->onClick = {};
    for (Slider* slider : clone.GetAllInChildren<Slider>(Inactive::Include)) slider->onValueChanged = {};
    for (LocalizedText* text : clone.GetAllInChildren<LocalizedText>(Inactive::Include)) text->SetEnabled(false);
    for (Label* label : clone.GetAllInChildren<Label>(Inactive::Include)) label->takesPresses = false;
    clone.SetParent(&parent, KeepPose::Local);
    return clone;
}

Node& MarsMenuKit::Place(std::string_view path, Node& parent, std::string name, float height, float width) const {
    Node& clone = Clone(viewport->At(path), parent, std::move(name));
    Size(clone, height, width);
    clone.SetActive(true);
    return clone;
}

void MarsMenuKit::Layout(Node& object, float margin, float spacing, float bottom) {
    object.GetOrAdd<StackLayout>().Edit() = {.padding = {margin, 30, margin, bottom}, .spacing = spacing};
}

Node& MarsMenuKit::Group(Node& parent, std::string name, const StackSettings& settings) {
    Node& group = AddRect(parent, std::move(name));
    group.Add<StackLayout>().Edit() = settings;
    return group;
}

SizeWish& MarsMenuKit::Size(Node& object, float height, float width) {
    SizeWish& wish = object.GetOrAdd<LayoutElement>().Edit();
    wish.min.y = wish.preferred.y = height;
    // A width of 0 means none was asked for, and leaves the width as it was.
    if (width > 0) wish.min.x = wish.preferred.x = width;
    return wish;
}

void MarsMenuKit::AutoSize(Label& label, float least, float most) {
    TextStyle style = label.Style();
    style.minSize = least;
    style.size = most;
    label.SetStyle(style);
}

Node& MarsMenuKit::Content(std::string name) const {
    Node& page = AddRect(*viewport, std::move(name), {{0, 1}, {1, 1}, {0, 1}, {}, {}});
    page.SetActive(false);
    Layout(page, 30, 24);
    page.Add<ContentFitter>();
    return page;
}

Label& MarsMenuKit::Text(Node& parent, std::string_view key, float height, float size) {
    Node& text = Place(textTemplate, parent, "Description", height);
    // `Place` set both the minimum and the preferred height; this takes the preferred one back, so
    // `height` remains only as the minimum.
    text.Get<LayoutElement>()->Edit().preferred.y = -1;
    Label& label = *text.Get<Label>();
    label.SetStyle({.size = size, .vertical = Align::Start, .lineSpacing = 1.3f});
    label.color = Color::white;
    Caption(label, key);
    return label;
}

Button& MarsMenuKit::Row(Node& parent, std::string_view key, std::string_view unit, bool clickable) {
    Node& row = Place(headerTemplate, parent, std::string(MarsCaptionOf(key).en), 100);
    // Works from the name that `Place` has just given. The name is the English caption in every
    // language, so the icon does not depend on the locale.
    BorrowIcon(row);
    Label& caption = *row.At("Text").Get<Label>();
    Caption(caption, key);
    // Caps the largest size at 32: a template of 40 comes down to 32, one of 28 stays at 28.
    AutoSize(caption, 20, std::min(caption.Style().size, 32.0f));
    Label& figure = *row.At("NumberFrame/Text").Get<Label>();
    AutoSize(figure, 18, figure.Style().size);
    row.At("KgText").Get<Label>()->SetText(unit);
    Button& button = *row.Get<Button>();
    button.interactable = button.showsState = clickable;
    return button;
}

void MarsMenuKit::BorrowIcon(Node& row) const {
    // Case matters, hence both spellings of pressure. "Atmospheric CO2" matches "CO2" and borrows
    // that icon; "Current temperature" matches nothing and keeps the icon of the template.
    for (const auto& [word, lender] : iconLenders) {
        if (row.name.find(word) == std::string::npos) continue;
        if (const auto* icon = viewport->Find<Image>(std::string(lender) + "/Image"))
            row.At("Image").Get<Image>()->sprite = icon->sprite;
        return;
    }
}

Slider& MarsMenuKit::SliderRow(Node& parent, std::string sliderName, const std::function<float(const Slider&)>& step) {
    Node& row = Group(
        parent, "Slider row",
        {.axis = StackSettings::Axis::Horizontal, .spacing = 15, .vertical = Align::Center, .expandWidth = false});
    Size(row, 80);
    Button& minus = *Place(minusTemplate, row, "Minus", 80, 80).Get<Button>();
    Node& track = Place(sliderTemplate, row, std::move(sliderName), 70, 160);
    Button& plus = *Place(plusTemplate, row, "Plus", 80, 80).Get<Button>();
    // The track is at least 160 wide and takes the width that the two fixed buttons leave over.
    track.Get<LayoutElement>()->Edit().flexible.x = 1;
    track.GetOrAdd<DisableScrollOnDrag>();

    const Ref<Slider> slider = track.Get<Slider>();
    slider->wholeNumbers = false;
    // `step` is copied into the handler, as the caller's function may be gone by the time of a
    // press. It is asked anew at each press, so the step can depend on the slider's value: at 10
    // with a step of 2, minus gives 8.
    OnClick(minus, [slider, step] { slider->SetValue(slider->Value() - step(*slider)); });
    OnClick(plus, [slider, step] { slider->SetValue(slider->Value() + step(*slider)); });
    return *slider;
}

Button& MarsMenuKit::ExecuteButton(Node& parent, Action action) {
    Button& button = *Place(executeTemplate, parent, "Execute", 100).Get<Button>();
    Recaption(button.node(), "MARS_EXECUTE");
    OnClick(button, std::move(action), Sound::None); // It closes the menu, whose button sounds.
    return button;
}

Button& MarsMenuKit::ActionButton(Node& parent, std::string_view key, Action action, Sound sound) {
    Node& object = Place(buttonTemplate, parent, std::string(MarsCaptionOf(key).en), 85);
    Label& caption = *object.GetInChildren<Label>(Inactive::Include);
    Caption(caption, key);
    AutoSize(caption, 20, std::min(caption.Style().size, 32.0f));
    OnClick(*object.Get<Button>(), std::move(action), sound);
    return *object.Get<Button>();
}

void MarsMenuKit::Recaption(Node& button, std::string_view key) {
    for (Label* label : button.GetAllInChildren<Label>(Inactive::Include)) {
        // The template shows its cost as "100", and that text is how the cost label is recognised.
        // It is not recorded as a caption, so a refresh leaves the number alone.
        if (label->Text() == "100")
            label->SetText(std::to_string(MarsSimulationController::ExperimentCost));
        else
            Caption(*label, key);
    }
}

void MarsMenuKit::OnClick(Button& button, Action action, Sound sound) {
    // The handler is added to those already there; on a clone there are none, since `Clone`
    // emptied them. The click sounds before the action runs.
    button.onClick.Add(this, [action = std::move(action), sound] {
        if (sound == Sound::Click) PlaySound(&AudioManager::PlayUiClick);
        action();
    });
}

} // namespace pelmora
