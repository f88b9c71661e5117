/*
 * Collects taps in a pending list and lets a single routine pass them on to the deformer over
 * several frames. Each tap restarts the quiet period that must pass before the closing request.
 * The routine ends once the list is empty after that request.
 */
#include "impacts/terrain/TerrainImpactSystem.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

#include <chrono>

namespace pelmora {

void TerrainImpactSystem::EnqueueImpact(Vector3 worldNormal) {
    LOG_INFO("EnqueueImpact");
    const Vector3 n = worldNormal.Normalized() * (invertNormal ? -1.0f : 1.0f);
    const float threshold = std::cos(minAngularDeg * degToRad);
    // The dot product grows as the angle shrinks, so 3 degrees means at least about 0.9986. A
    // merged entry moves to the weighted mean: a third tap shifts the direction of the first two
    // by about a third.
    const auto close = std::ranges::find_if(pending, [&](const Impact& other) { return Dot(n, other.n) >= threshold; });
    if (close == pending.end())
        pending.push_back({n});
    else
        *close = {(n + close->n * close->w).Normalized(), close->w + 1};

    lastEnqueueTime = Time::realNow;
    if (!worker) worker = StartRoutine(Work());
}

Routine TerrainImpactSystem::Work() {
    for (;;) {
        co_await Wait::NextFrame();
        // Stopping here leaves the pending taps in the list.
        if (!deformer || !targetPlanet) {
            Log::Warning("[TerrainImpactSystem] Missing refs (deformer/targetPlanet).");
            co_return;
        }
        int processed = 0;
        for (; !pending.empty() && processed < maxImpactsPerFrame; ++processed) {
            const float speed = std::abs(strengthMagnitude);
            deformer->Deform(pending.back().n, polarity == DeformPolarity::Crater ? speed : -speed);
            pending.pop_back();
        }
        // Goes on while taps are left or the last one is too recent, so a quick series ends in one
        // closing pass.
        if (!pending.empty() || Time::realNow - lastEnqueueTime < rebuildDelay) continue;

        if (rebuildAtEndOfFrame) co_await Wait::EndOfFrame();
        RequestClosingPass(processed);
        // A tap may arrive during the wait for the end of the frame; the loop then carries on with
        // it.
        if (pending.empty()) co_return;
    }
}

void TerrainImpactSystem::RequestClosingPass(int processedThisFrame) const {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    targetPlanet->DirtyDeformation();
    if (logTimings)
        LOG_INFO("[TerrainImpactSystem] Queue deformation ms={} (processedThisFrame={})",
                 duration_cast<milliseconds>(steady_clock::now() - start).count(), processedThisFrame);
}

} // namespace pelmora
