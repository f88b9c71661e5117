/*
 * Reduces a world point to its direction from the planet's centre, which starts the wave, in that
 * node's frame, and queues the dent.
 */
#include "impacts/terrain/ClickDeformEarth.h"

#include "core/water/PlanetWaterWave.h"

namespace pelmora {

void ClickDeformEarth::DeformAtWorld(Vector3 worldPos) {
    const Vector3 outward = (worldPos - targetPlanet->node().Position()).Normalized();
    if (PlanetWaterWave* wave = PlanetWaterWave::Instance; wave && applyTsunami)
        wave->TriggerWave(wave->node().DirectionToLocal(outward), 1);
    if (applyTerrain && terrain) terrain->EnqueueImpact(outward);
}

} // namespace pelmora
