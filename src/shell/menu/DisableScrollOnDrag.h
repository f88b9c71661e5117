#pragma once

#include "engine/ui/ScrollView.h"

namespace pelmora {

/// Keeps the list round a slider still while the slider is dragged.
class DisableScrollOnDrag : public Cloneable<DisableScrollOnDrag>, public DragHandler {
private:
    void Start() override { scrollRect = node().GetInParents<ScrollView>(); }
    void OnBeginDrag(const PointerEvent&) override { Hold(true); }
    void OnEndDrag(const PointerEvent&) override { Hold(false); }
    /// A control that is hidden in mid-drag never hears of the drag's end.
    void OnDisable() override { Hold(false); }
    void Remap(const CloneMap&) override { holding = false; }
    void Hold(bool value);

    Ref<ScrollView> scrollRect;
    bool holding = false;
};

} // namespace pelmora
