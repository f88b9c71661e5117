#pragma once

#include "shell/tutorial/TutorialOverlayHoleController.h"

namespace pelmora {

/// A developer's probe: puts the spotlight on one control at the start.
class TutorialHoleTest : public Component {
public:
    Ref<TutorialOverlayHoleController> overlay;
    Ref<UiRect> targetButton;

private:
    void Start() override {
        if (overlay) overlay->FocusOnTarget(targetButton, 0.15f);
    }
};

} // namespace pelmora
