#pragma once

#include "engine/ui/Control.h"

namespace pelmora {

/// What the canvases show at this moment, from the back to the front. Drawing and pressing both go by it.
struct ShownGraphics {
    /// What a graphic takes over from the nodes above it.
    /// Heights on the screen over which graphics fade out as they near the bottom or top of a clip.
    struct Fade {
        float bottom = 0, bottomLength = 0; ///< Screen y of the edge, and pixels above it; no fade while 0.
        float top = 0, topLength = 0;

        /// How much of a graphic at that screen height shows.
        float At(float y) const;
    };
    struct Setting {
        Rect clip; ///< In screen pixels.
        Fade fade;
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
