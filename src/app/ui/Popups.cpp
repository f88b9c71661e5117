/*
 * Builds the hidden parts that come up over the scene: the launch question, dialogs, toasts and
 * hints. The question and the dialogs share a stacked column that starts inactive and takes its
 * height from its children; AddAnswers sets two buttons at the bottom of such a column, outside
 * the stack. Callers fill the returned labels and activate the nodes. KeepReadable is a separate
 * step for a hint that already has its parent.
 */
#include "app/ui/Popups.h"

#include "app/ui/HintPlate.h"

namespace pelmora::widgets {
namespace {

constexpr float inset = 32;

Node& AddHiddenColumn(Node& parent, std::string name, const Placement& placement, float spacing) {
    Node& popup = AddPanel(parent, std::move(name), placement, theme::popup);
    StackChildren(popup, {inset, theme::inset, inset, inset}, spacing);
    popup.SetActive(false);
    return popup;
}

} // namespace

ConfirmPopup AddConfirmPopup(Node& parent, std::string name, std::string titleKey, int cost) {
    // At 640 wide and moved 240 to the left, it runs from 560 left of the middle to 80 right of
    // it. The height of 0 is left to the content fitter.
    Node& popup =
        AddHiddenColumn(parent, std::move(name), Placement::At(anchor::bottom, {-240, theme::margin}, {640, 0}), 6);
    Label& title = AddCaption(popup, "Location", {}, theme::Paragraph(24, Align::Start, Font::Bold),
                              std::move(titleKey), theme::accent);
    Label& headline = AddLabel(popup, "LocationText", {}, theme::Paragraph(32, Align::Start, Font::Bold));
    Label& description = AddLabel(popup, "Description", {}, theme::Paragraph(), theme::muted);
    const Answers answers = AddAnswers(popup, "UI_CONFIRM", cost);
    return {popup, title, headline, description, answers.yes, answers.no};
}

Node& AddDialog(Node& parent, std::string name, std::string titleKey, float width) {
    Node& dialog = AddHiddenColumn(parent, std::move(name), Placement::At(anchor::center, {}, {width, 0}), 16);
    // Children are drawn over their parent, so the dialog's own surface is laid once more over the scrim.
    Image& scrim = AddBox(dialog, "Scrim", Placement::At(anchor::center, {}, {6000, 3000}), theme::scrim, 0);
    // AddBox turns presses off; without this they would go through to what the scrim dims.
    scrim.takesPresses = true;
    Node& surface = AddPanel(dialog, "Surface", Placement::Fill(), theme::popup);
    // Left in the stack, the scrim's height of 3000 would stretch the dialog.
    for (Node* backdrop : {&scrim.node(), &surface}) backdrop->Add<LayoutElement>().Edit().ignored = true;
    FixHeight(AddCaption(dialog, "Title", {}, theme::Line(36, Align::Start, Font::Bold), std::move(titleKey)).node(),
              48);
    return dialog;
}

Answers AddAnswers(Node& dialog, std::string yesKey, int cost) {
    constexpr float split = 0.4f;
    // Both buttons keep 32 from the dialog's edges and 8 from the split. In a dialog 640 wide the
    // split is at 256: No runs from 32 to 248 and Yes from 264 to 608.
    const Placement left{{0, 0}, {split, 0}, anchor::bottomLeft, {inset, inset}, {-inset - 8, theme::touch}};
    const Placement right{{split, 0}, {1, 0}, anchor::bottomRight, {-inset, inset}, {-inset - 8, theme::touch}};
    const Answers answers{cost > 0 ? AddPaidButton(dialog, "YesBtn", right, std::move(yesKey), cost)
                                   : AddTextButton(dialog, "YesBtn", right, std::move(yesKey), Tone::Primary),
                          AddTextButton(dialog, "NoBtn", left, "UI_CANCEL")};
    for (Button* button : {&answers.yes, &answers.no}) button->node().Add<LayoutElement>().Edit().ignored = true;
    // The stack passes over the buttons, so their room is reserved here: 32 + 80 + 24 = 136.
    dialog.Get<StackLayout>()->Edit().padding.bottom = inset + theme::touch + theme::inset;
    return answers;
}

// To show the toast, activate the parent of the returned label, since the pill is what was hidden.
Label& AddToast(Node& parent, std::string name, std::string icon) {
    Image& pill = AddBox(parent, std::move(name), Placement::At(anchor::bottom, {0, 96}, {880, 88}), theme::key, 44);
    pill.node().SetActive(false);
    AddIcon(pill.node(), "Icon", Placement::At(anchor::left, {28, 0}, {40, 40}), std::move(icon));
    return AddLabel(pill.node(), "Text", Placement::Fill(84, 4, 48, 4), theme::Line(28, Align::Center));
}

Label& AddHint(Node& parent, std::string name, Color color, int row) {
    // Row 0 hangs 136 below the top edge and row 1 hangs 192 below it.
    const Vector2 position{0, -theme::belowTopBar - 16 - static_cast<float>(row) * 56};
    Label& hint = AddLabel(parent, std::move(name), Placement::At(anchor::top, position, {1120, 56}),
                           theme::Line(34, Align::Center, Font::Bold), color);
    hint.shadow = theme::shadow; // It may lie over a pale planet.
    hint.node().SetSiblingIndex(0); // Under the panels.
    hint.node().SetActive(false);
    return hint;
}

void KeepReadable(Label& hint) {
    Node& parent = *hint.node().Parent();
    // The placement is left empty because HintPlate lays the plate; like the hint, it starts
    // hidden.
    Image& plate = AddBox(parent, hint.node().name + "Plate", {}, theme::panel);
    plate.takesPresses = false;
    plate.node().SetSiblingIndex(0); // Under the hint, which lies under the panels.
    plate.node().SetActive(false);
    auto& keeper = hint.node().Add<HintPlate>();
    keeper.plate = plate;
    keeper.color = theme::panel;
    keeper.keepClearOf = {"Menu", "TopBar/TopBarMenu/MenuButton"};
    keeper.keepClearOfBodies = {{.name = "MoonObject", .radius = MainScene::moonRadius}};
    keeper.occluder = {.name = "Earth", .radius = MainScene::earthRadius};
}

} // namespace pelmora::widgets
