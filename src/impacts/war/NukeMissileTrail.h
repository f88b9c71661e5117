#pragma once

#include "engine/math/Curve.h"
#include "engine/render/TrailRenderer.h"

namespace pelmora {

/// Sets up the trail of a war missile on its own node. The trail is carried by the missile's parent, so that it stays
/// over the ground that it crossed while the Earth turns.
class NukeMissileTrail : public Component {
public:
    float trailTime = 4; ///< Seconds.
    float startWidth = 0.03f; ///< At the head, in world units.
    float endWidth = 0;
    Gradient colorGradient; ///< Yellow to a fading orange while it has no keys.
    float autoDestroyAfter = 0; ///< Seconds; 0 or less keeps the node.

    void SetTrailTime(float time);

private:
    void Awake() override;

    Ref<TrailRenderer> trail;
};

} // namespace pelmora
