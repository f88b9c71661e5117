#pragma once

#include "engine/math/Vector.h"

namespace pelmora {

struct PointerEvent {
    Vector2 position; ///< In screen pixels.
    Vector2 delta;
    Vector2 pressPosition;
};

/// A press goes to the nearest node at or above the graphic that has an enabled component with this interface.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}
    /// Released over the same node, without a drag having begun elsewhere.
    virtual void OnClick(const PointerEvent&) {}
};

/// A drag is routed likewise, and reaches every such component of that node.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace pelmora
