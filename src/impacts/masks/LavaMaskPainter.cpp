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

float LavaReachForShare(float share) {
    // A cap of half-angle a covers (1 - cos a) / 2 of the sphere, and the mask measures angles in turns.
    return Acos(1 - 2 * Clamp01(share)) / (2 * pi);
}

bool LavaMaskPainter::IsMaskPainted() const {
    return PaintedMasks().contains(lavaMask);
}

void LavaMaskPainter::AddImpactUV(Vector2 uv, float speedScale, float startRadius) {
    LOG_INFO("[DEBUG-LAVA] AddImpact UV=({:.2f}, {:.2f})", uv.x, uv.y);
    RingMaskPainter::AddImpactUV(uv, speedScale, startRadius);
    std::erase_if(PaintedMasks(), [](const auto& mask) { return mask.expired(); });
    if (lavaMask) PaintedMasks().insert(lavaMask);
}

void LavaMaskPainter::Flood(Vector2 uv, float reach) {
    // The ring's growth over its life at a speed scale of 1, stepped as the frames will step it.
    constexpr float step = 1.0f / 60;
    const float life = impactLifeSeconds > 0 ? impactLifeSeconds : 20;
    float grown = 0;
    for (float t = step; t < life; t += step)
        grown += step * (speedOverTime.keys.empty() ? 1 : speedOverTime.Evaluate(t)) * expansionSpeed;
    if (grown > 0 && reach > baseRadius) AddImpactUV(uv, (reach - baseRadius) / grown, baseRadius);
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
