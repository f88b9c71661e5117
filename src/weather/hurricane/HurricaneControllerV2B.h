#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"

namespace pelmora {

/// Moves one hurricane along a path from `startLatLon` to `endLatLon`, easing in and out, and writes it into the
/// hurricane material with its swirl, wind, clock and the Sun. The path keeps its own time, not the calendar's.
class HurricaneControllerV2B : public Component {
public:
    MaterialPtr hurricaneMat; ///< Nothing moves without it.
    Ref<SunLight> sun; ///< The scene's while unset.
    Vector2 startLatLon{12, 150}; ///< Degrees: x the latitude, y the longitude.
    Vector2 endLatLon{25, 130};
    float durationDays = 7; ///< Storm days from start to end.
    float simDaysPerSecond = 0.5f; ///< Storm days a scaled second.
    float windX = 0.8f;
    float windY = 0.2f;
    float windSpeed = 0.01f;
    float radiusDeg = 6;
    float swirlFreq = 6;
    float swirlTight = 2.5f;
    float swirlAmp = 0.6f;
    float simT = 0; ///< Storm days so far. Re-enabling does not reset it.

    /// Where the storm stands after `days`: eased from start to end over the duration, then still.
    Vector2 CenterAt(float days) const;

private:
    void Update() override;
};

} // namespace pelmora
