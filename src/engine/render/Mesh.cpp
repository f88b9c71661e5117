/*
 * Derives a mesh's normals, tangents and bounds from its arrays and notes which part of each
 * stream has changed. Tangents build on normals, so those are computed first when their count
 * doesn't match the positions. Bounds have no stream and leave no mark.
 */
#include "engine/render/Mesh.h"

namespace pelmora {
namespace {

/// Unlike `Normalized` it keeps the direction of the tiny sums that a fine mesh of radius 1 gives.
Vector3 Direction(Vector3 v) {
    // Scaling by the largest component first keeps the squares inside the length from vanishing:
    // 1e-25 squared is zero in a float, yet 1e-25 divided by itself is 1.
    const float largest = v.MaxAbs();
    return largest > 0 ? (v / largest).Normalized() : Vector3{};
}

} // namespace

void Mesh::MarkChanged(Stream stream, std::size_t first, std::size_t count) {
    if (count == 0) return;
    Range& range = changed[stream];
    // One range covers all marks, gaps included: 10 to 20 and then 40 to 50 give 10 to 50.
    range = range.first == range.end ? Range{first, first + count}
                                     : Range{std::min(range.first, first), std::max(range.end, first + count)};
}

void Mesh::Clear() {
    [](auto&... arrays) { (arrays.clear(), ...); }(positions, normals, tangents, uvs, colors, extras, indices);
    for (int stream = 0; stream < StreamCount; ++stream) MarkChanged(static_cast<Stream>(stream));
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), {});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product is twice the triangle's area long, so large triangles weigh more in a
        // shared corner's normal.
        const Vector3 byArea = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const std::uint32_t corner : {a, b, c}) normals[corner] += byArea;
    }
    for (Vector3& normal : normals) normal = Direction(normal);
    MarkChanged(Normals);
}

void Mesh::RecalculateTangents() {
    if (normals.size() != positions.size()) RecalculateNormals();
    std::vector<Vector3> alongU(positions.size()), alongV(positions.size());
    for (std::size_t i = 0; !uvs.empty() && i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vector3 ab = positions[b] - positions[a], ac = positions[c] - positions[a];
        const Vector2 uvB = uvs[b] - uvs[a], uvC = uvs[c] - uvs[a];
        // The sign alone stands in for a division by the uv area: mirrored uvs still turn the
        // right way, and an area of zero divides nothing.
        const float side = std::copysign(1.0f, uvB.x * uvC.y - uvC.x * uvB.y);
        for (const std::uint32_t corner : {a, b, c}) {
            alongU[corner] += (ab * uvC.y - ac * uvB.y) * side;
            alongV[corner] += (ac * uvB.x - ab * uvC.x) * side;
        }
    }
    tangents.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vector3 tangent = Direction(alongU[i] - normals[i] * Dot(normals[i], alongU[i]));
        if (tangent == Vector3::zero) tangent = Perpendicular(normals[i]);
        tangents[i] = Vector4::From(tangent, Dot(Cross(normals[i], tangent), alongV[i]) < 0 ? -1 : 1);
    }
    MarkChanged(Tangents);
}

void Mesh::RecalculateBounds() {
    bounds = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
    for (const Vector3 position : positions) bounds.Enclose(position);
}

} // namespace pelmora
