#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Grows or shrinks the planet and its five shells to a multiple of the size that they started with.
class RadiusTween {
public:
    Ref<Node> planetRoot, cloudSphere, atmosphereSphere, auroraSphere, haloSphere, rimSphere; ///< Any may be unset.
    float radiusLerpDuration = 1; ///< Seconds.

    void RecordBaseScales();
    /// Starts afresh from the present sizes, as a routine of `runner`.
    void Restart(Component& runner, float factor);

private:
    struct Scaled {
        Ref<Node> node;
        Vector3 base;
        Vector3 start;
    };

    Routine Run(float factor);

    std::vector<Scaled> objects;
    RoutineHandle running;
};

} // namespace pelmora
