#pragma once

#include "engine/ui/Control.h"

namespace pelmora {

/// What the canvases show at this moment, from the back to the front. Drawing and pressing both go by it.
struct ShownGraphics {
    /// What a graphic takes over from the nodes above it.
    struct Setting {
        Rect clip; ///< In screen pixels.
        float alpha = 1;
        int sortingOrder = 0;
        bool takesPresses = true;
    };
    struct Item {
        Graphic* graphic;
        const UiRect* rect;
        Setting setting;
    };

    std::vector<Item> items;
    std::vector<Control*> controls;

    static ShownGraphics Collect();
    /// The topmost that takes presses there.
    Graphic* At(Vector2 point) const;
};

} // namespace pelmora
