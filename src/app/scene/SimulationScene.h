#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The clock, the climate, the population, and the cities with their casualty estimator.
void BuildSimulation(MainScene& scene);

} // namespace pelmora
