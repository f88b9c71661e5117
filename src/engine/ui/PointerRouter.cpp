/*
 * Follows each finger as a gesture that remembers which components it pressed and which would take
 * its drag. Route makes a gesture in Begin when a touch starts on a graphic, lets Follow send the
 * events of each frame, and drops it when the finger lifts. The receivers are looked up once, at
 * the start, so a drag stays with its node after the finger has left it. Handlers may hide or
 * destroy nodes, so the receivers are tested again before they are used.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace pelmora {
namespace {

using Receivers = std::vector<Ref<Component>>;

// On a screen 1080 pixels high this comes to 15 pixels.
constexpr float dragThreshold = 1.0f / 72; ///< Of the screen's height.

Node* NodeAt(Vector2 point) {
    const Graphic* graphic = Canvas::GraphicAt(point);
    return graphic ? &graphic->node() : nullptr;
}

/// Those of the nearest node at or above `node` that has some and is willing.
template <class Handler>
Receivers FindReceivers(const Node* node) {
    for (; node; node = node->Parent()) {
        Receivers found;
        bool willing = true;
        for (const auto& component : node->Components()) {
            const auto* handler = dynamic_cast<Handler*>(component.get());
            if (!handler || !component->IsActiveAndEnabled()) continue;
            found.emplace_back(component.get());
            if constexpr (std::same_as<Handler, DragHandler>) willing &= handler->TakesDrags();
        }
        // One unwilling drag handler sends the search on to the parent, even if others on this
        // node are willing.
        if (willing && !found.empty()) return found;
    }
    return {};
}

/// Null once all of them are hidden, disabled or gone.
const Node* LiveNode(const Receivers& receivers) {
    for (const Component* component : receivers)
        if (component && component->IsActiveAndEnabled()) return &component->node();
    return nullptr;
}

template <class Handler, class... Parameters>
void Send(const Receivers& receivers, void (Handler::*method)(Parameters...), const auto&... arguments) {
    // Each reference is tested just before its call, since an earlier handler may have destroyed
    // the component.
    for (Component* component : receivers)
        if (component) component->Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(arguments...); });
}

} // namespace

void PointerRouter::Route() {
    Canvas::UpdateLayout(); // The window may have changed its size since the last frame.
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
        // A touch that began over no graphic has no gesture, and stays ignored until it lifts.
        const auto gesture = std::ranges::find(gestures, touch.finger, &Gesture::finger);
        if (gesture == gestures.end()) continue;
        Follow(*gesture, touch);
        if (!touch.IsDown()) gestures.erase(gesture);
    }
    if (Input::Wheel() != 0)
        for (Component* list : FindReceivers<ScrollView>(NodeAt(Input::PointerPosition())))
            static_cast<ScrollView*>(list)->TurnWheel(Input::Wheel());
}

void PointerRouter::Begin(const Touch& touch) {
    const Node* node = NodeAt(touch.position);
    if (!node) return;
    Gesture gesture{touch.finger, touch.position, FindReceivers<PressHandler>(node), FindReceivers<DragHandler>(node)};
    const auto holdsTheSame = [&gesture](const Gesture& other) { return other.dragged == gesture.dragged; };
    // A second finger with the same receivers still presses but does not drag, so that two fingers
    // do not pull one list at once.
    if (std::ranges::any_of(gestures, holdsTheSame)) gesture.dragged.clear();
    gestures.push_back(gesture);
    Send(gesture.dragged, &DragHandler::OnGrab);
    Send(gesture.pressed, &PressHandler::OnPress, PointerEvent{touch.position, {}, touch.position});
}

void PointerRouter::Follow(Gesture& gesture, const Touch& touch) {
    const PointerEvent event{touch.position, touch.delta, gesture.pressPosition};
    // Receivers that were hidden or disabled are let go before this frame's movement is handled.
    // The lists are then empty, so the finger can neither click nor drag them if they come back.
    if (!LiveNode(gesture.pressed)) EndPress(gesture, event);
    if (!LiveNode(gesture.dragged)) EndDrag(gesture, event);

    if (touch.delta != Vector2{} && !gesture.dragged.empty()) {
        // A slider follows at once; a list waits, so that an unsteady finger still clicks the button on it.
        const bool dragsItself = LiveNode(gesture.dragged) == LiveNode(gesture.pressed);
        const bool far = Distance(touch.position, gesture.pressPosition) >= dragThreshold * Screen::Size().y;
        if (!gesture.dragging && (dragsItself || far)) {
            gesture.dragging = true;
            // The button on a list is released as the list starts to move, and with `pressed`
            // empty the lift makes no click. A slider keeps its press.
            if (!dragsItself) EndPress(gesture, event);
            Send(gesture.dragged, &DragHandler::OnBeginDrag, event);
        }
        if (gesture.dragging) Send(gesture.dragged, &DragHandler::OnDrag, event);
    }
    if (touch.IsDown()) return;

    // A copy, because EndPress empties the gesture's list and the click goes out last. What lies
    // under the finger is also looked up before the release is sent, as its handlers may change
    // what is shown. A touch that ends in another phase than Ended never clicks.
    const Receivers pressed = gesture.pressed;
    const bool clicks = touch.phase == TouchPhase::Ended && !pressed.empty() &&
                        LiveNode(FindReceivers<PressHandler>(NodeAt(touch.position))) == LiveNode(pressed);
    EndPress(gesture, event);
    EndDrag(gesture, event);
    if (clicks) Send(pressed, &PressHandler::OnClick, event);
}

void PointerRouter::EndPress(Gesture& gesture, const PointerEvent& event) {
    Send(std::exchange(gesture.pressed, {}), &PressHandler::OnRelease, event);
}

void PointerRouter::EndDrag(Gesture& gesture, const PointerEvent& event) {
    const Receivers dragged = std::exchange(gesture.dragged, {});
    // A grab that never became a drag ends without an event, so each OnEndDrag follows an
    // OnBeginDrag.
    if (std::exchange(gesture.dragging, false)) Send(dragged, &DragHandler::OnEndDrag, event);
}

} // namespace pelmora
