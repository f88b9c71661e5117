/*
 * Compares screen rectangles each frame, hiding covered nodes and listing those it hid, so that a
 * node hidden by others stays hidden.
 */
#include "app/ui/PanelCover.h"

#include "engine/ui/UiRect.h"

namespace pelmora {
void PanelCover::LateUpdate() {
    const UiRect* panel = node().Get<UiRect>();
    if (!panel) return;
    const bool isClosing = slide && !slide->isOpen;
    const Rect over = panel->ScreenRect();
    for (Node* below : covered) {
        const UiRect* rect = below ? below->Get<UiRect>() : nullptr;
        if (!rect) continue;
        const bool isCovered = !isClosing && over.Overlaps(rect->ScreenRect());
        const auto mine = std::ranges::find_if(hidden, [&](const Ref<Node>& node) { return node.Get() == below; });
        if (isCovered && below->IsActive()) {
            below->SetActive(false);
            // A node that others showed again is already listed, and must not be listed twice.
            if (mine == hidden.end()) hidden.emplace_back(below);
        } else if (!isCovered && mine != hidden.end()) {
            hidden.erase(mine);
            below->SetActive(true);
        }
    }
}

void PanelCover::OnDisable() {
    // The list is emptied first; nodes destroyed meanwhile are skipped.
    for (Node* below : std::exchange(hidden, {}))
        if (below) below->SetActive(true);
}

} // namespace pelmora
