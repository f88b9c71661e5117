#pragma once

#include "engine/scene/Template.h"
#include "impacts/bodies/FallingBody.h"
#include "impacts/nuclear/NuclearCloudProfile.h"

namespace pelmora {

class ImpactFXSpawner;

/// A falling warhead.
class NukeGravityBody : public FallingBody {
public:
    Ref<ImpactFXSpawner> impactFXSpawner; ///< Looked up by `Init` while unset.
    float nukeNum = 1; ///< The yield: kilotons to the casualties, megatons to the cloud and the climate.
    float cloudScreenShare = leastCloudScreenShare; ///< The least share of the view that a 1 Mt cloud would stand.
    Template explosionRingPrefab;
    float explosionLifetime = 6; ///< Seconds; 0 or less keeps the ring.
    Vector3 explosionUp = Vector3::up; ///< Used only without a planet.
    float explosionForwardOffset = 0; ///< Units above the ground.

    void Init(Node* planet, Vector3 initialVelocity, float planetRadiusUnits);

private:
    void OnImpact() override;
};

} // namespace pelmora
