/*
 * Builds the entries of the side menu and orders them on their pages. The builders of rows and
 * buttons add a node as the page's last child, then let SortIn move it up by the number that opens
 * its name. Nodes with the same number stay in the order in which they were added, which is how
 * AddValueEntry keeps a row, its multipliers and its slider together. AddFolding ties such parts
 * to their row, so it comes after they are built.
 */
#include "app/ui/MenuWidgets.h"

#include "shell/menu/DisableScrollOnDrag.h"
#include "shell/menu/SubMenuController.h"

namespace pelmora::widgets {
// The entry must be the page's last child when this runs. The number is what strtol reads at the
// start of the name, or 0 where there is none, and an entry with 0 stays last. The comparison is
// strict: after 1, 1 and 3, a new 1 goes before the 3 but behind the other two.
void SortIn(Node& entry, float height) {
    FixHeight(entry, height);
    const auto number = [](const Node* node) { return std::strtol(node->name.c_str(), nullptr, 10); };
    const std::vector<Node*> siblings = entry.Parent()->Children();
    const auto later =
        std::ranges::find_if(siblings, [&](const Node* other) { return number(other) > number(&entry); });
    if (number(&entry) > 0 && later != siblings.end()) entry.SetSiblingIndex((*later)->SiblingIndex());
}

Node& MenuPage(const MainScene& scene, MenuTab tab) {
    // In the order of MenuTab, whose value is the index: a new tab needs its page's name at the
    // same place.
    constexpr std::array names{"OutlineContent", "ClimateContent", "DisasterContent", "SpaceContent"};
    return scene.canvas->At("Menu/MenuScroll/Viewport").At(names.at(static_cast<std::size_t>(tab)));
}

MenuRow AddMenuRow(Node& page, const EntryText& text) {
    Button& button = AddButton(page, text.name, TopStrip(88));
    Node& row = button.node();
    row.Get<Image>()->color = theme::card;
    SortIn(row, 88);

    Image& focus = AddBox(row, "Focus", Placement::Fill(), theme::accent.WithAlpha(0.1f));
    focus.borderWidth = 2;
    focus.borderColor = theme::accent.WithAlpha(0.8f);
    focus.node().SetActive(false);
    AddIcon(row, "Image", Placement::At(anchor::left, {16, 0}, {40, 40}), text.icon);
    TextStyle name = theme::Line(26);
    name.wrap = true;
    // Ends 8 short of the number frame, which reaches 92 + 144 = 236 in from the right edge.
    AddCaption(row, "Text", Placement::Fill(68, 8, 244, 8), name, text.key);
    Node& frame = AddBox(row, "NumberFrame", Placement::At(anchor::right, {-92, 0}, {144, 56}), theme::well, 10).node();
    return {button, AddLabel(frame, "Text", Placement::Fill(8, 0, 12, 0), theme::Line(28, Align::End, Font::Bold)),
            AddLabel(row, "KgText", Placement::At(anchor::right, {-6, 0}, {78, 56}), theme::Line(22), theme::muted,
                     text.unit)};
}

// The unit label is left as it is, so the row wants an empty unit, or the coin would share its
// place.
void ShowAsCoins(const MenuRow& row) {
    row.value.color = theme::coin;
    AddIcon(row.button.node(), "Coin", Placement::At(anchor::right, {-48, 0}, {30, 30}), "monetization_on",
            theme::coin);
}

void ShowAsBalance(const MenuRow& row, std::string captionKey) {
    Node& frame = *row.value.node().Parent();
    AddIcon(frame, "Wallet", Placement::At(anchor::left, {22, 0}, {28, 28}), "account_balance_wallet", theme::muted);
    row.value.node().Get<UiRect>()->Place(Placement::Fill(40, 0, 12, 0));
    auto& caption = row.unit.node().Add<LocalizedText>();
    caption.key = std::move(captionKey);
    caption.Refresh();
}

MultiplierRow AddMultiplierRow(Node& page, std::string name) {
    MultiplierRow row{AddRow(page, std::move(name), theme::touch), {}};
    SortIn(row.node, theme::touch);
    constexpr std::array factors{"0.1", "0.5", "2", "10"};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const std::string factor = factors[i];
        Button& button = AddButton(row.node, "x" + factor, TopStrip(theme::touch));
        ShareWidth(button.node());
        AddLabel(button.node(), "Text", Placement::Fill(8, 4, 8, 4), theme::Line(28, Align::Center, Font::Bold),
                 theme::text, "×" + factor);
        row.buttons.at(i) = &button;
    }
    return row;
}

SliderRow AddSliderRow(Node& page, std::string name, std::string noteKey) {
    constexpr Vector2 square{theme::touch, theme::touch};
    Node& row = AddRect(page, std::move(name), TopStrip(128));
    SortIn(row, 128);
    // Leaves room for a square button and a gap on either side, 80 + 8 = 88. Of the row's 128, 48
    // remain below it for the note and the figure, which are 40 high and stand 4 from the bottom.
    Slider& slider = AddSlider(row, "Slider", TopStrip(theme::touch, 0, theme::touch + 8, theme::touch + 8));
    slider.node().Add<DisableScrollOnDrag>();
    return {row,
            slider,
            AddIconButton(row, "MinusIcon", Placement::At(anchor::topLeft, {}, square), "remove"),
            AddIconButton(row, "PlusIcon", Placement::At(anchor::topRight, {}, square), "add"),
            AddCaption(row, "EarthText", BottomStrip(40, 4, 8, 168), theme::Line(22), std::move(noteKey), theme::muted),
            AddLabel(row, "EarthMultiText", Placement::At(anchor::bottomRight, {-8, 4}, {152, 40}),
                     theme::Line(24, Align::End, Font::Bold), theme::accent)};
}

ValueEntry AddValueEntry(Node& page, const EntryText& text, std::string noteKey, ButtonRow& buttons,
                         const std::string& joint) {
    const MenuRow row = AddMenuRow(page, text);
    const MultiplierRow multipliers = AddMultiplierRow(page, text.name + joint + "Btn");
    const SliderRow settings = AddSliderRow(page, text.name + joint + "Slider", std::move(noteKey));
    const auto& keys = multipliers.buttons;
    // The order is that of the steps: the multiplier at index i goes with steps[i], and minus and
    // plus come last.
    buttons.buttons = {keys[0], keys[1], keys[2], keys[3], settings.minus, settings.plus};
    // The steps must be filled in before the call. A multiplier whose step adds a fixed amount
    // shows that amount in place of its factor, as a whole number: a plus of -5 turns "×0.1" into
    // "−5".
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (const float added = buttons.steps[i].plus; added != 0)
            keys[i]->node().Find<Label>("Text")->SetText(Format("{0}{1:0}", added < 0 ? "−" : "+", std::abs(added)));
    return {row, multipliers.node, settings};
}

// Groups thousands and keeps at most one decimal: 0.5 and 1500 with the prefix "×" give "×0.5 …
// ×1,500".
std::string RangeText(ValueRange range, std::string_view prefix) {
    return Format("{0}{1:#,0.#} … {0}{2:#,0.#}", prefix, range.min, range.max);
}

Button& AddAttackButton(Node& page, std::string name, std::string key, int cost) {
    Button& button = AddPaidButton(page, std::move(name), TopStrip(88), std::move(key), cost);
    SortIn(button.node(), 88);
    return button;
}

// The row lays its children side by side; a button gets an equal part once ShareWidth is called on
// it.
Node& AddButtonRow(Node& page, std::string name) {
    Node& row = AddRow(page, std::move(name), 88);
    SortIn(row, 88);
    return row;
}

void AddFolding(Button& row, Node* multipliers, Node* settings, Node* attack) {
    SubMenuController::SubMenuItem item;
    item.name = row.node().name;
    item.button = row;
    item.multiBtn = multipliers;
    item.targetPanel = settings;
    item.attackBtn = attack;
    Built<SubMenuController>().items.push_back(item);
}

} // namespace pelmora::widgets
