/*
 * Keeps a list of rings, oldest first, and paints them into the mask. A subclass calls Paint once
 * a frame, which copies the mask, ages and grows the rings, and blends them over the copy back
 * into the mask.
 */
#include "impacts/masks/RingMaskPainter.h"

#include "engine/render/Gpu.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace pelmora {

void RingMaskPainter::AddImpactUV(Vector2 uv, float speedScale, float startRadius) {
    if (impacts.size() >= MAX) impacts.erase(impacts.begin());
    impacts.push_back(
        {.uv = uv, .radius = startRadius > 0 ? startRadius : baseRadius, .speedScale = std::max(speedScale, 0.0f)});
}

bool RingMaskPainter::CheckReferences(std::string_view tag) {
    if (lavaMask && paintMat) return true;
    Log::Error("[{}] lavaMask or paintMat is missing.", tag);
    SetEnabled(false);
    return false;
}

void RingMaskPainter::Paint(float lifeSeconds) {
    if (!previous || previous->Width() != lavaMask->Width() || previous->Height() != lavaMask->Height())
        previous = Texture::CreateTarget(lavaMask->Width(), lavaMask->Height(), lavaMask->Format());
    Gpu::Copy(lavaMask, previous);

    std::vector<Vector4> live;
    for (Impact& ring : impacts) {
        // Ended rings keep their place in the list until newer ones push them out, so a list that
        // is not empty may hold no live ring.
        if (!ring.alive) continue;
        ring.t += Time::delta;
        const float growth = speedOverTime.keys.empty() ? 1 : speedOverTime.Evaluate(ring.t);
        // With the default curve and speed a ring grows by about 0.05 * 0.75 * 5 = 0.19 in its
        // first 5 seconds.
        ring.radius += Time::delta * growth * ring.speedScale * expansionSpeed;
        if (maxRadius > 0) ring.radius = std::min(ring.radius, maxRadius);
        ring.alive = lifeSeconds <= 0 || ring.t < lifeSeconds;
        if (ring.alive) live.push_back({ring.uv.x, ring.uv.y, ring.radius, ring.t});
    }

    paintMat->Set("_Feather", feather);
    paintMat->Set("_RingThickness", ringThickness);
    paintMat->Set("_AdditiveStrength", additiveStrength);
    paintMat->Set("_Count", static_cast<float>(live.size()));
    if (!live.empty()) paintMat->Set("_Impact", live);
    // Runs even without live rings, so that a subclass can go on fading the mask.
    Gpu::Blit(previous, lavaMask, *paintMat);
}

} // namespace pelmora
