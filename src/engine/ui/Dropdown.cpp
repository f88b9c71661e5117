/*
 * Builds the list of options anew at each opening, as child nodes under the box, and destroys it
 * on closing. `list` is set only while it is open, which keeps a second click from opening
 * another. Changes of the value pass through `SetValueWithoutNotify`, which keeps it within the
 * options and updates the caption.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace pelmora {
namespace {

constexpr int topmostOrder = 30000;
constexpr float gap = 6; ///< Between the box and its list, and round the options.
constexpr float textInset = 18;
constexpr float beyondAnyScreen = 1e5f;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // The open buttons carry indices into the old options, so they have to go first.
    Close();
    options = std::move(texts);
    // Clamps the old value to the new options without an event: 4 becomes 2 when three options are
    // left.
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares after clamping, so asking for 9 of three options raises nothing when the value is
    // already 2.
    if (value != before) onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound is 0 rather than -1, so the value is 0 and the caption
    // empty.
    value = Clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    ShowValue();
}

void Dropdown::ShowValue() {
    SetText(caption, options.empty() ? "" : options[value]);
}

void Dropdown::OnClick(const PointerEvent&) {
    if (IsInteractable() && !list && !options.empty()) Open();
}

void Dropdown::Open() {
    const float optionHeight = RectOf(node()).Size().y;
    // Each option is as high as the box itself: three of 40 make 3 * 40 + 2 * 6 = 132.
    const Vector2 size{0, optionHeight * static_cast<float>(options.size()) + 2 * gap};
    list = AddRect(node(), "List", {{0, 0}, {1, 0}, {0.5f, 1}, {0, -gap}, size});
    // The list must be in place below the box before its screen rectangle can be tested. If it
    // reaches under the safe area, it moves above the box.
    if (RectOf(*list).ScreenRect().min.y < Screen::safeArea.min.y)
        RectOf(*list).Place({{0, 1}, {1, 1}, {0.5f, 0}, {0, gap}, size});
    list->Add<Canvas>().sortingOrder = topmostOrder;
    auto& back = list->Add<Image>();
    back.color = listColor;
    if (const auto* box = node().Get<Image>()) {
        back.cornerRadius = std::min(box->cornerRadius, textInset);
        back.borderWidth = box->borderWidth;
        back.borderColor = box->borderColor;
    }

    // An unseen sheet far larger than the list, whose button closes the list on a click beside it.
    Node& outside = AddRect(*list, "Outside", {.size = {beyondAnyScreen, beyondAnyScreen}});
    outside.Add<Image>().color = Color::clear;
    outside.Add<Button>().onClick.Bind(this, &Dropdown::Close);
    for (int i = 0; i < std::ssize(options); ++i) AddOption(i, optionHeight);
}

void Dropdown::AddOption(int index, float height) {
    // From the top of the list downwards: at a height of 40, option 2 lies at -6 - 80 = -86.
    const Vector2 position{0, -gap - height * static_cast<float>(index)};
    Node& option = AddRect(*list, std::to_string(index), {{0, 1}, {1, 1}, {0.5f, 1}, position, {-2 * gap, height}});
    auto& back = option.Add<Image>();
    back.color = listColor;
    // Smaller by the gap, so that the inner corners run parallel to the outer: 18 gives 12.
    back.cornerRadius = std::max(list->Get<Image>()->cornerRadius - gap, 0.0f);
    // Closes before setting the value, so listeners of `onValueChanged` find `list` already unset.
    option.Add<Button>().onClick.Bind(this, [this, index] {
        Close();
        SetValue(index);
    });

    auto& label = AddRect(option, "Text", Placement::Fill(textInset, 0, textInset, 0)).Add<Label>();
    label.SetText(options[index]);
    if (caption) {
        label.SetStyle(caption->Style());
        label.color = caption->color;
    }
    // Comes after the caption's colour, which would otherwise replace it.
    if (index == value) label.color = chosenColor;
}

void Dropdown::Close() {
    // Also runs with no list open, and then hands null to both calls below.
    Node* closing = std::exchange(list, nullptr);
    SetActive(closing, false);
    pelmora::Destroy(closing);
}

void Dropdown::Remap(const CloneMap& map) {
    Control::Remap(map);
    map.Remap(caption);
    // Has to come before `Close`, which would otherwise act on the list of the original.
    map.Remap(list);
    Close(); // The buttons of a copied list would still choose for the original.
}

} // namespace pelmora
