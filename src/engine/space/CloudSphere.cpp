/*
 * Draws a textured cloud layer and tells the ground's material where its shadows fall.
 * `LateUpdate` writes colour and thinning to the layer's material, lets listeners add their values
 * and then hands the ground the map, scroll and strength. `Draw` adds the sphere whole, or cuts it
 * with `Split` and gives each part its own values. The parts are kept until the mesh is replaced.
 */
#include "engine/space/CloudSphere.h"

#include "engine/render/Shapes.h"

namespace pelmora {
namespace {

/// The share of the cover that a detail strength eats away: none down to -1, and most at -55.
float Thinning(const Material& material) {
    if (material.GetFloat("_QOR_Detail") == 0) return 0;
    // A strength of -28 lies halfway, 27 of 54 steps down, so it eats away 0.35 of the cover.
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
    material->Set("_Color", color.Scaled(brightness).WithAlpha(Alpha()));
    material->Set("_Thinning", thinning);
    // Listeners come before the shadows, so a map or scroll that they set on the material reaches
    // the ground in the same frame.
    OnSetProperties(*material);
    if (ground) CastShadows(thinning);
}

void CloudSphere::CastShadows(float thinning) const {
    // A scroll among the renderer's own values wins over the material's.
    const Vector4 scroll = (values.Has("_MainTex_ST") ? values : *material).GetVector("_MainTex_ST");
    // The longitude at which the parent's x axis falls on the layer, as a share of a full turn: 90
    // degrees gives 0.25. Added to the scroll, it makes the shadows follow the layer as it turns
    // against the planet.
    const float turn = ToLatLon(node().LocalRotation().Inverse() * Vector3::right).longitude / 360;
    ground->Set("_CloudMap", material->GetTexture("_MainTex"));
    ground->Set("_CloudShadow", Vector4{scroll.z + turn, scroll.w, thinning, IsVisible() ? Alpha() : 0});
}

void CloudSphere::OnDisable() {
    // Otherwise the ground would keep the last shadow written to it.
    if (ground) ground->Remove("_CloudShadow");
}

/// By the longitude and latitude of each triangle's middle, so that every triangle lands in one part unchanged.
std::vector<CloudSphere::Part> CloudSphere::Split(const Mesh& layer, int columns, int rows) {
    std::vector<Part> split(static_cast<std::size_t>(columns * rows));
    std::vector<std::vector<std::uint32_t>> newIndex(split.size());
    for (std::size_t i = 0; i + 2 < layer.indices.size(); i += 3) {
        // The sum serves as the middle without dividing by three, since only its direction is
        // used.
        const Vector3 middle = layer.positions[layer.indices[i]] + layer.positions[layer.indices[i + 1]] +
                               layer.positions[layer.indices[i + 2]];
        const LatLon place = ToLatLon(middle.Normalized());
        // With 16 columns, longitude 0 falls in column 8; longitude 180 would give 16 and is
        // pulled back to 15.
        const int column =
            std::min(static_cast<int>((place.longitude + 180) / 360 * static_cast<float>(columns)), columns - 1);
        const int row = std::min(static_cast<int>((place.latitude + 90) / 180 * static_cast<float>(rows)), rows - 1);
        const auto which = static_cast<std::size_t>(std::max(row, 0) * columns + std::max(column, 0));
        if (!split[which].mesh) {
            split[which].mesh = std::make_shared<Mesh>();
            // Maps each vertex of the layer to its place in this part; the largest number marks
            // one that has not been copied yet.
            newIndex[which].assign(layer.positions.size(), std::numeric_limits<std::uint32_t>::max());
        }
        Mesh& part = *split[which].mesh;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const std::uint32_t old = layer.indices[corner];
            std::uint32_t& index = newIndex[which][old];
            // Triangles of one part share their copied vertices, while a vertex on a border is
            // copied into each part that uses it.
            if (index == std::numeric_limits<std::uint32_t>::max()) {
                index = static_cast<std::uint32_t>(part.positions.size());
                part.positions.push_back(layer.positions[old]);
                if (!layer.normals.empty()) part.normals.push_back(layer.normals[old]);
                if (!layer.tangents.empty()) part.tangents.push_back(layer.tangents[old]);
                if (!layer.uvs.empty()) part.uvs.push_back(layer.uvs[old]);
                if (!layer.colors.empty()) part.colors.push_back(layer.colors[old]);
                if (!layer.extras.empty()) part.extras.push_back(layer.extras[old]);
            }
            part.indices.push_back(index);
        }
    }
    // The loop below dereferences each mesh, so empty cells must go first.
    std::erase_if(split, [](const Part& part) { return !part.mesh; });
    for (Part& part : split) {
        part.mesh->patches = {0}; // So that a part that faces wholly away is left out.
        part.mesh->RecalculateBounds();
        Vector3 sum;
        for (const Vector3 point : part.mesh->positions) sum += point.Normalized();
        part.axis = sum.Normalized();
        // The smallest cosine belongs to the vertex farthest from the axis, so the cone takes in
        // all of them.
        for (const Vector3 point : part.mesh->positions)
            part.cosHalfAngle = std::min(part.cosHalfAngle, Dot(point.Normalized(), part.axis));
    }
    return split;
}

void CloudSphere::Draw(DrawList& list, const Camera& /*camera*/) {
    if (!IsVisible()) return;
    const Matrix4 toWorld = node().LocalToWorld() * Matrix4::Compose({}, {}, Vector3::one * radius);
    if (!drawInParts) return list.Add(*mesh, *material, toWorld, &values);
    // Compares pointers: another mesh is cut afresh, but changes made inside the same mesh do not
    // reach the parts.
    if (partsOf != mesh) {
        parts = Split(*mesh, 16, 8); // Parts of 22.5 degrees, a little smaller than a large storm.
        partsOf = mesh;
    }
    for (Part& part : parts) {
        // Starts from the renderer's values each time, so nothing a listener added in an earlier
        // frame lingers.
        part.values = values;
        OnDrawPart(part.values, part.axis, part.cosHalfAngle);
        list.Add(*part.mesh, *material, toWorld, &part.values);
    }
}

} // namespace pelmora
