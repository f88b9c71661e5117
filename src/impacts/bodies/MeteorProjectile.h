#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Flies straight to a point and vanishes there.
class MeteorProjectile : public Component {
public:
    float impactDistance = 30;
    bool useMaxLifetime = false;
    float maxLifetime = 120; ///< Seconds.

    void Init(Vector3 worldTarget, float unitsPerSecond) {
        target = worldTarget;
        speed = unitsPerSecond;
    }

private:
    void Update() override;

    Vector3 target;
    float speed = 0;
    float age = 0;
};

} // namespace pelmora
