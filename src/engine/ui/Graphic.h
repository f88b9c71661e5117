#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

namespace pelmora {

/// Something that is drawn in its node's rectangle.
class Graphic : public Component {
public:
    Color color; ///< sRGB.
    bool takesPresses = true;

protected:
    void OnAttached() override { RectOf(node()); }
};

/// A component that implements it lets presses through its node's graphics where it says no.
class PressFilter {
public:
    virtual ~PressFilter() = default;
    virtual bool TakesPressAt(Vector2 screenPoint) const = 0;
};

} // namespace pelmora
