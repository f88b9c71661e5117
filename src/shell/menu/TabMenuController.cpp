/*
 * Switches between pages that share one scroll view, and lifts that view's bottom edge into the
 * safe area. Selecting a tab shows its page, makes it the scroll content, forces a layout, and
 * only then fits the view and resets the scroll position. The fit is also called before drawing,
 * but it returns early while its surroundings are unchanged.
 */
#include "shell/menu/TabMenuController.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "shell/menu/MenuEvents.h"

namespace pelmora {
namespace {

constexpr float leastBottomPadding = 32;
constexpr float safeMarginPixels = 8;

/// Makes a column as tall as its rows, so that it scrolls to its end.
void PrepareContent(Node& page) {
    auto* stack = page.Get<StackLayout>();
    if (!stack || stack->Get().axis != StackSettings::Axis::Vertical) return;
    page.GetOrAdd<ContentFitter>().Edit().height = true;
    stack->Edit().padding.bottom = std::max(stack->Get().padding.bottom, leastBottomPadding);
}

} // namespace

void TabMenuController::Awake() {
    if (scrollRect) {
        scrollArea = RectOf(scrollRect->node());
        if (const Node* parent = scrollRect->node().Parent()) scrollParent = parent->Get<UiRect>();
        originalScrollBottom = scrollArea->OffsetMin().y;
        Canvas::OnBeforeDraw.Add(this, &TabMenuController::FitSafeArea);
    }
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const Tab& tab = tabs[index];
        if (tab.content) PrepareContent(*tab.content);
        if (!tab.button) continue;
        tab.button->onClick.RemoveAll();
        tab.button->onClick.Add(this, [this, index] { SelectTab(index); });
    }
}

// Each time the menu is enabled it goes back to the initial tab, not to the one used last.
void TabMenuController::OnEnable() {
    if (!tabs.empty()) SelectTab(initialIndex);
}

void TabMenuController::SelectTab(int index) {
    MenuEvents::OnNavigating();
    if (tabs.empty()) return;
    currentIndex = Clamp(index, 0, static_cast<int>(tabs.size()) - 1);
    for (int i = 0; i < std::ssize(tabs); ++i) {
        SetActive(tabs[i].focusGO, i == currentIndex);
        SetActive(tabs[i].defaultGO, i != currentIndex);
        SetActive(tabs[i].content, i == currentIndex);
    }

    const Node* content = tabs[currentIndex].content;
    UiRect* page = content ? content->Get<UiRect>() : nullptr;
    // A page without a rect is still shown, but the scroll view keeps its former content.
    if (!scrollRect || !page) return;
    scrollRect->content = page;
    scrollRect->StopMovement();
    Canvas::UpdateLayout();
    FitSafeArea();
    if (resetScrollOnSelect) scrollRect->SetVerticalPosition(1);
}

void TabMenuController::SelectRelative(int step) {
    const int count = static_cast<int>(tabs.size());
    // Adding the count keeps the remainder from going negative. With 5 tabs, a step back from 0
    // gives (5 + 0 - 1) % 5 = 4.
    if (count > 0) SelectTab((count + currentIndex + step) % count);
}

void TabMenuController::FitSafeArea() {
    if (!IsActiveAndEnabled() || !scrollArea || !scrollParent) return;
    const auto* canvas = scrollParent->node().GetInParents<Canvas>();
    if (!canvas) return;
    const Surroundings now{Screen::Size(), Screen::safeArea, scrollParent->node().Position().y, scrollParent->Size().y,
                           canvas->ScaleFactor()};
    if (now == fittedTo) return;
    fittedTo = now;

    const auto setBottom = [this](float bottom) {
        scrollArea->SetOffsets({scrollArea->OffsetMin().x, bottom}, scrollArea->OffsetMax());
        Canvas::UpdateLayout();
    };
    // Measuring starts again from the original bottom, or the lifts would add up from one fit to
    // the next.
    setBottom(originalScrollBottom);
    const Vector2 corner = scrollArea->ScreenRect().min;
    // With a safe area that starts at 34 pixels and a corner at 0, the target is 42. A corner that
    // is already higher stays, which gives a lift of 0.
    const Vector2 lifted{corner.x, std::max(corner.y, Screen::safeArea.min.y + safeMarginPixels)};
    const float lift = scrollParent->ScreenToLocal(lifted).y - scrollParent->ScreenToLocal(corner).y;
    // The upper limit leaves the view at least one unit high, when it is not smaller already.
    setBottom(originalScrollBottom + Clamp(lift, 0, std::max(0.0f, scrollArea->Size().y - 1)));
}

} // namespace pelmora
