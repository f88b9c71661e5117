#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace pelmora {

/// The flash and dust of one impact, as the Earth's pool plays it. It works in the space of the planet, its node's
/// parent.
class ImpactBurst : public Component {
public:
    /// `radius` is the planet's, in world units.
    virtual void InitializeEarth(const MaterialPtr& particles, const MaterialPtr& trailSource, float radius) = 0;
    /// Replaces whatever it was showing. `size` is in km.
    virtual void EarthImpact(Vector3 localDirection, float surfaceRadius, float size, bool ocean) = 0;
    virtual void Clear() = 0;
    /// In real seconds.
    virtual void Tick(float seconds) = 0;
};

} // namespace pelmora
