#pragma once

#include "GameRun.h"

namespace pelmora {

/// Turns the view to a place on the body that the camera orbits, and returns where on the screen that place then is.
Vector2 FacePlace(GameRun& game, LatLon place);

} // namespace pelmora
