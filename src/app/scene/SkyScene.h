#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The Sun, its light and the stars.
void BuildSky(MainScene& scene);

} // namespace pelmora
