/*
 * Builds a camera-facing strip anew at every draw, with two vertices at each point and two
 * triangles between neighbours. The list keeps pointers to the ribbon's own mesh, material and
 * values, so a second `DrawThrough` before the frame is drawn would overwrite the first.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"

namespace pelmora {

void Ribbon::DrawThrough(std::span<const Vector3> worldPoints, DrawList& list, const Camera& camera) {
    float length = 0;
    for (std::size_t i = 1; i < worldPoints.size(); ++i) length += Distance(worldPoints[i - 1], worldPoints[i]);
    // This turns away empty lists, single points, coinciding points and NaN, so `last` cannot wrap
    // around and `u` never divides by zero.
    if (!(length > 0)) return;
    if (!material) material = Material::Transparent("line", Blend::Alpha);

    const Vector3 eye = camera.node().Position();
    // With a 40 degree view and 1.5 pixels this is about 0.0015, so at distance 1000 the ribbon is
    // at least 1.5 units wide.
    const float leastWidthPerDistance = camera.HeightAt(1) * minPixelWidth / 720;
    const std::size_t last = worldPoints.size() - 1;
    mesh.Clear();
    float travelled = 0;
    Vector3 side = camera.node().Right();
    for (std::size_t i = 0; i <= last; ++i) {
        const Vector3 point = worldPoints[i], before = worldPoints[i > 0 ? i - 1 : 0];
        travelled += Distance(before, point);
        // Progress goes by distance, not by index: points at 0, 1 and 4 get 0, 0.25 and 1.
        const float u = travelled / length;
        const Vector3 toEye = (eye - point).Normalized();
        const Vector3 across = Cross(toEye, worldPoints[std::min(i + 1, last)] - before).Normalized();
        // Where the line runs straight at the eye there is no direction across, so the last one is
        // kept.
        if (across != Vector3::zero) side = across;
        const float width = std::max(Lerp(startWidth, endWidth, u), leastWidthPerDistance * Distance(eye, point));
        for (const float v : {0.0f, 1.0f}) {
            mesh.positions.push_back(point + side * (width * (v - 0.5f)));
            mesh.normals.push_back(toEye);
            mesh.tangents.push_back(Vector4::From(side, 1));
            mesh.uvs.push_back({u, v});
            mesh.colors.push_back(Lerp(startColor, endColor, u));
        }
        const auto at = static_cast<std::uint32_t>(2 * i);
        // For i = 1 the triangles are 2, 3, 5 and 2, 5, 4.
        if (i < last) mesh.indices.insert(mesh.indices.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
    }
    mesh.RecalculateBounds();
    list.Add(mesh, *material, {}, &values);
}

void LineRenderer::Draw(DrawList& list, const Camera& camera) {
    // The points are copied so that the conversion leaves the local ones unchanged.
    std::vector<Vector3> world = points;
    if (!useWorldSpace)
        for (Vector3& point : world) point = node().PointToWorld(point);
    DrawThrough(world, list, camera);
}

} // namespace pelmora
