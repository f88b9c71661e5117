/*
 * Records where the node has been and draws a ribbon through it. `LateUpdate` ages the points,
 * drops old ones at the back and adds new ones at the front, so ages never fall towards the back,
 * and `Draw` relies on that order.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Time.h"

namespace pelmora {

void TrailRenderer::LateUpdate() {
    for (Point& point : points) point.age += Time::delta;
    // One point past its time stays, so that the tail can slide along the last stretch instead of jumping.
    while (points.size() > 1 && points[points.size() - 2].age >= time) points.pop_back();

    const Vector3 here = frame ? frame->PointToLocal(node().Position()) : node().Position();
    // Turns a distance within the frame into world units, by the largest axis.
    const float scale = frame ? frame->WorldScale().MaxAbs() : 1;
    if (points.empty() || Distance(points.front().position, here) * scale >= minVertexDistance)
        points.push_front({here, 0});
}

void TrailRenderer::Draw(DrawList& list, const Camera& camera) {
    const Matrix4 toWorld = frame ? frame->LocalToWorld() : Matrix4{};
    std::vector<Vector3> world{node().Position()};
    float lastAge = 0;
    for (const Point& point : points) {
        const Vector3 position = toWorld.MultiplyPoint(point.position);
        if (point.age > time) {
            // Cuts the last stretch where the age would equal `time`. With `time` 1 and ages 0.9
            // and 1.1, the tail ends halfway.
            world.push_back(Lerp(world.back(), position, InverseLerp(lastAge, point.age, time)));
            break;
        }
        // A point of age 0 was just put down at the node, which already begins the line.
        if (point.age > 0) world.push_back(position);
        lastAge = point.age;
    }
    DrawThrough(world, list, camera);
}

} // namespace pelmora
