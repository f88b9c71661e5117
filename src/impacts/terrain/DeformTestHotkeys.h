#pragma once

#include "impacts/terrain/ImpactDeformer.h"

namespace pelmora {

/// A developer's probe for the orbit rig: the P key dents the north pole.
class DeformTestHotkeys : public Component {
public:
    Ref<Node> earth; ///< The rig's Earth, which is of unit diameter.
    float earthRadiusUnit = 0; ///< The radius that the rig gives it.
    Ref<ImpactDeformer> deformer;

private:
    void Update() override;
};

} // namespace pelmora
