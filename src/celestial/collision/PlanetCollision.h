#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// A plain trigger: a body with the Earth's tag that enters it lights a heat spot on the planet's material and is
/// removed.
class PlanetCollision : public Component {
public:
    Ref<MeshRenderer> targetRenderer; ///< Its own material replaces `planetMaterial`.
    MaterialPtr planetMaterial;
    std::string targetTag = "EarthPlanet";
    float maxRadius = 5;
    float duration = 3; ///< Seconds of one pulse.

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    Routine PlayImpactEffect();
};

} // namespace pelmora
