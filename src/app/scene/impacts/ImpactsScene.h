#pragma once

#include "app/MainScene.h"

namespace pelmora {

class EarthquakeSpawnController;
class ImpactFXSpawner;
class MeteorSpawnController;

/// Meteors, warheads and earthquakes: their launchers, the impact pipeline and the ground that they break.
void BuildImpacts(MainScene& scene);

/// The popups and report pages.
void BuildImpactPages(MainScene& scene, MeteorSpawnController& launcher, ImpactFXSpawner& pipeline);
void BuildEarthquakePages(MainScene& scene, EarthquakeSpawnController& launcher);
/// The war among the nuclear states, its missiles and its report.
void BuildNuclearWar(MainScene& scene, ImpactFXSpawner& pipeline);
/// Lava, dust, shock fronts, foam, and the scars that stay.
void BuildImpactMarks(MainScene& scene, ImpactFXSpawner& pipeline, EarthquakeSpawnController& quakes);

} // namespace pelmora
