/*
 * Eases the recorded nodes from their present scale to their base scale times a factor, one step a
 * frame.
 */
#include "shell/panel/RadiusTween.h"

#include "engine/scene/Time.h"

namespace pelmora {

// Appends to the list, so it is to run once, before a tween has changed the sizes.
void RadiusTween::RecordBaseScales() {
    for (Node* node : {planetRoot, cloudSphere, atmosphereSphere, auroraSphere, haloSphere, rimSphere})
        if (node) objects.push_back({node, node->LocalScale()});
}

void RadiusTween::Restart(Component& runner, float factor) {
    running.Stop();
    running = runner.StartRoutine(Run(factor));
}

Routine RadiusTween::Run(float factor) {
    // Kept above zero, so that the loop runs at least once and the final size is set.
    const float duration = radiusLerpDuration > 0 ? radiusLerpDuration : 0.0001f;
    for (Scaled& object : objects)
        if (object.node) object.start = object.node->LocalScale();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::delta;
        for (const Scaled& object : objects) {
            const Vector3 end = object.base * factor;
            if (object.node)
                object.node->SetLocalScale(elapsed < duration ? Lerp(object.start, end, elapsed / duration) : end);
        }
        co_await Wait::NextFrame();
    }
}

} // namespace pelmora
