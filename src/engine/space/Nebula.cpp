#include "engine/space/Nebula.h"

#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Time.h"

namespace pelmora {
namespace {

/// The quad reaches past the shell, for the wisps that stray beyond it.
constexpr float margin = 1.35f;

} // namespace

Nebula::Nebula() : quad(shapes::Quad()), material(Material::Transparent("nebula", Blend::Additive)) {
    material->queue = RenderQueue::sky + 1; // Over the stars, under everything near.
}

void Nebula::Rebuild() {
    if (radius < birthRadius) age = 0;
    builtRadius = radius;
}

void Nebula::Update() {
    age += Time::delta;
}

void Nebula::Draw(DrawList& list, const Camera& camera) {
    if (builtRadius <= 0 || brightness <= 0) return;
    const Vector3 center = node().Position();
    const float away = std::max(Distance(camera.node().Position(), center), 1.0f);
    // The star's glare is a matter of the eye, not of the gas: it keeps its size in the sky.
    const float glare = away * Tan(glareDegrees * degToRad);
    const float extent = std::max(builtRadius * margin, glare);

    values.Set("_Extent", Vector4{extent / builtRadius, extent / glare, seed, 0});
    const float flare = Clamp(1 - age / std::max(flareSeconds, 1e-3f), 0, 1);
    values.Set("_Light", Vector4{brightness, flare * flare, age, 0});
    list.Add(*quad, *material, Matrix4::Compose(center, {}, Vector3::one * extent), &values);
}

} // namespace pelmora
