/*
 * Keeps at most one menu entry open and scrolls the clicked one into view. A click first closes
 * the top bar's menu, then switches the parts of every entry, then starts a routine that waits a
 * frame, measures the entry in the viewport's space and eases the scroll position. The click
 * listeners hold an index into `items`, so an entry has to keep its place in the list once it is
 * listened to.
 */
#include "shell/menu/SubMenuController.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "shell/menu/MenuEvents.h"
#include "shell/menu/TopBarMenuController.h"

namespace pelmora {
namespace {

using Item = SubMenuController::SubMenuItem;

constexpr float revealMargin = 16;
constexpr float revealSeconds = 0.18f;

std::array<Node*, 3> PartsOf(const Item& item) {
    return {item.multiBtn, item.targetPanel, item.attackBtn};
}

void ShowParts(const Item& item, bool shown) {
    for (Node* part : PartsOf(item)) SetActive(part, shown);
    if (item.button) SetActive(item.button->node().Find("Focus"), shown);
}

/// The entry with all that it shows, or only its lowest part when that is too tall. In the viewport's space.
Rect BoxToReveal(const Item& item, const ScrollView& scroll, float roomHeight) {
    const Node& space = scroll.Viewport().node();
    Rect whole = RectOf(item.button->node()).RectIn(space);
    Rect lowest = whole;
    for (Node* part : PartsOf(item)) {
        // A part that lies outside the scrolled content does not move with it, so it must not
        // influence how far to scroll.
        if (!part || !part->IsActiveInHierarchy() || !part->IsUnder(&scroll.content->node())) continue;
        Rect box = RectOf(*part).RectIn(space);
        // Controls can stick out of their part's own rect, so they are added to its box.
        for (const Control* control : part->GetAllInChildren<Control>())
            box = box.Union(RectOf(control->node()).RectIn(space));
        whole = whole.Union(box);
        if (box.min.y < lowest.min.y) lowest = box;
    }
    return whole.Height() <= roomHeight ? whole : lowest;
}

/// How far up the content must move to bring the entry into view.
float ShiftToReveal(const Item& item, const ScrollView& scroll) {
    const Rect view = scroll.Viewport().LocalRect();
    const float bottom = view.min.y + revealMargin;
    const float top = view.max.y - revealMargin;
    const Rect box = BoxToReveal(item, scroll, top - bottom);
    // With a view from 0 to 600 the lower limit is 16, so a box that ends at -84 moves up by 100.
    // The lower edge is tested first and wins when both edges stick out.
    if (box.min.y < bottom) return bottom - box.min.y;
    return box.max.y > top ? top - box.max.y : 0;
}

} // namespace

void SubMenuController::Awake() {
    for (int index = 0; index < std::ssize(items); ++index) {
        if (items[index].button) items[index].button->onClick.RemoveAll();
        Listen(index);
    }
}

void SubMenuController::RegisterItem(SubMenuItem item) {
    ShowParts(item, false);
    items.push_back(std::move(item));
    Listen(static_cast<int>(items.size()) - 1);
}

void SubMenuController::Listen(int index) {
    if (Button* button = items[index].button) button->onClick.Add(this, [this, index] { OnButtonClicked(index); });
}

void SubMenuController::OpenOnly(int index) {
    currentIndex = index;
    for (int i = 0; i < std::ssize(items); ++i) ShowParts(items[i], i == index);
}

void SubMenuController::OnButtonClicked(int index) {
    if (index < 0 || index >= std::ssize(items)) return;
    // The old reveal measured a layout that is about to change, and two routines would compete for
    // the scroll position.
    revealRoutine.Stop();
    MenuEvents::OnNavigating();
    TopBarMenuController::CloseIfPresent();
    // No entry has the index -1, so a click on the open entry closes them all.
    OpenOnly(index == currentIndex ? -1 : index);

    const Button* button = items[index].button;
    if (!button || !button->node().IsActiveInHierarchy()) return;
    auto* scroll = button->node().GetInParents<ScrollView>();
    if (scroll && scroll->content) revealRoutine = StartRoutine(Reveal(items[index], scroll));
}

// Both parameters are taken by value because the routine outlives the call, and `RegisterItem` may
// move the elements of `items` meanwhile.
Routine SubMenuController::Reveal(SubMenuItem item, Ref<ScrollView> scroll) {
    const Ref<UiRect> content = scroll->content;
    const auto stillShown = [&] {
        return scroll && scroll->IsActiveAndEnabled() && content && content->node().IsActiveInHierarchy() &&
               scroll->content.Get() == content.Get();
    };
    co_await Wait::NextFrame();
    if (!stillShown() || !item.button) co_return;

    Canvas::UpdateLayout();
    scroll->StopMovement();
    const float range = content->Size().y - scroll->Viewport().Size().y;
    const float from = range > 0 ? Clamp01(scroll->VerticalPosition()) : 1;
    scroll->SetVerticalPosition(from);
    if (range <= 0) co_return;
    // Position 1 is the top and 0 the bottom, so moving the content up lowers the value. With a
    // range of 400 and a shift of 100, 0.75 becomes 0.5.
    const float to = Clamp01(from - ShiftToReveal(item, *scroll) / range);
    if (std::abs(from - to) < 0.0001f) co_return;

    for (float elapsed = 0; elapsed < revealSeconds;) {
        elapsed += Time::realDelta;
        scroll->SetVerticalPosition(Lerp(from, to, SmoothStep(elapsed / revealSeconds)));
        const Vector2 leftAt = content->Position();
        co_await Wait::NextFrame();
        // When anything else has moved the list, the player has taken over.
        if (!stillShown() || (content->Position() - leftAt).Length() > 0.5f) co_return;
    }
}

} // namespace pelmora
