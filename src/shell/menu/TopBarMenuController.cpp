/*
 * Builds a menu button and a clipped, scrolling popup at run time, and moves the existing action
 * buttons into it. Waking stops before it builds if the actions, the parent, a canvas or the date
 * label is missing, and a null `popup` then turns the other public methods into near no-ops. While
 * the menu is open, each update follows which actions are active and looks for a press outside.
 * The layout is fitted again before drawing when the screen or the date label has changed.
 */
#include "shell/menu/TopBarMenuController.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "shell/audio/AudioManager.h"

namespace pelmora {
namespace {

constexpr float menuWidth = 112;
constexpr float dateGap = 8;
constexpr float safeMarginPixels = 8;
constexpr float bottomMarginPixels = 12;

struct Bar {
    float closedY;
    float openDegrees;
    bool shownOpen;
};
constexpr std::array<Bar, 3> barLooks{{{14, 45, true}, {0, 0, false}, {-14, -45, true}}};

/// Hangs from its parent's bottom-left corner.
Placement Hanging(float drop, Vector2 size) {
    return {{0, 0}, {0, 0}, {0, 1}, {0, -drop}, size};
}

Placement Centered(Vector2 size) {
    return Placement::At({0.5f, 0.5f}, {}, size);
}

// The node's world position is used as a screen point, so this relies on a canvas whose world
// units are pixels, as `FitMenuButton` does.
void MoveOnScreen(UiRect& rect, Vector2 pixels) {
    const Vector3 pivot = rect.node().Position();
    rect.MoveToScreenPoint(Vector2{pivot.x, pivot.y} + pixels);
}

} // namespace

void TopBarMenuController::Install(Node* canvasRoot) {
    if (Node* row = canvasRoot ? canvasRoot->Find("TopBar/MainTopMenu") : nullptr)
        row->GetOrAdd<TopBarMenuController>();
}

void TopBarMenuController::CloseIfPresent() {
    if (Instance) Instance->Close();
}

void TopBarMenuController::Awake() {
    Instance = this;
    for (const char* name : {"ResetBtn", "DeathReportBtn", "ShareBtn", "RewardBtn", "ShopBtn"})
        if (auto* action = node().Find<Button>(name)) actions.emplace_back(action);
    Node* topBar = node().Parent();
    if (actions.empty() || !topBar || !node().GetInParents<Canvas>()) return;
    dateAnchor = topBar->Find<UiRect>("Slider/DayText");
    if (!dateAnchor) return;

    Node& frameNode = AddRect(*topBar, "TopBarMenu", Hanging(dateGap, {menuWidth, 80}));
    frame = RectOf(frameNode);
    BuildToggle(frameNode);
    BuildPopup(frameNode);
    RefreshGrid();
    FitMenuButton();
    Close();
    Canvas::OnBeforeDraw.Add(this, &TopBarMenuController::RefreshLayout);
}

void TopBarMenuController::BuildToggle(Node& frameNode) {
    Node& toggle = AddRect(frameNode, "MenuButton");
    toggleRect = RectOf(toggle);
    toggle.Add<Image>().color = Color::clear;
    auto& button = toggle.Add<Button>();
    button.showsState = false;
    button.onClick.Add(this, &TopBarMenuController::Toggle);
    button.onClick.Add(this, [] { PlaySound(&AudioManager::PlayUiClick); });
    while (bars.size() < barLooks.size()) {
        Node& bar = AddRect(toggle, "Bar" + std::to_string(bars.size()), Centered({46, 5}));
        auto& image = bar.Add<Image>();
        image.color = {0.85f, 0.94f, 1, 1};
        image.cornerRadius = 2.5f;
        // The bars lie over the button, so they must let presses through to it.
        image.takesPresses = false;
        bars.emplace_back(RectOf(bar));
    }
}

void TopBarMenuController::BuildPopup(Node& frameNode) {
    // The height of 1 only holds the place until `FitPopup` sets the real one.
    Node& viewport = AddRect(frameNode, "ActionViewport", Hanging(PopupGap, {menuWidth, 1}));
    popup = RectOf(viewport);
    viewport.Add<Image>().color = Color::clear;
    viewport.Add<ClipRect>();

    Node& list = AddRect(viewport, "ActionList", {{0, 1}, {1, 1}, {0, 1}, {}, {}});
    actionList = RectOf(list);
    list.Add<GridLayout>().Edit() = {.cellSize{menuWidth, CellHeight}, .spacing{0, CellGap}};

    actionScroll = viewport.Add<ScrollView>();
    actionScroll->viewport = popup;
    actionScroll->content = actionList;
    actionScroll->scrollSensitivity = 35;

    for (Button* action : actions) {
        Node& cell = AddRect(list, action->node().name + "Cell");
        // The grid lays out the cells, so the button can stay 80 by 80 in the middle of a slot of
        // 112 by 96.
        action->node().SetParent(&cell, KeepPose::Local);
        RectOf(action->node()).Place(Centered({80, 80}));
        // This listener is added to those that the button already has, so the action itself still
        // runs.
        action->onClick.Add(this, &TopBarMenuController::Close);
        cells.emplace_back(cell);
    }
}

// The frame was added under the top bar, not under this node, so it would outlive the controller.
void TopBarMenuController::OnDestroy() {
    if (frame) frame->node().Destroy();
}

void TopBarMenuController::Toggle() {
    if (isOpen) return Close();
    if (!popup) return;
    isOpen = true;
    popup->node().SetActive(true);
    RefreshGrid();
    // `RefreshGrid` fits the popup only when the list's height has changed, so it is fitted here
    // in any case.
    FitPopup();
    actionScroll->StopMovement();
    actionScroll->SetVerticalPosition(1);
    UpdateIcon();
}

void TopBarMenuController::Close() {
    isOpen = false;
    if (!popup) return;
    popup->node().SetActive(false);
    UpdateIcon();
}

void TopBarMenuController::Update() {
    if (!isOpen || !popup) return;
    RefreshGrid();
    // The menu button does not count as outside. Otherwise a press on it would close the menu
    // here, and its click would open it again.
    const bool pressedOutside = std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !toggleRect->ContainsScreenPoint(touch.position) &&
               !popup->ContainsScreenPoint(touch.position);
    });
    if (pressedOutside || Input::WasPressed(Key::Escape)) Close();
}

void TopBarMenuController::RefreshGrid() {
    // Each row adds its height and a gap, so the sum starts one gap short. Three rows give -28 + 3
    // * 124 = 344, and none gives -28, which is raised to 0 below.
    float height = -CellGap;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The button's own switch is read, not its state in the hierarchy. A hidden cell or a
        // closed popup would make the latter false, and the cell could never come back.
        const bool shown = actions[i] && actions[i]->node().IsActive();
        SetActive(cells[i], shown);
        if (shown) height += CellHeight + CellGap;
    }
    height = std::max(0.0f, height);
    if (Approximately(height, listHeight)) return;
    listHeight = height;
    Placement list = actionList->GetPlacement();
    list.size.y = height;
    actionList->Place(list);
    FitPopup();
}

void TopBarMenuController::UpdateIcon() {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& look = barLooks[i];
        bars[i]->node().SetActive(!isOpen || look.shownOpen);
        bars[i]->SetPosition({0, isOpen ? 0 : look.closedY});
        // The turn below is relative, so without this reset the angles would add up.
        bars[i]->node().SetLocalRotation({});
        if (isOpen) bars[i]->node().RotateLocal(Vector3::forward, look.openDegrees);
    }
}

void TopBarMenuController::RefreshLayout() {
    if (!popup || !dateAnchor) return;
    const Surroundings now{Screen::Size(), Screen::safeArea, dateAnchor->ScreenRect()};
    if (now == fittedTo) return;
    fittedTo = now;
    // The button goes first, because `FitPopup` measures the room below the frame's new place.
    FitMenuButton();
    FitPopup();
}

void TopBarMenuController::FitMenuButton() {
    const Vector2 corner = dateAnchor->LocalRect().min;
    // The gap is applied in the label's own space, so it scales with the canvas, while the margin
    // to the safe area is in pixels.
    const Vector3 below = dateAnchor->node().PointToWorld({corner.x, corner.y - dateGap, 0});
    frame->MoveToScreenPoint({std::max(below.x, Screen::safeArea.min.x + safeMarginPixels), below.y});
}

void TopBarMenuController::FitPopup() {
    const Rect safe = Screen::safeArea;
    const Vector2 corner = frame->ScreenRect().min;
    const float floor = frame->ScreenToLocal({corner.x, safe.min.y + bottomMarginPixels}).y;
    // With the frame's lower edge at 0 and the floor at -324, 324 - 24 = 300 units are free, so a
    // list of 344 is cut to 300 and scrolls.
    const float available = std::max(1.0f, frame->ScreenToLocal(corner).y - floor - PopupGap);
    popup->Place(Hanging(PopupGap, {menuWidth, std::min(listHeight, available)}));

    const Rect box = popup->ScreenRect();
    const float backFromRight = std::min(0.0f, safe.max.x - safeMarginPixels - box.max.x);
    // The left limit wins over the right one: a popup 20 pixels too far right moves back by 20,
    // but by only 7 if that already brings it to the left margin.
    MoveOnScreen(*popup, {std::max(backFromRight, safe.min.x + safeMarginPixels - box.min.x),
                          std::max(0.0f, safe.min.y + safeMarginPixels - box.min.y)});
}

} // namespace pelmora
