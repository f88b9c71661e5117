/*
 * Strikes short-lived flashes over a sphere and draws them as quads lying on it. `Update` strikes
 * new flashes at a rate set by `size`, ages them and drops the spent ones. `Draw` then rebuilds a
 * single mesh from the flashes that are left, each faded by its age and by the angle it is seen
 * from.
 */
#include "engine/space/LightningSpawner.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace pelmora {

LightningSpawner::LightningSpawner()
    : mesh(std::make_shared<Mesh>()), material(Material::Transparent("lightning", Blend::Additive)) {
    material->queue = RenderQueue::atmosphere + 2;
}

// Size 1 strikes about once in ten seconds; the rate grows with the square of the size, up to its limit.
void LightningSpawner::Update() {
    const float share = Clamp01((size - 1) / 99);
    // At size 50.5 the share is a half, which gives 0.1 + 40 * 0.25 = 10.1 flashes a second with
    // the default limit.
    const float perSecond = size <= 1 ? 0.1f : 0.1f + flashesPerSecondAtMost * share * share;
    owed += perSecond * Time::delta;
    // The fraction left over carries into the next frame, so the rate does not depend on the frame
    // rate; a long frame may strike several at once.
    while (owed >= 1) {
        owed -= 1;
        Spawn();
    }
    for (Flash& flash : flashes) flash.age += Time::delta;
    // Dropping spent flashes here keeps the age below `flashSeconds`, so the fade in `Draw` stays
    // above zero.
    std::erase_if(flashes, [this](const Flash& flash) { return flash.age >= flashSeconds; });
}

void LightningSpawner::Spawn() {
    // Storms gather in the warm belt round the equator.
    Vector3 direction = random.OnUnitSphere();
    direction.y *= 0.55f;
    const float share = Clamp01((size - 1) / 99);
    // The scale runs from 0.018 to 0.042 radii at size 1 and from 0.06 to 0.14 at size 100.
    flashes.push_back({direction.Normalized(), 0, random.Range(0.6f, 1.4f) * (0.03f + 0.07f * share),
                       random.Range(0, 2 * pi), static_cast<float>(random.RangeInt(0, 1000))});
}

float EdgeOnFade(Vector3 up, Vector3 eye) {
    // The dot product is the sine of the eye's height over the bolt's horizon: the fade begins at
    // 0.12, about 7 degrees, and is full at 0.42, about 25.
    return SmoothStep((Dot(up, (eye - up).Normalized()) - 0.12f) / 0.3f);
}

void LightningSpawner::Draw(DrawList& list, const Camera& camera) {
    if (flashes.empty() || radius <= 0) return;
    const Matrix4 layer = node().LocalToWorld() * Matrix4::Compose({}, {}, Vector3::one * radius);
    // In the layer's units the sphere has radius 1, as `EdgeOnFade` expects of `up` and `eye`.
    const Vector3 eye = layer.Inverse().MultiplyPoint(camera.node().Position());
    mesh->Clear();
    for (const Flash& flash : flashes) {
        const Vector3 up = flash.direction;
        const Vector3 across = Cross(Vector3::up, up).Normalized();
        const Vector3 along = Cross(up, across);
        const Vector3 east = (across * std::cos(flash.turn) + along * std::sin(flash.turn)) * flash.scale;
        const Vector3 north = (along * std::cos(flash.turn) - across * std::sin(flash.turn)) * flash.scale;
        const float life = (1 - flash.age / flashSeconds) * EdgeOnFade(up, eye);
        const auto at = static_cast<std::uint32_t>(mesh->positions.size());
        for (const Vector2 corner : {Vector2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
            mesh->positions.push_back(up * 1.004f + east * corner.x + north * corner.y);
            mesh->uvs.push_back(corner);
            mesh->colors.push_back(Color{0.75f, 0.82f, 1}.WithAlpha(life));
            mesh->extras.push_back({flash.seed, flash.age, 0, 0});
        }
        mesh->indices.insert(mesh->indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
    for (const auto stream : {Mesh::Positions, Mesh::Uvs, Mesh::Colors, Mesh::Extras, Mesh::Indices})
        mesh->MarkChanged(stream);
    mesh->RecalculateBounds();
    list.Add(*mesh, *material, layer);
}

} // namespace pelmora
