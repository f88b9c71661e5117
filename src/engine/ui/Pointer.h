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
    /// False passes the drag on to the nodes above.
    virtual bool TakesDrags() const { return true; }
    /// A finger came down, and may go on to drag.
    virtual void OnGrab() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Also when its node is hidden in the middle of the drag.
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace pelmora
