/*
 * Turns a sphere mesh into ground that can be refined, and keeps it consistent while faces are
 * halved. Weld merges the source's duplicate vertices, Build then adds its triangles as roots
 * sorted into bins, and SplitEdge replaces the faces on both sides of an edge by two children
 * each. A split face leaves the edge map and the drawn triangles but stays in the face list, where
 * searches descend through it from the bins to the leaves. Vertex ids index the mesh streams and
 * the direction and incident lists alike, so these must grow together.
 */
#include "mars/terrain/MarsImpactTerrain.h"

namespace pelmora {
namespace {

constexpr double uvSteps = 1e6;

/// Longitude 0 is at u = 0.
Vector2 UvOf(Vector3 direction) {
    // Repeat lifts the negative half of the turn, so -0.25 becomes 0.75. v runs from 0 at the
    // south pole to 1 at the north.
    return {Repeat(Atan2(direction.z, direction.x) / (2 * pi), 1), SafeAsin(direction.y) / pi + 0.5f};
}

int UvStep(float coordinate) {
    return RoundToInt(coordinate * static_cast<float>(uvSteps));
}

/// How far from the origin a ray meets the triangle, with a little slack so that none slips between two.
std::optional<float> RayDistance(Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a, p = Cross(direction, ac), q = Cross(-a, ab);
    const float determinant = Dot(ab, p);
    // The limit is tiny because the determinant shrinks with the triangle's area, and finely
    // refined faces must still be hit.
    if (std::abs(determinant) < 1e-20f) return std::nullopt;
    const float u = Dot(-a, p) / determinant, v = Dot(direction, q) / determinant;
    if (u < -0.001f || v < -0.001f || u + v > 1.001f) return std::nullopt;
    return Dot(ac, q) / determinant;
}

} // namespace

// The finaliser of MurmurHash3: the keys of neighbouring edges differ in few bits.
std::size_t MarsImpactTerrain::KeyHash::operator()(EdgeKey key) const noexcept {
    key = (key ^ key >> 33) * 0xff51afd7ed558ccdULL;
    key = (key ^ key >> 33) * 0xc4ceb9fe1a85ec53ULL;
    key ^= key >> 33;
    return static_cast<std::uint32_t>(key ^ key >> 32);
}

MarsImpactTerrain::EdgeKey MarsImpactTerrain::Key(int a, int b) {
    // The order of the ends does not matter: 7 and 3 pack like 3 and 7, with 3 in the upper half.
    // Ends therefore cannot tell which way a face runs along the edge.
    return static_cast<EdgeKey>(std::min(a, b)) << 32 | static_cast<std::uint32_t>(std::max(a, b));
}

std::pair<int, int> MarsImpactTerrain::Ends(EdgeKey key) {
    return {static_cast<int>(key >> 32), static_cast<int>(key & 0xFFFFFFFF)};
}

/// Unlike `Normalized`, it keeps the direction of the tiny normals that the smallest craters have.
Vector3 MarsImpactTerrain::Unit(Vector3 v, Vector3 fallback) {
    return v.SqrLength() > 1e-30f ? v / v.Length() : fallback;
}

MarsImpactTerrain::MarsImpactTerrain(const Mesh& source) : MarsImpactTerrain(source, Unbuilt{}) {
    Build(source, 0).Finish();
}

MarsImpactTerrain::MarsImpactTerrain(const Mesh& source, Unbuilt) {
    // Room for dozens of craters, so that no list is moved in the middle of a frame. They may still grow beyond it.
    const std::size_t room = 3 * source.positions.size();
    [room](auto&... lists) { (lists.reserve(room), ...); }(mesh->positions, mesh->normals, mesh->tangents, mesh->uvs,
                                                           directions, incident);
    mesh->indices.reserve(6 * room);
    faces.reserve(4 * room);
    edges.reserve(3 * room);

    // Bins lie row by row from the south, 15° to a side, in the order that AddRoot's index relies
    // on. Their radius starts at 0 and grows with the roots.
    for (int row = 0; row < BinRows; ++row)
        for (int column = 0; column < BinColumns; ++column)
            bins.push_back({{ToDirection({(row + 0.5f) / BinRows * 180 - 90, (column + 0.5f) / BinColumns * 360})}});
    Weld(source);
}

Routine MarsImpactTerrain::Build(const Mesh& source, int facesPerStep) {
    // Collapsed faces are left out, so patch starts shift: after 10 of them, one at source index
    // 300 starts at 270.
    auto patch = source.patches.begin();
    for (std::size_t i = 0, added = 0; i + 2 < source.indices.size(); i += 3) {
        // The count starts at 0, so there is also a wait before the first face; with 2048 the
        // waits come before faces 0, 2048, 4096 and so on.
        if (facesPerStep > 0 && added++ % static_cast<std::size_t>(facesPerStep) == 0) co_await Wait::NextFrame();
        // The source's patches become the relief's, and the faces that craters add later join the last.
        for (; patch != source.patches.end() && *patch <= i; ++patch)
            mesh->patches.push_back(static_cast<std::uint32_t>(mesh->indices.size()));
        const int a = welded[source.indices[i]], b = welded[source.indices[i + 1]], c = welded[source.indices[i + 2]];
        // Welding can merge two corners, as at a pole, and such a face has no area.
        if (a != b && b != c && c != a) AddRoot({a, b, c});
    }
    // The faces above are looked up in this table, so Build can run only once.
    welded = {};
    UpdateBounds();
}

void MarsImpactTerrain::Weld(const Mesh& source) {
    welded.reserve(source.positions.size());
    std::unordered_map<std::uint64_t, int, KeyHash> byPlace(source.positions.size());
    for (std::size_t i = 0; i < source.positions.size(); ++i) {
        const int u = UvStep(source.uvs[i].x), v = UvStep(source.uvs[i].y);
        // At a pole every u is the same place, and u = 1 is the same meridian as u = 0, so all of
        // these use 0 in the key.
        const bool shared = v == 0 || v == uvSteps || u == uvSteps;
        const auto place = static_cast<std::uint64_t>(v) << 32 | static_cast<std::uint32_t>(shared ? 0 : u);
        // The id is entered before its vertex exists; AddVertex then hands out that very number.
        const auto [entry, isNew] = byPlace.try_emplace(place, VertexCount());
        if (isNew) AddVertex(source.positions[i], source.normals[i], source.positions[i].Normalized());
        welded.push_back(entry->second);
    }
}

void MarsImpactTerrain::AddRoot(std::array<int, 3> corners) {
    const int face = AddFace(corners, -1);
    const Vector2 uv = UvOf(faces[face].cap.center);
    const int row = Clamp(FloorToInt(uv.y * BinRows), 0, BinRows - 1);
    Bin& bin = bins[row * BinColumns + Clamp(FloorToInt(uv.x * BinColumns), 0, BinColumns - 1)];
    bin.roots.push_back(face);
    // A face may reach past its bin's cell, so the cap widens to the corners, or searches near
    // them could skip the bin.
    for (const int corner : corners)
        bin.cap.radius = std::max(bin.cap.radius, Distance(bin.cap.center, directions[corner]));
}

int MarsImpactTerrain::AddVertex(Vector3 position, Vector3 normal, Vector3 direction) {
    const Vector3 east = Unit({-direction.z, 0, direction.x}, Vector3::forward);
    return AppendVertex(position, normal, direction, Vector4::From(east, -1), UvOf(direction));
}

int MarsImpactTerrain::AppendVertex(Vector3 position, Vector3 normal, Vector3 direction, Vector4 tangent, Vector2 uv) {
    const int id = VertexCount();
    mesh->positions.push_back(position);
    mesh->normals.push_back(normal);
    mesh->tangents.push_back(tangent);
    mesh->uvs.push_back(uv);
    directions.push_back(direction);
    // Real vertices get a leaf in AddFace, while a copy made for drawing keeps -1.
    incident.push_back(-1);
    for (const auto stream : {Mesh::Positions, Mesh::Normals, Mesh::Tangents, Mesh::Uvs})
        mesh->MarkChanged(stream, id, 1);
    return id;
}

int MarsImpactTerrain::AddFace(std::array<int, 3> corners, int slot) {
    const int face = static_cast<int>(faces.size());
    if (slot < 0) {
        slot = TriangleCount();
        mesh->indices.resize(mesh->indices.size() + 3);
    }
    WriteRenderTriangle(corners, slot);

    Cap cap{(directions[corners[0]] + directions[corners[1]] + directions[corners[2]]).Normalized()};
    for (int i = 0; i < 3; ++i) {
        cap.radius = std::max(cap.radius, Distance(cap.center, directions[corners[i]]) + 1e-6f);
        // A new edge starts with both sides free. It has room for two faces, so a parent must be
        // unlinked before its children are added.
        Edge& edge = edges[Key(corners[i], corners[(i + 1) % 3])];
        (edge.first < 0 ? edge.first : edge.second) = face;
        // The two children of a split cover all corners of their parent, so no vertex is left
        // pointing at it.
        incident[corners[i]] = face;
    }
    faces.push_back({corners, slot, cap});
    return face;
}

void MarsImpactTerrain::RemoveFaceEdges(int face) {
    const auto corners = faces[face].corners;
    for (int i = 0; i < 3; ++i) {
        const EdgeKey key = Key(corners[i], corners[(i + 1) % 3]);
        // The neighbour moves to the first side, which leaves the second free for a child.
        if (const int other = edges.at(key).Other(face); other >= 0)
            edges[key] = {other, -1};
        else
            edges.erase(key);
    }
}

bool MarsImpactTerrain::Pole(int id) const {
    return directions[id].x * directions[id].x + directions[id].z * directions[id].z < 1e-12f;
}

void MarsImpactTerrain::WriteRenderTriangle(std::array<int, 3> corners, int slot) {
    std::array<float, 3> u{};
    float least = 1, most = 0;
    for (int i = 0; i < 3; ++i) {
        u[i] = mesh->uvs[corners[i]].x;
        if (Pole(corners[i])) continue;
        least = std::min(least, u[i]);
        most = std::max(most, u[i]);
    }
    // A range of more than half a turn is taken to mean the seam: 0.98, 0.01 and 0.99 become 0.98,
    // 1.01 and 0.99.
    const bool spansSeam = most - least > 0.5f;
    for (float& value : u) value += spansSeam && value < 0.5f ? 1.0f : 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A pole has no u of its own and takes the middle of the other two, which are already
        // shifted: 0.25 and 0.27 give 0.26.
        if (Pole(corners[i])) u[i] = (u[(i + 1) % 3] + u[(i + 2) % 3]) / 2;
        mesh->indices[3 * slot + i] = static_cast<std::uint32_t>(RenderVertex(corners[i], u[i]));
    }
    mesh->MarkChanged(Mesh::Indices, 3 * static_cast<std::size_t>(slot), 3);
}

int MarsImpactTerrain::RenderVertex(int id, float u) {
    if (std::abs(mesh->uvs[id].x - u) < 1e-7f) return id;
    for (const int alias : aliasesByVertex[id])
        if (UvStep(mesh->uvs[alias].x) == UvStep(u)) return alias;

    // At a pole each copy gets the east of its own u, where the vertex itself has only a fallback.
    const Vector4 tangent = Pole(id) ? Vector4{-std::sin(2 * pi * u), 0, std::cos(2 * pi * u), -1} : mesh->tangents[id];
    // The copy holds its own position and normal, so whatever moves a vertex must move its aliases
    // too, or the seam opens.
    const int alias =
        AppendVertex(mesh->positions[id], mesh->normals[id], directions[id], tangent, {u, mesh->uvs[id].y});
    aliasesByVertex[id].push_back(alias);
    return alias;
}

MarsImpactTerrain::Chord MarsImpactTerrain::ChordOf(int a, int b) const {
    // Measured between unit directions, so that relief does not decide which edge is longest.
    return {Key(a, b), (directions[a] - directions[b]).SqrLength()};
}

MarsImpactTerrain::Chord MarsImpactTerrain::LongestEdge(int face) const {
    const auto [a, b, c] = faces[face].corners;
    return std::ranges::max({ChordOf(a, b), ChordOf(b, c), ChordOf(c, a)}, {}, &Chord::sqrLength);
}

void MarsImpactTerrain::SplitEdge(EdgeKey key, std::vector<int>& search) {
    // This is a copy, since RemoveFaceEdges erases the entry.
    const Edge edge = edges.at(key);
    const auto [a, b] = Ends(key);
    // On the old edge, not lifted to the sphere, so that refining never shows.
    const Vector3 position = (mesh->positions[a] + mesh->positions[b]) / 2, direction = position.Normalized();
    const int midpoint = AddVertex(position, Unit(mesh->normals[a] + mesh->normals[b], direction), direction);
    for (const int face : {edge.first, edge.second})
        if (face >= 0) RemoveFaceEdges(face);
    for (const int face : {edge.first, edge.second})
        if (face >= 0) SplitFace(face, key, midpoint, search);
}

void MarsImpactTerrain::SplitFace(int face, EdgeKey key, int midpoint, std::vector<int>& search) {
    auto corners = faces[face].corners;
    const int from = Key(corners[0], corners[1]) == key ? 0 : Key(corners[1], corners[2]) == key ? 1 : 2;
    // Rotating puts the split edge first without changing the winding.
    std::ranges::rotate(corners, corners.begin() + from);
    const auto [a, b, opposite] = corners;
    // The first child draws over its parent's triangle and the second adds one, so splitting an
    // edge between two faces adds two triangles and leaves no gap.
    const int child0 = AddFace({a, midpoint, opposite}, faces[face].slot);
    const int child1 = AddFace({midpoint, b, opposite}, -1);
    // Looked up again by id, as AddFace may have moved the list.
    faces[face].child0 = child0;
    faces[face].child1 = child1;
    search.insert(search.end(), {child0, child1});
}

std::vector<int> MarsImpactTerrain::SeedSearch(Cap target) const {
    std::vector<int> roots;
    for (const Bin& bin : bins)
        if (bin.cap.Intersects(target)) roots.insert(roots.end(), bin.roots.begin(), bin.roots.end());
    return roots;
}

std::vector<int> MarsImpactTerrain::FindLeaves(Cap target) const {
    std::vector<int> leaves;
    for (std::vector<int> search = SeedSearch(target); !search.empty();) {
        const int id = search.back();
        search.pop_back();
        // A miss here drops the whole subtree.
        if (!faces[id].cap.Intersects(target)) continue;
        if (faces[id].Leaf())
            leaves.push_back(id);
        else
            search.insert(search.end(), {faces[id].child0, faces[id].child1});
    }
    return leaves;
}

float MarsImpactTerrain::SurfaceRadius(Vector3 direction) const {
    direction = direction.Normalized();
    // Caps are wider than their triangles and let neighbours in, so each candidate gets the exact
    // test.
    for (const int leaf : FindLeaves({direction, 1e-6f})) {
        const auto [a, b, c] = faces[leaf].corners;
        if (const auto hit = RayDistance(direction, mesh->positions[a], mesh->positions[b], mesh->positions[c]))
            return *hit;
    }
    return 1;
}

void MarsImpactTerrain::UpdateBounds() {
    // The box is not measured from the vertices, so it fits only while none lies farther out than
    // maximumRadius.
    mesh->bounds = {Vector3::one * -maximumRadius, Vector3::one * maximumRadius};
}

} // namespace pelmora
