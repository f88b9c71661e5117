#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace pelmora {

/// Turns touches into presses, clicks and drags, and gives the wheel to the list under the pointer.
class PointerRouter {
public:
    /// Once a frame, after `Input::BeginFrame`.
    void Route();

private:
    /// The components of one node that take a kind of event.
    using Receivers = std::vector<Ref<Component>>;
    struct Gesture {
        int finger = 0;
        Vector2 pressPosition;
        Receivers pressed;
        Receivers dragged;
        bool dragging = false;
    };

    void Begin(const Touch& touch);
    static void Follow(Gesture& gesture, const Touch& touch);
    static void EndPress(Gesture& gesture, const PointerEvent& event);
    static void EndDrag(Gesture& gesture, const PointerEvent& event);

    std::vector<Gesture> gestures;
};

} // namespace pelmora
