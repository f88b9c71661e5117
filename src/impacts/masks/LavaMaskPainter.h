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
    void ClearMask();

private:
    void OnEnable() override;
    void Update() override;
    float DecayRate() const;
};

using LavaPainters = std::vector<Ref<LavaMaskPainter>>;

} // namespace pelmora
