#include "impacts/masks/LavaMaskPainter.h"

#include "core/clock/SimTimeController.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

#include <set>

namespace pelmora {
namespace {

using MaskSet = std::set<std::weak_ptr<Texture>, std::owner_less<>>;

/// Shared, since painters may share a mask and any of them keeps it fading.
MaskSet& PaintedMasks() {
    static MaskSet masks;
    return masks;
}

} // namespace

bool LavaMaskPainter::IsMaskPainted() const {
    return PaintedMasks().contains(lavaMask);
}

void LavaMaskPainter::AddImpactUV(Vector2 uv, float speedScale, float startRadius) {
    LOG_INFO("[DEBUG-LAVA] AddImpact UV=({:.2f}, {:.2f})", uv.x, uv.y);
    RingMaskPainter::AddImpactUV(uv, speedScale, startRadius);
    std::erase_if(PaintedMasks(), [](const auto& mask) { return mask.expired(); });
    if (lavaMask) PaintedMasks().insert(lavaMask);
}

void LavaMaskPainter::ClearMask() {
    impacts.clear();
    if (!lavaMask) return;
    PaintedMasks().erase(lavaMask);
    Gpu::Clear(lavaMask, Color::black);
}

void LavaMaskPainter::OnEnable() {
    if (CheckReferences("LavaMaskPainter")) ClearMask();
}

float LavaMaskPainter::DecayRate() const {
    if (!useSimTimeForDecay || !SimTimeController::Instance) return decayPerSecond;
    const auto speed = static_cast<float>(SimTimeController::Instance->CurrentSpeedX());
    return Lerp(minDecayPerSecond, maxDecayPerSecond, InverseLerp(minSimSpeed, maxSimSpeed, speed));
}

void LavaMaskPainter::Update() {
    if (!lavaMask || (impacts.empty() && !IsMaskPainted())) return;
    const float decay = DecayRate();
    if (skipWhenNoImpact && decay <= 0 && std::ranges::none_of(impacts, &Impact::alive)) return;
    paintMat->Set("_GlobalDecay", Clamp01(Time::delta * decay));
    Paint(impactLifeSeconds);
}

} // namespace pelmora
