/*
 * Turns reports that arrive at any time into a state that holds still for a frame. They queue up
 * until `BeginFrame` publishes the wheel and keys, ages the touches and applies what each finger
 * can show. A report that would hide a phase before the game saw it stays in the queue.
 */
#include "engine/input/Input.h"

#include <utility>
#include <vector>

namespace pelmora {
namespace {

/// Something that a finger did and the game has not yet seen.
struct Report {
    int finger;
    TouchPhase phase;
    Vector2 position;
};

struct State {
    std::vector<Touch> touches;
    Vector2 pointer;
    float wheel = 0;
    std::vector<Key> keys;

    std::vector<Report> reports;
    float nextWheel = 0;
    std::vector<Key> nextKeys;
};

State state;

/// False when the finger has had its one change of phase in this frame, and the report must wait for the next.
bool Apply(const Report& report) {
    const auto touch = std::ranges::find(state.touches, report.finger, &Touch::finger);
    if (touch == state.touches.end()) {
        // A move without a touch still counts as applied, which is how a hovering mouse moves the
        // pointer.
        if (report.phase == TouchPhase::Began) state.touches.push_back({report.finger, report.phase, report.position});
        return true;
    }
    // A press or a lift must stay visible for its whole frame. A tap reported all at once shows
    // `Began` in one frame and `Ended` in the next.
    if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;

    const bool lifts = report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled;
    if (lifts && touch->phase == TouchPhase::Moved) return false;
    // Several moves in a frame add up: x going from 10 to 14 and on to 20 gives a delta of 10.
    touch->delta += report.position - std::exchange(touch->position, report.position);
    if (lifts)
        touch->phase = report.phase;
    else if (touch->delta != Vector2{})
        touch->phase = TouchPhase::Moved;
    return true;
}

} // namespace

std::span<const Touch> Input::Touches() {
    return state.touches;
}

const Touch* Input::Primary() {
    return state.touches.empty() ? nullptr : &state.touches.front();
}

Vector2 Input::PointerPosition() {
    return state.pointer;
}

float Input::Wheel() {
    return state.wheel;
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(state.keys, key) > 0;
}

void Input::Press(int finger, Vector2 position) {
    state.reports.push_back({finger, TouchPhase::Began, position});
}

void Input::Move(int finger, Vector2 position) {
    state.reports.push_back({finger, TouchPhase::Moved, position});
}

void Input::Release(int finger, Vector2 position) {
    state.reports.push_back({finger, TouchPhase::Ended, position});
}

void Input::CancelTouches() {
    // A press that was never shown is dropped with the rest, so only touches the game knows of are
    // cancelled, at the next `BeginFrame`.
    state.reports.clear();
    for (const Touch& touch : state.touches)
        if (touch.IsDown()) state.reports.push_back({touch.finger, TouchPhase::Canceled, touch.position});
}

void Input::TurnWheel(float notches) {
    state.nextWheel += notches;
}

void Input::PressKey(Key key) {
    state.nextKeys.push_back(key);
}

void Input::BeginFrame() {
    state.wheel = std::exchange(state.nextWheel, 0);
    state.keys = std::exchange(state.nextKeys, {});
    // Lifted touches have now been seen for a frame. Removing them before the reports are applied
    // lets the same finger press again.
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};

    for (const Report& report : std::exchange(state.reports, {})) {
        // The queue was emptied by the exchange and holds only what this loop put back. Once one
        // report of a finger waits, its later ones must too, or they would overtake it: press,
        // release, press takes three frames.
        const bool behindAnother = std::ranges::count(state.reports, report.finger, &Report::finger) > 0;
        if (!behindAnother && Apply(report))
            state.pointer = report.position;
        else
            state.reports.push_back(report);
    }
}

void Input::Reset() {
    state = {};
}

} // namespace pelmora
