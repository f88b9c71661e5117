#pragma once

#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// A tidal stretch of a planet's mesh along the line to a black hole, driven only by its own values: the near side
/// bulges toward the black hole and the far side away from it.
class SpaghettifyPlanet : public Component {
public:
    Ref<Node> blackHole;
    float spaghettifyAmount = 0; ///< 0 or less shows the mesh unchanged.
    float maxStretchFactor = 1.5f;
    float perpendicularCompress = 0.7f; ///< On the part of each direction across the axis.
    float distancePower = 3;
    float tidalStrength = 1;

private:
    void Awake() override;
    void LateUpdate() override;
    void Stretch();
    void Restore();

    MeshPtr mesh;
    std::vector<Vector3> source;
};

/// Where the stretch puts a vertex, with `axis` the local unit direction to the black hole.
Vector3 TidalStretch(Vector3 vertex, Vector3 axis, float gain, float perpendicularCompress);

} // namespace pelmora
