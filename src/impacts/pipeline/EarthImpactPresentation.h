#pragma once

#include "core/water/PlanetWaterWave.h"
#include "engine/scene/Template.h"
#include "impacts/pipeline/ImpactBurst.h"

#include <array>

namespace pelmora {

class ImpactDeformer;

/// What an impact on the Earth looks like: a burst of dust from a small pool, and at sea a ring wave.
class EarthImpactPresentation : public Component {
public:
    static constexpr std::size_t VisualLimit = 8; ///< One more impact restarts the oldest burst.

    /// `burst` gives a node its `ImpactBurst`. The materials are the resources "EarthImpactDust" and
    /// "EarthImpactTrail".
    void Initialize(const ImpactDeformer* deformer, Template burst);
    bool IsOcean(Vector3 worldNormal) const;
    void Impact(Vector3 worldNormal, float sizeKm, bool ocean);
    void Clear();

private:
    void Update() override;
    void OnDestroy() override;
    ImpactBurst& NextBurst();

    Ref<QorPlanet> terrain;
    Ref<PlanetWaterWave> waterWave;
    Template burstTemplate;
    MaterialPtr dustMaterial; ///< Null when it cannot be drawn.
    MaterialPtr trailMaterial;
    std::array<Ref<ImpactBurst>, VisualLimit> bursts;
    std::size_t burstCursor = 0;
};

} // namespace pelmora
