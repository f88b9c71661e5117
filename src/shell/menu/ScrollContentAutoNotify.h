#pragma once

#include "shell/menu/ScrollRectActiveContentWatcher.h"

namespace pelmora {

/// On a page of a watched viewport: the scroll view follows at once when the page appears, not at the next check.
class ScrollContentAutoNotify : public Cloneable<ScrollContentAutoNotify> {
public:
    Ref<ScrollRectActiveContentWatcher> watcher;

private:
    void OnEnable() override {
        if (watcher) watcher->ForceRefresh();
    }
};

} // namespace pelmora
