#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <string>

namespace pelmora {

/// Cools the sea surface under a hurricane on the graphics device: each call runs the compute shader `cs` once over
/// the whole of `sstRT`, which cools near the centre and relaxes everywhere toward `baselineSST`.
class SSTCoolingDriver : public Component {
public:
    static constexpr int groupSize = 8; ///< Texels on a side of the shader's work group.

    TexturePtr sstRT; ///< The temperature now, a single-channel float target that the shader reads and writes.
    TexturePtr baselineSST; ///< The undisturbed temperature.
    std::string cs = "sst_cooling"; ///< A compute shader in assets/shaders; nothing runs while empty.
    float radiusDeg = 4; ///< Of the cooled patch.
    float coolStrength = 0.6f; ///< Degrees a simulated day at the centre.
    float recovery = 0.15f; ///< Share of the way back to the baseline a simulated day.
    float simDaysPerSecond = 0.5f; ///< Simulated days a scaled second.

    void ApplyCooling(float lat, float lon);
};

/// Work groups across and up a target of that size.
std::pair<int, int> CoolingGroups(int width, int height);

} // namespace pelmora
