#pragma once

#include "impacts/masks/RingMaskPainter.h"

namespace pelmora {

/// Paints rings that never end, and leaves their fading to its material.
class HaloMaskPainter : public RingMaskPainter {
public:
    HaloMaskPainter() { skipWhenNoImpact = true; }

private:
    void OnEnable() override;
    void Update() override;
};

} // namespace pelmora
