#pragma once

#include "impacts/terrain/TerrainImpactSystem.h"

namespace pelmora {

/// Turns a tapped point into a dent and a ring wave.
class ClickDeformEarth : public Component {
public:
    Ref<QorPlanet> targetPlanet;
    Ref<TerrainImpactSystem> terrain;
    bool applyTerrain = true;
    bool applyTsunami = true;

    void DeformAtWorld(Vector3 worldPos);
};

} // namespace pelmora
