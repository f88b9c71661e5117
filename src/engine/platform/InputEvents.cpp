/*
 * Turns SDL events into calls on `Input`, with the mouse and the fingers sharing one set of touch
 * numbers. Finger positions come as fractions of the window and mouse positions in its units, so
 * both are brought to fractions and then scaled to `Screen`. Kinds of event without a case are
 * dropped.
 */
#include "engine/platform/InputEvents.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <SDL_events.h>

namespace pelmora {
namespace {

constexpr int mouseFinger = 0;

/// From fractions of the window, counted from its top left.
Vector2 ToScreen(float x, float y) {
    // On a 1280 by 720 screen, (0.25, 0.25) becomes (320, 540).
    return Vector2{x, 1 - y} * Screen::Size();
}

void PassFinger(const SDL_TouchFingerEvent& event) {
    // The low 24 bits fit an int, and the 1 keeps fingers off the mouse's number: id 0 becomes 1.
    const int finger = mouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    const auto pass = event.type == SDL_FINGERDOWN ? Input::Press
                      : event.type == SDL_FINGERUP ? Input::Release
                                                   : Input::Move;
    pass(finger, ToScreen(event.x, event.y));
}

void PassKey(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) Input::PressKey(Key::Escape);
    if (code == SDLK_SPACE) Input::PressKey(Key::Space);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::PressKey(Key::Enter);
    // SDL's letter codes are consecutive, so `Key` must keep its letters in order too: SDLK_c
    // gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) Input::PressKey(static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a));
}

} // namespace

void PassToInput(const SDL_Event& event, Vector2 windowSize) {
    const auto mouseAt = [windowSize](int x, int y) {
        // The half aims at the middle of a unit: in a window 1280 wide on a screen 2560 wide, x =
        // 0 gives 1.
        return ToScreen((static_cast<float>(x) + 0.5f) / windowSize.x, (static_cast<float>(y) + 0.5f) / windowSize.y);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A mouse event made from a finger is skipped, as the finger's own events already count.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        (event.type == SDL_MOUSEBUTTONDOWN ? Input::Press : Input::Release)(mouseFinger,
                                                                            mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) Input::Move(mouseFinger, mouseAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: PassFinger(event.tfinger); break;
    case SDL_KEYDOWN:
        if (!event.key.repeat) PassKey(event.key.keysym.sym);
        break;
    case SDL_WINDOWEVENT:
        // The release may go to another window, which would leave a touch held down here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::CancelTouches();
        break;
    default: break;
    }
}

} // namespace pelmora
