#pragma once

#include "engine/render/Texture.h"

namespace pelmora {

/// Where impacts have marked Mars, as maps for its shader: red for craters and green for bared ice, each fading from
/// the centre to the edge. The newest ice fades in over the map of what showed before it.
class MarsImpactMasks {
public:
    static constexpr int MaskWidth = 512;
    static constexpr int MaskHeight = 256;
    static constexpr float IceRevealSeconds = 4;

    const TexturePtr impactMask = Blank();
    const TexturePtr previousImpactMask = Blank();

    /// From 0 at an impact to 1, eased.
    float IceReveal() const { return SmoothStep(iceReveal); }
    void Advance(float realSeconds) { iceReveal = std::min(1.0f, iceReveal + realSeconds / IceRevealSeconds); }
    void PaintImpact(Vector3 direction, float craterKm, double vaporizedWaterKg);
    void Clear();

private:
    static TexturePtr Blank();
    void BakeVisibleIce();

    float iceReveal = 1;
};

} // namespace pelmora
