#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The turning Earth: its surface with the water and the ice, the molten core, and what picks and falling bodies hit.
void BuildEarth(MainScene& scene);

} // namespace pelmora
