#pragma once

#include "engine/math/Curve.h"
#include "engine/physics/Collider.h"

namespace pelmora {

class NBodyBody;
class RockyPlanetCollision;

/// The lava core of a colliding body. Once the body has collided, the lava, its collider and its mass shrink; each
/// fragment that strikes the body brings some of the lava back.
class LavaShrinkByDistance : public Component {
public:
    static inline Ref<LavaShrinkByDistance> Instance; ///< The first that wakes.

    Ref<Node> lavaTransform; ///< The child "Lava" while unset.
    Ref<SphereCollider> venusCollider; ///< The one on this node while unset; its radius follows the lava.
    float startShrinkDistance = 200;
    float endShrinkDistance = 60;
    Vector3 fullScale{0.8f, 0.8f, 0.8f}; ///< The lava's own scale when left at zero.
    float minScaleFactor = 0.1f; ///< At full shrink.
    float fragmentStep = 0.0012f; ///< Added to the scale for each fragment that strikes.
    float maxFragmentBonus = 10;
    Curve shrinkCurve = Curve::EaseInOut();

    void OnFragmentDestroyed();
    float FragmentBonus() const { return fragmentBonus; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    float ShrinkBlend() const;

    float fragmentBonus = 0;
    float initialColliderRadius = 0;
    Ref<RockyPlanetCollision> myGravityScript;
    Ref<NBodyBody> nBody;
    float initialMass = 0;
    float initialScale = 1;
};

} // namespace pelmora
