/*
 * Blackens the mask when enabled, then paints with a life of 0, which Paint takes as no end.
 */
#include "impacts/masks/HaloMaskPainter.h"

#include "engine/render/Gpu.h"

namespace pelmora {

void HaloMaskPainter::OnEnable() {
    if (CheckReferences("HaloMaskPainter")) Gpu::Clear(lavaMask, Color::black);
}

void HaloMaskPainter::Update() {
    if (lavaMask && !(impacts.empty() && skipWhenNoImpact)) Paint(0);
}

} // namespace pelmora
