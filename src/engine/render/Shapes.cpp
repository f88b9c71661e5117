/*
 * Builds meshes from grids of squares that are bent into shape. Each builder passes `AddGrid` a
 * function that turns a column and a row into one vertex, and `Finished` then works out tangents
 * and bounds. `CubeSphere` joins six grids, cuts each into patches with `TileGrid`, and at last
 * lets `SplitSeam` mend the texture coordinates where u jumps from 1 to 0.
 */
#include "engine/render/Shapes.h"

#include <map>
#include <span>

namespace pelmora::shapes {
namespace {

/// Appends a sheet of squares, seen from the front when columns run right and rows run up.
void AddGrid(Mesh& mesh, int columns, int rows, const auto& addVertex) {
    // Indices count from here, so several grids can share a mesh. `addVertex` must add exactly one
    // vertex a call.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            addVertex(column, row);
            // The last row and column only close the squares before them. A grid of 1 by 1 has
            // vertices 0 to 3 and the indices 0, 2, 3, 0, 3, 1.
            if (row == rows || column == columns) continue;
            const std::uint32_t corner = first + static_cast<std::uint32_t>(row * (columns + 1) + column);
            const std::uint32_t above = corner + stride;
            mesh.indices.insert(mesh.indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
}

void AddVertex(Mesh& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Eastward from the date line, and back at exactly the same place after the last step.
Vector3 Round(int step, int steps) {
    // The remainder makes the last step use angle 0 again, where the sine and cosine of a rounded
    // 2 pi would be slightly off.
    const float angle = 2 * pi * Share(step % steps, steps);
    return {-std::cos(angle), 0, -std::sin(angle)};
}

MeshPtr Finished(Mesh mesh) {
    mesh.RecalculateTangents();
    mesh.RecalculateBounds();
    return std::make_shared<Mesh>(std::move(mesh));
}

/// Gives the triangles that touch the date line or a pole their own copy of those vertices, with the u of their side.
void SplitSeam(Mesh& mesh) {
    // Keyed by old vertex and new u, so triangles on the same side share one copy.
    std::map<std::pair<std::uint32_t, float>, std::uint32_t> copies;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::span triangle(&mesh.indices[i], 3);
        // The sum serves as well as the average, since its z has the same sign.
        const Vector3 middle = mesh.positions[triangle[0]] + mesh.positions[triangle[1]] + mesh.positions[triangle[2]];
        for (std::uint32_t& index : triangle) {
            const Vector3 position = mesh.positions[index];
            // Exact comparisons work because `CubeSphere` makes these zeros exact, which takes an
            // even number of cells.
            if (position.z != 0 || position.x > 0) continue;
            // At a pole any u would do for the point, so it takes the u of the triangle's middle.
            // On the date line the side with positive z ends at 1 and the other begins at 0.
            const float u = position.x == 0 ? PolarUv(middle).x : middle.z > 0 ? 1 : 0;
            if (u == mesh.uvs[index].x) continue;
            const auto [copy, isNew] = copies.try_emplace({index, u}, mesh.positions.size());
            if (isNew) AddVertex(mesh, position, position, {u, mesh.uvs[index].y});
            // This writes into the mesh's indices. `AddVertex` leaves that array alone, so the
            // span stays valid.
            index = copy->second;
        }
    }
}

} // namespace

void TileGrid(Mesh& mesh, int columns, int rows, int size) {
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    // A copy, because the loops below overwrite the same stretch of indices in a new order.
    const std::vector<std::uint32_t> byRow(mesh.indices.end() - static_cast<std::ptrdiff_t>(6 * cells),
                                           mesh.indices.end());
    // Each cell is visited once, so this ends at the size of the index array. `size` must be at
    // least 1, as it is the step of both loops.
    auto at = static_cast<std::uint32_t>(mesh.indices.size() - 6 * cells);
    for (int top = 0; top < rows; top += size)
        for (int left = 0; left < columns; left += size) {
            mesh.patches.push_back(at);
            // The tiles at the far edges are cut short when `size` does not divide the grid.
            for (int row = top; row < std::min(top + size, rows); ++row)
                for (int column = left; column < std::min(left + size, columns); ++column) {
                    const auto cell = byRow.begin() + 6 * (row * columns + column);
                    std::copy(cell, cell + 6, mesh.indices.begin() + at);
                    at += 6;
                }
        }
}

MeshPtr Sphere(int columns, int rows) {
    Mesh mesh;
    AddGrid(mesh, columns, rows, [&](int column, int row) {
        const float angle = pi * Share(row, rows);
        // Row 0 is the south pole. The sine of a rounded pi is not quite 0, so the last row sets
        // it, and all its vertices meet in one point.
        const Vector3 point =
            Round(column, columns) * (row == rows ? 0 : std::sin(angle)) - Vector3::up * std::cos(angle);
        AddVertex(mesh, point, point, {Share(column, columns), Share(row, rows)});
    });
    return Finished(std::move(mesh));
}

MeshPtr CubeSphere(int cells) {
    // Equal angles instead of equal steps along the face. The edges are exact, so neighbouring faces agree on them.
    const auto spread = [cells](int step) {
        // Counts in half cells from the middle, so both halves mirror each other exactly. With 4
        // cells, step 3 gives 2, half of the way, and so tan(pi / 8), about 0.41; step 4 gives
        // exactly 1.
        const int fromMiddle = 2 * step - cells;
        const float away = std::abs(fromMiddle) == cells ? 1 : Tan(pi / 4 * Share(std::abs(fromMiddle), cells));
        return fromMiddle < 0 ? -away : away;
    };
    Mesh mesh;
    for (const Vector3 out :
         {Vector3::right, -Vector3::right, Vector3::up, -Vector3::up, Vector3::forward, -Vector3::forward}) {
        // Any axis not parallel to `out` will do.
        const Vector3 up = out.y == 0 ? Vector3::up : Vector3::forward;
        const Vector3 right = Cross(out, up);
        AddGrid(mesh, cells, cells, [&](int column, int row) {
            // Adding zero turns -0 into 0.
            const Vector3 point = (out + right * spread(column) + up * spread(row) + Vector3::zero).Normalized();
            const Vector2 uv = PolarUv(point);
            // Date line vertices all start with u 0; `SplitSeam` adds the copies with 1.
            AddVertex(mesh, point, point, {point.z == 0 && point.x < 0 ? 0 : uv.x, uv.y});
        });
        // Must directly follow the face's `AddGrid`, as it reorders the last indices of the mesh.
        // With 20 cells a tile is 3 wide, which makes 7 tiles a side. `SplitSeam` later changes
        // index values but not their order, so the patches hold.
        TileGrid(mesh, cells, cells, (cells + 7) / 8);
    }
    SplitSeam(mesh);
    return Finished(std::move(mesh));
}

MeshPtr Quad() {
    Mesh mesh;
    AddGrid(mesh, 1, 1, [&](int column, int row) {
        const Vector2 uv{Share(column, 1), Share(row, 1)};
        AddVertex(mesh, {2 * uv.x - 1, 2 * uv.y - 1, 0}, -Vector3::forward, uv);
    });
    return Finished(std::move(mesh));
}

MeshPtr Ring(float innerRadius, float outerRadius, int segments) {
    Mesh mesh;
    // The grid's single column leads from the inner to the outer edge, and its rows go round.
    AddGrid(mesh, 1, segments, [&](int outer, int segment) {
        AddVertex(mesh, Round(segment, segments) * (outer ? outerRadius : innerRadius), Vector3::up,
                  {Share(outer, 1), Share(segment, segments)});
    });
    return Finished(std::move(mesh));
}

MeshPtr Lathe(const std::vector<Vector2>& outline, int segments) {
    Mesh mesh;
    const int last = static_cast<int>(outline.size()) - 1;
    // Clamping lets the first and last points, which lack a neighbour on one side, use themselves
    // instead.
    const auto at = [&](int row) { return outline[static_cast<std::size_t>(Clamp(row, 0, last))]; };
    AddGrid(mesh, segments, last, [&](int segment, int row) {
        const Vector3 out = Round(segment, segments);
        // The direction from the previous to the next point. Turned by a quarter it is the normal:
        // for an upright wall it is (0, 1), and the normal points straight out.
        const Vector2 along = (at(row + 1) - at(row - 1)).Normalized();
        // The maximum avoids dividing 0 by 0 for an outline of a single point.
        AddVertex(mesh, out * at(row).x + Vector3::up * at(row).y, out * along.y - Vector3::up * along.x,
                  {Share(segment, segments), Share(row, std::max(last, 1))});
    });
    return Finished(std::move(mesh));
}

} // namespace pelmora::shapes
