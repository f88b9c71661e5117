/*
 * Puts a finished report's page on view and raises the badge; without a window, Publish just
 * switches the page on.
 */
#include "shell/menu/ReportWindow.h"

#include "engine/scene/Singleton.h"
#include "shell/menu/ScrollRectActiveContentWatcher.h"

namespace pelmora {

void ReportWindow::Awake() {
    ClaimInstance(Instance, *this);
}

void ReportWindow::ShowOnly(Node& page) const {
    // The others go off first, so that the watcher's check below finds `page` as the first active
    // one.
    if (viewport)
        for (Node* other : viewport->Children())
            if (other != &page) other->SetActive(false);
    page.SetActive(true);
    if (auto* watcher = page.GetInParents<ScrollRectActiveContentWatcher>()) watcher->CheckAndUpdate(false);
}

void ReportWindow::Publish(Node* page) {
    if (!Instance) return SetActive(page, true);
    if (page) Instance->ShowOnly(*page);
    Instance->RaiseBadge();
}

} // namespace pelmora
