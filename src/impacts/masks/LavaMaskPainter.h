#pragma once

#include "impacts/masks/RingMaskPainter.h"

namespace pelmora {

/// Spreads lava from the largest impacts. It cools the faster, the faster the calendar runs.
class LavaMaskPainter : public RingMaskPainter {
public:
    float decayPerSecond = 0; ///< While it is not taken from the clock.
    float impactLifeSeconds = 20; ///< 0 or less lets a ring grow for ever.
    bool useSimTimeForDecay = true;
    float minSimSpeed = 0.1f;
    float maxSimSpeed = 10;
    float minDecayPerSecond = 0;
    float maxDecayPerSecond = 0.2f;

    /// Whether the mask has had lava, from this painter or another, since it was last cleared.
    bool IsMaskPainted() const;
    void AddImpactUV(Vector2 uv, float speedScale, float startRadius) override;
    /// A flood of lava from `uv` that spreads over the seconds of a ring's life and comes to rest `reach` away.
    void Flood(Vector2 uv, float reach);
    void ClearMask();

private:
    void OnEnable() override;
    void Update() override;
    float DecayRate() const;
};

/// How far a flood of lava must spread, in the mask's units, to cover `share` of the globe round its source.
float LavaReachForShare(float share);

using LavaPainters = std::vector<Ref<LavaMaskPainter>>;

} // namespace pelmora
