#include "engine/space/AtmosphereShell.h"

#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"

namespace pelmora {

AtmosphereShell::AtmosphereShell()
    : sphere(shapes::Sphere(48, 24)), material(Material::Transparent("atmosphere", Blend::Premultiplied)) {
    material->queue = RenderQueue::atmosphere;
}

float HeavyAirHaze(float pressure) {
    if (!(pressure > 1)) return 0;
    if (pressure <= 2) return 0.7f * (pressure - 1) * (pressure - 1);
    return 0.7f + 0.38f * std::log2(pressure / 2);
}

float HazeLift(float pressure, float celsius) {
    return (1 + 0.12f * std::log2(std::max(pressure, 1.0f))) * (1 + 1.5f * SmoothStep((celsius - 30) / 370));
}

float CarbonShare(float carbon) {
    return Clamp01(std::log10(std::max(carbon, 1.0f)) / 2);
}

void AtmosphereShell::Draw(DrawList& list, const Camera& camera) {
    if (innerMeshRadius <= 0 || height <= 0 || brightness <= 0) return;
    const float scaleHeight = 0.085f * height * Clamp(middle, 0.1f, 1);
    // The haze of heavy air stands taller than the gas, so the shell reaches out further for it. The flats of the
    // coarse sphere lie inside its corners.
    const float lift = HazeLift(pressure, celsius);
    const float reach = 1.005f + 7 * scaleHeight * lift;

    const Matrix4 ground = node().LocalToWorld() * Matrix4::Compose({}, {}, Vector3::one * innerMeshRadius);
    const Vector3 eye = ground.Inverse().MultiplyPoint(camera.node().Position());
    // The shader finds the ground by itself, so from within the air the far side of the shell serves as well.
    const bool within = eye.Length() < reach * 1.02f;
    material->cull = within ? Cull::Front : Cull::Back;
    material->depthTest = !within;

    const float presence = std::min(brightness, 1.0f);
    material->Set("_Eye", eye);
    material->Set("_Reach", reach);
    material->Set("_ScaleHeight", scaleHeight);
    material->Set("_Color", color);
    material->Set("_Density", Vector3{std::max(4 * innerFog, 0.0f), std::exp2(4 * (outerFog - 0.15f)), 0} * presence);
    material->Set("_Brightness", Vector3{1, sky, 0} * brightness);
    material->Set("_Air", Vector3{HeavyAirHaze(pressure), CarbonShare(carbon), lift});
    list.Add(*sphere, *material, ground);
}

} // namespace pelmora
