#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace pelmora {

/// Widens the glow of a fresh crater on its renderer's material while it dims, and then removes its node.
class CraterDecalAnimator : public Component {
public:
    float radiusStart = 0.6f;
    float radiusEnd = 2;
    float expandTime = 6; ///< Seconds.
    Curve curve = Curve::EaseInOut();
    float emissionStart = 1.6f;
    float emissionEnd = 0.7f;
    float lifeAfterExpand = 4; ///< Seconds.

    void Finish() { node().Destroy(); }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Show(float amount) const;

    MaterialPtr material;
    float t = 0;
};

} // namespace pelmora
