#pragma once

#include "engine/input/Screen.h"
#include "shell/tutorial/TutorialOverlayHoleController.h"

namespace pelmora {

/// Lets presses through the overlay's hole. That is measured in fractions of each axis, so it is an ellipse.
class TutorialOverlayRaycastFilter : public Component, public PressFilter {
public:
    Ref<TutorialOverlayHoleController> holeController;

    bool TakesPressAt(Vector2 screenPoint) const override {
        if (!holeController || !holeController->HasHole()) return true;
        const Vector2 fraction{screenPoint.x / Screen::Size().x, screenPoint.y / Screen::Size().y};
        return Distance(fraction, holeController->CurrentCenter01()) >
               holeController->CurrentRadius() + holeController->CurrentSoftness();
    }
};

} // namespace pelmora
