#include "engine/space/CloudSphere.h"

#include "engine/render/Shapes.h"

namespace pelmora {
namespace {

/// The share of the cover that a detail strength eats away: none down to -1, and most at -55.
float Thinning(const Material& material) {
    if (material.GetFloat("_QOR_Detail") == 0) return 0;
    return 0.7f * InverseLerp(-1, -55, material.GetFloat("_QOR_DetailStrength"));
}

} // namespace

CloudSphere::CloudSphere() {
    mesh = shapes::Sphere(96, 48);
    material = Material::Transparent("clouds", Blend::Premultiplied);
    material->cull = Cull::Back;
    material->queue = RenderQueue::clouds;
    material->Set("_MainTex", TexturePtr{});
    material->Set("_MainTex_ST", Vector4{1, 1, 0, 0});
}

void CloudSphere::LateUpdate() {
    const float thinning = Thinning(*material);
    material->Set("_Color", color.Scaled(brightness));
    material->Set("_Thinning", thinning);
    OnSetProperties(*material);
    if (ground) CastShadows(thinning);
}

void CloudSphere::CastShadows(float thinning) const {
    const Vector4 scroll = (values.Has("_MainTex_ST") ? values : *material).GetVector("_MainTex_ST");
    const float turn = ToLatLon(node().LocalRotation().Inverse() * Vector3::right).longitude / 360;
    ground->Set("_CloudMap", material->GetTexture("_MainTex"));
    ground->Set("_CloudShadow", Vector4{scroll.z + turn, scroll.w, thinning, IsVisible() ? color.a : 0});
}

void CloudSphere::OnDisable() {
    if (ground) ground->Remove("_CloudShadow");
}

void CloudSphere::Draw(DrawList& list, const Camera& /*camera*/) {
    if (IsVisible())
        list.Add(*mesh, *material, node().LocalToWorld() * Matrix4::Compose({}, {}, Vector3::one * radius), &values);
}

} // namespace pelmora
