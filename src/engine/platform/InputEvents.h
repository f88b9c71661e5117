#pragma once

#include "engine/math/Vector.h"

union SDL_Event;

namespace pelmora {

/// Tells `Input` of a mouse, finger or key event. `windowSize` is in the window system's units, which on a dense
/// display are not the pixels of `Screen`.
void PassToInput(const SDL_Event& event, Vector2 windowSize);

} // namespace pelmora
