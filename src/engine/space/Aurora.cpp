#include "engine/space/Aurora.h"

#include "engine/math/Random.h"

namespace pelmora {
namespace {

constexpr int segments = 160;
/// How far poleward the top of a curtain leans, in degrees. Seen from above, an upright curtain is a hairline; a
/// leaning one is a band of light as wide as this.
constexpr float lean = 3.5f;

} // namespace

Aurora::Aurora() : mesh(std::make_shared<Mesh>()), material(Material::Transparent("aurora", Blend::Additive)) {
    material->cull = Cull::None;
    material->queue = RenderQueue::atmosphere + 1;
    Rebuild();
}

void Aurora::SetPathCount(int count) {
    count = std::clamp(count, 0, 64);
    if (count == pathCount) return;
    pathCount = count;
    Rebuild();
}

// Each path is a strip round a pole: a ring whose latitude wanders, with its foot on the ground and its top in `uv.y`.
// The top leans toward the pole.
// The extras hold the path's own phase, so the shader makes each curtain ripple on its own.
void Aurora::Rebuild() {
    mesh->Clear();
    Random random{17};
    for (int path = 0; path < pathCount; ++path) {
        for (const float pole : {1.0f, -1.0f}) {
            const float spread = random.Range(-3.5f, 3.5f), phase = random.Range(0, 2 * pi);
            const float wobble = random.Range(1.2f, 3), lobes = static_cast<float>(random.RangeInt(2, 5));
            const auto first = static_cast<std::uint32_t>(mesh->positions.size());
            for (int i = 0; i <= segments; ++i) {
                const float around = 2 * pi * static_cast<float>(i) / segments;
                const float foot = latitude + spread + wobble * std::sin(lobes * around + phase);
                for (const float top : {0.0f, 1.0f}) {
                    const float lat = (foot + lean * top) * degToRad;
                    mesh->positions.push_back(
                        {std::cos(lat) * std::cos(around), pole * std::sin(lat), std::cos(lat) * std::sin(around)});
                    mesh->uvs.push_back({static_cast<float>(i) / segments, top});
                    mesh->extras.push_back({phase, static_cast<float>(path), 0, 0});
                }
            }
            for (std::uint32_t i = 0; i < segments; ++i) {
                const std::uint32_t a = first + 2 * i;
                mesh->indices.insert(mesh->indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
            }
        }
    }
    mesh->MarkChanged(Mesh::Positions);
    mesh->MarkChanged(Mesh::Uvs);
    mesh->MarkChanged(Mesh::Extras);
    mesh->MarkChanged(Mesh::Indices);
    mesh->RecalculateBounds();
}

void Aurora::Draw(DrawList& list, const Camera& /*camera*/) {
    if (planetRadius <= 0 || brightness <= 0 || pathCount <= 0) return;
    material->Set("_Brightness", brightness);
    material->Set("_Height", curtainHeight);
    material->Set("_LowColor", lowColor);
    material->Set("_HighColor", highColor);
    list.Add(*mesh, *material, node().LocalToWorld() * Matrix4::Compose({}, {}, Vector3::one * planetRadius));
}

} // namespace pelmora
