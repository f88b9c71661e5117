#pragma once

#include "engine/space/AtmosphereShell.h"

namespace pelmora {

class GameConfig;
class SimulationManager;

/// Hands the atmosphere shell the planet's own surface pressure and CO2, as multiples of today's and without the
/// bounds that the atmosphere driver puts on its pressure, so that a sky of a hundred times today's air or CO2 looks
/// unlike one of twice as much; and the surface temperature, by which the haze of a hot sky stands taller.
class AtmosphereAirBinder : public Component {
public:
    Ref<SimulationManager> sim;
    Ref<GameConfig> env; ///< Taken from `sim` while unset.
    Ref<AtmosphereShell> shell;

private:
    void Update() override;
};

} // namespace pelmora
