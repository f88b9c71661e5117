#pragma once

#include "engine/render/Mesh.h"

// Meshes with normals, tangents, texture coordinates and bounds, centred on the origin.
namespace pelmora::shapes {

/// Radius 1, mapped as `PolarUv` maps it, with doubled vertices along the date line. 2 x columns x rows triangles.
MeshPtr Sphere(int columns, int rows);
/// Radius 1, from a cube with `cells` x `cells` squares a face (an even number), which spreads the vertices evenly.
/// Mapped as `Sphere`; doubled vertices are equal bit for bit. 12 x cells² triangles, in 8 x 8 patches a face.
MeshPtr CubeSphere(int cells);
/// Orders the cells of the grid that the mesh's indices end with, six indices a cell row by row, in square tiles of
/// `size` cells, each a patch.
void TileGrid(Mesh& mesh, int columns, int rows, int size);
/// 2 by 2 in the XY plane, facing -Z.
MeshPtr Quad();
/// Flat in the XZ plane, facing up; u runs outward and v round.
MeshPtr Ring(float innerRadius, float outerRadius, int segments);
/// An outline of (radius, y) points in rising y, turned about the Y axis.
MeshPtr Lathe(const std::vector<Vector2>& outline, int segments);

} // namespace pelmora::shapes
