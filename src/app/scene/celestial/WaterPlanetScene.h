#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The water planets: their launcher behind the parameter panel's entry, their popup and the body that falls.
void BuildWaterPlanet(MainScene& scene);

} // namespace pelmora
