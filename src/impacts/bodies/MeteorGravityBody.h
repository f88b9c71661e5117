#pragma once

#include "impacts/bodies/FallingBody.h"
#include "impacts/masks/LavaMaskPainter.h"

namespace pelmora {

class ImpactFXSpawner;

/// A falling rock, launched or torn from the Moon. Its node's tag tells the impact pipeline which.
class MeteorGravityBody : public FallingBody {
public:
    Ref<ImpactFXSpawner> impactFXSpawner; ///< Looked up by `Init` while unset.
    float meteorRadiusKm = 1;
    LavaPainters painters;
    float lavaGlobalThresholdKm = 200; ///< From this radius on, a planned hit floods the globe with lava.

    /// Without `newPainters` it keeps its own.
    void Init(Node* planet, Vector3 initialVelocity, float planetRadiusUnits,
              const std::optional<LavaPainters>& newPainters = std::nullopt);

private:
    void OnImpact() override;
};

} // namespace pelmora
