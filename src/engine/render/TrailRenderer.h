#pragma once

#include "engine/render/LineRenderer.h"

#include <deque>

namespace pelmora {

/// The path that its node has taken lately; it starts at the node and ends at the oldest point.
class TrailRenderer : public Ribbon {
public:
    float time = 1; ///< Scaled seconds that a point lasts.
    float minVertexDistance = 5; ///< In world units.
    Ref<Node> frame; ///< When set, the trail is carried along by this node instead of staying in the world.

    void Clear() { points.clear(); }
    void Draw(DrawList& list, const Camera& camera) override;

private:
    struct Point {
        Vector3 position;
        float age;
    };

    void LateUpdate() override;

    std::deque<Point> points;
};

} // namespace pelmora
