/*
 * Answers the Moon's impacts in two parts: Strike floods lava whenever crustShare has grown past
 * what was flooded before, and its first call also starts Heat, which raises the surface
 * temperature along a smooth curve over many frames.
 */
#include "celestial/moon/MoonFallAftermath.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "impacts/pipeline/ImpactFXSpawner.h"

namespace pelmora {

void MoonFallAftermath::Strike(Vector3 worldDirection) {
    if (crustShare > floodedShare) {
        if (impacts) impacts->FloodLava(worldDirection, crustShare);
        floodedShare = crustShare;
    }
    if (std::exchange(struck, true)) return;
    LOG_INFO("[MoonFall] The Moon has struck: the seas boil away and {:.0f} % of the crust melts.", 100 * crustShare);
    StartRoutine(Heat());
}

Routine MoonFallAftermath::Heat() {
    if (!sim || !sim->config) co_return;
    // Read once, so that the curve has a fixed start and does not chase the temperature it raises.
    const float start = sim->config->surfaceTemp_K;
    for (float t = 0; t < heatSeconds;) {
        t += Time::delta;
        if (sim) sim->RaiseSurfaceTemperature(Lerp(start, surfaceTempK, SmoothStep(Clamp01(t / heatSeconds))));
        co_await Wait::NextFrame();
    }
    if (sim) sim->RaiseSurfaceTemperature(surfaceTempK);
}

} // namespace pelmora
