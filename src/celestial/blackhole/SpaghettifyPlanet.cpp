/*
 * Rebuilds the mesh in each late update from a saved copy of its vertices, either stretched along
 * the direction to the black hole or restored. Starting from the saved vertices keeps the stretch
 * from adding up.
 */
#include "celestial/blackhole/SpaghettifyPlanet.h"

namespace pelmora {

// With gain 0.5, a vertex 2 units out toward the hole moves to 3, and the opposite one to -3. One
// at right angles stays at 2, because the compressed direction is normalized again.
Vector3 TidalStretch(Vector3 vertex, Vector3 axis, float gain, float perpendicularCompress) {
    const float height = vertex.Length();
    // A vertex at the centre has no direction to normalize.
    if (height < 1e-6f) return vertex;
    const Vector3 n = vertex / height;
    const float along = Dot(n, axis);
    const Vector3 w = (axis * along + (n - axis * along) * perpendicularCompress).Normalized();
    return (w + axis * (gain * along)) * height;
}

void SpaghettifyPlanet::Awake() {
    auto* renderer = node().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    mesh = renderer->mesh = std::make_shared<Mesh>(*renderer->mesh);
    source = mesh->positions;
}

void SpaghettifyPlanet::LateUpdate() {
    if (!mesh) return;
    blackHole&& spaghettifyAmount > 0 ? Stretch() : Restore();
    mesh->MarkChanged(Mesh::Positions);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
}

void SpaghettifyPlanet::Stretch() {
    const Vector3 toHole = blackHole->Position() - node().Position();
    const Vector3 axis = node().DirectionToLocal(toHole.Normalized()).Normalized();
    // The gain falls with a power of the distance: at 10 units with the default values and an
    // amount of 1 it is 0.0015. The floor avoids a division by 0.
    const float gain = tidalStrength / std::pow(std::max(toHole.Length(), 0.001f), distancePower) * maxStretchFactor *
                       spaghettifyAmount;
    for (std::size_t i = 0; i < source.size(); ++i)
        mesh->positions[i] = TidalStretch(source[i], axis, gain, perpendicularCompress);
}

void SpaghettifyPlanet::Restore() {
    mesh->positions = source;
}

} // namespace pelmora
