/*
 * Hands a node's mesh and material to the draw list, and can give the renderer a private material
 * or its box in the world.
 */
#include "engine/render/MeshRenderer.h"

namespace pelmora {

MaterialPtr MeshRenderer::OwnMaterial() {
    // Assigning another shared material later makes the next call copy again, since the weak
    // reference then no longer matches.
    if (material && material != ownMaterial.lock()) ownMaterial = material = material->Copy();
    return material;
}

Bounds MeshRenderer::WorldBounds() const {
    const Matrix4& toWorld = node().LocalToWorld();
    const Bounds local = mesh ? mesh->bounds : Bounds{};
    const Vector3 center = toWorld.MultiplyPoint(local.Center());
    // Starts from a point inside the result, so only the eight turned corners set its size.
    Bounds world{center, center};
    for (const float x : {local.min.x, local.max.x})
        for (const float y : {local.min.y, local.max.y})
            for (const float z : {local.min.z, local.max.z}) world.Enclose(toWorld.MultiplyPoint({x, y, z}));
    return world;
}

void MeshRenderer::Draw(DrawList& list, const Camera& /*camera*/) {
    if (mesh && material) list.Add(*mesh, *material, node().LocalToWorld(), &values);
}

MeshRenderer& AddMesh(Node& node, MeshPtr mesh, MaterialPtr material) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

} // namespace pelmora
