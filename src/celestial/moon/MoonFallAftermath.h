#pragma once

#include "core/environment/SimulationManager.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace pelmora {

class ImpactFXSpawner;

/// What the Moon's fall leaves behind, from its first impact on: the surface heats until the seas boil away to bare
/// sea beds, and lava wells up where it struck and spreads over the share of the crust that the report gives. It lives
/// apart from the Moon, which may be gone by the time its pieces strike.
class MoonFallAftermath : public Component {
public:
    Ref<SimulationManager> sim;
    Ref<ImpactFXSpawner> impacts; ///< Whose lava masks the crust melts into.
    float surfaceTempK = 1423.15f; ///< Where the surface's heating ends.
    float heatSeconds = 4; ///< From the first impact to `surfaceTempK`.
    /// The share of the crust that melts, which the Moon sets with its report.
    float crustShare = 0;

    /// An impact of the Moon's, bound to the pipeline. The first starts the heat; a later one spreads more lava only
    /// when the report has since grown the share of the crust.
    void Strike(Vector3 worldDirection);
    bool HasStruck() const { return struck; }

private:
    Routine Heat();

    bool struck = false;
    float floodedShare = 0;
};

} // namespace pelmora
