/*
 * Points the scroll view at the first active page of the viewport, checked at an interval or on
 * request. With no active page, the last content stays.
 */
#include "shell/menu/ScrollRectActiveContentWatcher.h"

#include "engine/scene/Time.h"

namespace pelmora {

void ScrollRectActiveContentWatcher::Update() {
    // Real time keeps the checks going when game time is slowed or stopped.
    timer += Time::realDelta;
    if (timer < checkInterval) return;
    timer = 0;
    CheckAndUpdate(false);
}

void ScrollRectActiveContentWatcher::CheckAndUpdate(bool force) {
    if (!scrollRect || !viewport) return;
    UiRect* page = FirstActivePage();
    if (!page || (!force && page == currentContent)) return;
    // The position is read before the content changes and set again after it, so the switch keeps
    // the list where it was scrolled.
    const float position = scrollRect->VerticalPosition();
    currentContent = page;
    scrollRect->content = page;
    scrollRect->SetVerticalPosition(position);
}

void ScrollRectActiveContentWatcher::ForceRefresh() {
    currentContent = nullptr;
    CheckAndUpdate(true);
}

UiRect* ScrollRectActiveContentWatcher::FirstActivePage() const {
    for (const Node* child : viewport->node().Children())
        if (auto* page = child->Get<UiRect>(); page && child->IsActiveInHierarchy()) return page;
    return nullptr;
}

} // namespace pelmora
