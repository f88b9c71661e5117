#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The air, the auroras, the clouds and the lightning as the planet's state drives them, and the cyclone disaster.
void BuildWeather(MainScene& scene);

} // namespace pelmora
