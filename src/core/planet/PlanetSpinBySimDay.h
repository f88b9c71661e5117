#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Turns its node by simulated days, so the planet stands still while the calendar is paused.
class PlanetSpinBySimDay : public Component {
public:
    Vector3 axis = Vector3::up;
    float degreesPerSimDay = 360; ///< Launchers hold it at 0 while the player aims.
    bool useWorldSpace = false;

private:
    void Update() override;
};

} // namespace pelmora
