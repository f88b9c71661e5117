#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace pelmora {

/// Widens a ring of foam on its node's own material, and then removes the node.
class OceanFoamAnimator : public Component {
public:
    float radiusStart = 0.8f, radiusEnd = 2.2f;
    float expandTime = 5; ///< Seconds.
    float intensityStart = 1.5f, intensityEnd = 0.4f;
    Curve curve = Curve::EaseInOut();

private:
    void OnEnable() override;
    void Update() override;
    void Show(float expansion) const;

    MaterialPtr material;
    float progress = 0;
};

} // namespace pelmora
