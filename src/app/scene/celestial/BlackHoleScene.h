#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The black hole: its entry in the Space tab, its placement and popup, the gravity system, and what it does to the
/// Earth and the Moon.
void BuildBlackHole(MainScene& scene);

} // namespace pelmora
