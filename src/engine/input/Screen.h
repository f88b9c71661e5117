#pragma once

#include "engine/math/Geometry.h"

namespace pelmora {

/// The picture's size in real pixels, from the bottom left. The window writes it.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline Rect safeArea{{0, 0}, {1280, 720}}; ///< Clear of notches and rounded corners.

    static Vector2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
    static void Resize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        safeArea = {{}, Size()};
    }
};

} // namespace pelmora
