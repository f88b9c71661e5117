/*
 * Scrolls a cloud texture by adding a step of wind to its offset each frame. PickTextureProperty
 * chooses the property and reads its tiling, Update advances the offset through WindOffset, and
 * Apply writes both to the renderer. An empty `propName` is the sign that nothing was chosen, and
 * stops Update and Apply.
 */
#include "weather/drivers/CloudsphereWind.h"

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace pelmora {
namespace {

std::string VectorText(Vector2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

// -0.25 becomes 0.75 and 1.25 becomes 0.25. Keeping the offset small also keeps the float's steps
// fine over a long run.
float Wrap01(float value) {
    return Clamp01(value - std::floor(value));
}

} // namespace

Vector2 WindOffset(Vector2 offset, Vector2 direction, float speed, float seconds) {
    // Only the direction counts, not its length: (3, 4) becomes (0.6, 0.8). A vector too short to
    // normalize blows along +x.
    const Vector2 along = direction.SqrLength() > 0.000001f ? direction.Normalized() : Vector2{1, 0};
    const Vector2 moved = offset + along * (speed * seconds);
    return {Wrap01(moved.x), Wrap01(moved.y)};
}

void CloudsphereWind::Awake() {
    r = node().Get<MeshRenderer>();
}

void CloudsphereWind::OnEnable() {
    // Has to run before the reset below, because it may load `ofs` from the material.
    PickTextureProperty();
    ofs = {}; // The material's own offset is not kept: the wind starts from the map as it is drawn.
    Apply();
}

void CloudsphereWind::PickTextureProperty() {
    // Cleared first, so that the early returns below leave no earlier choice in use.
    propName.clear();
    stName.clear();
    const Material* material = r ? r->material.get() : nullptr;
    if (!material) {
        Log::Warning("[CloudWind] Renderer has no sharedMaterial.");
        return;
    }
    for (const std::string& candidate : candidateTextureProps) {
        if (candidate.empty() || !material->Has(candidate)) continue;
        propName = candidate;
        stName = candidate + "_ST";
        break;
    }
    if (propName.empty()) {
        std::string tried;
        for (const std::string& candidate : candidateTextureProps) tried += (tried.empty() ? "" : ", ") + candidate;
        Log::Warning("[CloudWind] No matching texture property on material '{}'. Tried: {}", material->name, tried);
        return;
    }
    tiling = {1, 1};
    ofs = {};
    if (readInitialTilingFromMaterial && material->Has(stName)) {
        const Vector4 scaleOffset = material->GetVector(stName);
        tiling = {scaleOffset.x, scaleOffset.y};
        ofs = {scaleOffset.z, scaleOffset.w};
    }
    LOG_INFO("[CloudWind] Using '{}' on '{}'. tiling={}, offset={}", propName, material->name, VectorText(tiling),
             VectorText(ofs));
}

void CloudsphereWind::Apply() {
    if (propName.empty() || !r) return;
    r->values.Set(stName, Vector4{tiling.x, tiling.y, ofs.x, ofs.y});
}

void CloudsphereWind::Update() {
    if (propName.empty() || windSpeed == 0) return;
    ofs = WindOffset(ofs, windDir, windSpeed, Time::realDelta);
    Apply();
}

} // namespace pelmora
