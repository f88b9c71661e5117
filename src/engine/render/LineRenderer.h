#pragma once

#include "engine/render/Drawable.h"

namespace pelmora {

/// A ribbon that faces the camera. To its shader, u runs from the start to the end and v across, the way that its
/// tangent points; its normal faces the eye.
class Ribbon : public Drawable {
public:
    MaterialPtr material; ///< The plain "line" shader while unset.
    float startWidth = 1; ///< In world units.
    float endWidth = 1;
    float minPixelWidth = 1.5f; ///< At 720 lines; keeps a far one from breaking up.
    Color startColor;
    Color endColor;
    ShaderValues values; ///< For this ribbon alone.

protected:
    void DrawThrough(std::span<const Vector3> worldPoints, DrawList& list, const Camera& camera);

private:
    Mesh mesh;
};

class LineRenderer : public Ribbon {
public:
    std::vector<Vector3> points;
    bool useWorldSpace = true; ///< Else the points are local to the node.

    void Draw(DrawList& list, const Camera& camera) override;
};

} // namespace pelmora
