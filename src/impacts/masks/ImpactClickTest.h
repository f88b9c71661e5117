#pragma once

#include "engine/scene/Layers.h"
#include "impacts/masks/LavaMaskPainter.h"

namespace pelmora {

class Camera;

/// A developer's probe: starts a lava ring wherever the globe is touched.
class ImpactClickTest : public Component {
public:
    Ref<Camera> mainCam;
    Ref<LavaMaskPainter> painter;
    LayerMask hitMask = Layers::all;
    float maxDistance = 10000;

private:
    void Update() override;
};

} // namespace pelmora
