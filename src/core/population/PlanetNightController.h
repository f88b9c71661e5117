#pragma once

#include "core/planet/QorPlanet.h"

namespace pelmora {

/// Takes the city lights out of the planet's material while too few people are left to keep them on.
class PlanetNightController : public Component {
public:
    Ref<QorPlanet> planet; ///< The one on this node while unset.
    double nightOffPopulationThreshold = 3e7;

    void OnPopulationChanged(double population);

private:
    void Awake() override;

    bool nightDisabled = false;
};

} // namespace pelmora
