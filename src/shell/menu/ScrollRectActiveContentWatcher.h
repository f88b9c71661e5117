#pragma once

#include "engine/ui/ScrollView.h"

namespace pelmora {

/// Keeps a scroll view on whichever page of its viewport is active.
class ScrollRectActiveContentWatcher : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<UiRect> viewport;
    float checkInterval = 0.1f; ///< Real seconds; 0 or less checks every frame.

    void CheckAndUpdate(bool force);
    void ForceRefresh();

private:
    void Start() override { ForceRefresh(); }
    void Update() override;
    UiRect* FirstActivePage() const;

    Ref<UiRect> currentContent;
    float timer = 0;
};

} // namespace pelmora
