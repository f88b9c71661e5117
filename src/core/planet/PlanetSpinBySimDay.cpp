/*
 * Turns the node each frame by the simulated time that passed: a quarter of a day at 360 degrees a
 * day is 90 degrees.
 */
#include "core/planet/PlanetSpinBySimDay.h"

#include "core/clock/SimTimeController.h"

namespace pelmora {

void PlanetSpinBySimDay::Update() {
    const SimTimeController* clock = SimTimeController::Instance;
    if (!clock) return;
    const float degrees = degreesPerSimDay * static_cast<float>(clock->DeltaSimDays());
    useWorldSpace ? node().RotateWorld(axis, degrees) : node().RotateLocal(axis, degrees);
}

} // namespace pelmora
