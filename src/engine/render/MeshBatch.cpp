/*
 * Copies the meshes of a node's children into one mesh in the node's space and draws that while no
 * piece has changed since. Gather records each piece's pose, mesh and material; LateUpdate
 * compares them with the present and, through `drawnBy`, claims all the pieces or none. Draw adds
 * the merged mesh only while that claim holds, so after a Gather the pieces draw themselves until
 * LateUpdate has run. Release gives the pieces back and must come before `parts` is emptied.
 */
#include "engine/render/MeshBatch.h"

namespace pelmora {
namespace {

/// Whether the two have the same vertex streams, so that the merged mesh can hold both.
bool SameStreams(const Mesh& a, const Mesh& b) {
    return a.normals.empty() == b.normals.empty() && a.tangents.empty() == b.tangents.empty() &&
           a.uvs.empty() == b.uvs.empty() && a.colors.empty() == b.colors.empty() &&
           a.extras.empty() == b.extras.empty();
}

/// Appends `part`, carried by `toBatch`, which neither mirrors nor shears.
void Append(Mesh& merged, const Mesh& part, const Matrix4& toBatch) {
    // Taken before any point is added: after a part of 24 vertices, the next part's index 0
    // becomes 24.
    const auto first = static_cast<std::uint32_t>(merged.positions.size());
    const Matrix4 normalMatrix = toBatch.Inverse();
    for (const Vector3 point : part.positions) merged.positions.push_back(toBatch.MultiplyPoint(point));
    for (const Vector3 normal : part.normals) {
        // By the inverse transpose: a normal row times the inverse.
        const Vector3 turned{Dot(normal, normalMatrix.columns[0].Xyz()), Dot(normal, normalMatrix.columns[1].Xyz()),
                             Dot(normal, normalMatrix.columns[2].Xyz())};
        merged.normals.push_back(turned.Normalized());
    }
    for (const Vector4 tangent : part.tangents)
        merged.tangents.push_back(Vector4::From(toBatch.MultiplyVector(tangent.Xyz()).Normalized(), tangent.w));
    merged.uvs.insert(merged.uvs.end(), part.uvs.begin(), part.uvs.end());
    merged.colors.insert(merged.colors.end(), part.colors.begin(), part.colors.end());
    merged.extras.insert(merged.extras.end(), part.extras.begin(), part.extras.end());
    for (const std::uint32_t index : part.indices) merged.indices.push_back(first + index);
}

} // namespace

void MeshBatch::Gather() {
    Release();
    parts.clear();
    merged.Clear();
    material = nullptr;
    for (Node* child : node().Children()) {
        auto* renderer = child->Get<MeshRenderer>();
        if (!renderer || !renderer->mesh || !renderer->material || !renderer->values.Empty()) continue;
        if (!material) material = renderer->material;
        const Vector3 scale = child->LocalScale();
        // Two negative axes amount to a half turn and pass: -1, -1 and 1 multiply to 1. A single
        // negative axis would reverse the winding, and a zero would leave no inverse for the
        // normals.
        const bool mirrors = scale.x * scale.y * scale.z <= 0;
        if (renderer->material != material || mirrors) continue;
        if (!parts.empty() && !SameStreams(*renderer->mesh, *parts.front().mesh)) continue;
        parts.push_back({renderer, renderer->mesh, child->LocalPosition(), child->LocalRotation(), scale});
    }
    for (const Part& part : parts)
        Append(merged, *part.mesh, Matrix4::Compose(part.position, part.rotation, part.scale));
    merged.RecalculateBounds();
}

bool MeshBatch::StandsAsGathered(const Part& part) const {
    const MeshRenderer* renderer = part.renderer;
    if (!renderer || !renderer->IsActiveAndEnabled()) return false;
    const Node& piece = renderer->node();
    // Compared exactly, so the smallest move ends the batch's turn, and a return to the very same
    // pose begins it again. A private copy from OwnMaterial counts as a change too.
    return piece.Parent() == &node() && renderer->mesh == part.mesh && renderer->material == material &&
           renderer->values.Empty() && piece.LocalPosition() == part.position &&
           piece.LocalRotation() == part.rotation && piece.LocalScale() == part.scale;
}

/// After everything has moved, so that the frame draws the pieces where they now are.
void MeshBatch::LateUpdate() {
    whole = !parts.empty() && std::ranges::all_of(parts, [this](const Part& part) { return StandsAsGathered(part); });
    for (const Part& part : parts)
        if (part.renderer) part.renderer->drawnBy = whole ? this : nullptr;
}

void MeshBatch::OnDisable() {
    Release();
}

void MeshBatch::Release() {
    whole = false;
    // A piece that something else has claimed since keeps that claim.
    for (const Part& part : parts)
        if (part.renderer && part.renderer->drawnBy == this) part.renderer->drawnBy = nullptr;
}

void MeshBatch::Draw(DrawList& list, const Camera& /*camera*/) {
    if (whole) list.Add(merged, *material, node().LocalToWorld());
}

} // namespace pelmora
