#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace pelmora {

/// Tells a planet material where the black hole is and how hard it stretches: "_BlackHolePos" and "_StretchStrength".
class BlackHoleController : public Component {
public:
    MaterialPtr earthMaterial;
    Ref<Node> blackHoleTransform;
    float strength = 1;

private:
    void Update() override;
};

} // namespace pelmora
