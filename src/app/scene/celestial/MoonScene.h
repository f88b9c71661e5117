#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The Moon of about a hundred real pieces, its menu entry, its report page and its Roche labels. The node "Moon"
/// carries `MoonOrbit`; its child "MoonObject", tagged "Moon", is what shows.
void BuildMoon(MainScene& scene);

} // namespace pelmora
