#include "celestial/Shards.h"

#include "engine/math/Random.h"
#include "engine/render/Shapes.h"

#include <map>
#include <set>

namespace pelmora {
namespace {

using Index = std::uint32_t;
using Edge = std::pair<Index, Index>;

/// A globe whose triangles are shared out among the cells round some seeds.
struct Crust {
    Mesh globe;
    std::vector<Vector3> seeds;
    std::vector<Index> welded; ///< For each vertex, the first one at the same place.
    std::vector<std::vector<Index>> cells; ///< The corners of each cell's triangles.
};

/// A golden spiral, shaken so that the cells differ in size and shape.
std::vector<Vector3> ScatterSeeds(int count, Random& random) {
    std::vector<Vector3> seeds;
    const auto total = static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const auto step = static_cast<float>(i);
        const Vector3 even = ToDirection({SafeAsin((2 * step + 1) / total - 1) * radToDeg, 137.50776f * step});
        seeds.push_back((even + random.InsideUnitSphere() * (1.7f / std::sqrt(total))).Normalized());
    }
    return seeds;
}

/// Draws the vertices between two cells towards the true border, which turns the mesh's stairs into a ragged crack.
void StraightenBorders(Crust& crust) {
    Mesh& globe = crust.globe;
    std::vector<std::set<std::size_t>> owners(globe.positions.size());
    for (std::size_t cell = 0; cell < crust.cells.size(); ++cell)
        for (const Index corner : crust.cells[cell]) owners[crust.welded[corner]].insert(cell);
    for (std::size_t i = 0; i < globe.positions.size(); ++i) {
        const auto& between = owners[crust.welded[i]];
        Vector3& point = globe.positions[i];
        if (between.size() != 2 || std::abs(point.y) > 0.99f) continue; // The map is too pinched at the poles.
        const Vector3 across = (crust.seeds[*between.begin()] - crust.seeds[*between.rbegin()]).Normalized();
        point = (point - across * (0.65f * Dot(point, across))).Normalized();
        const Vector2 uv = PolarUv(point);
        globe.uvs[i] = {uv.x + std::round(globe.uvs[i].x - uv.x), uv.y}; // On its own side of the date line.
    }
}

Crust CrackedCrust(int count, Random& random) {
    Crust crust{*shapes::CubeSphere(count > 150 ? 32 : 24), ScatterSeeds(count, random), {}, {}};
    const Mesh& globe = crust.globe;
    std::map<std::array<float, 3>, Index> firstAt;
    for (const Vector3 p : globe.positions)
        crust.welded.push_back(firstAt.try_emplace({p.x, p.y, p.z}, crust.welded.size()).first->second);
    crust.cells.resize(crust.seeds.size());
    for (auto corner = globe.indices.begin(); corner != globe.indices.end(); corner += 3) {
        const Vector3 middle = globe.positions[corner[0]] + globe.positions[corner[1]] + globe.positions[corner[2]];
        const auto nearest = std::ranges::max_element(crust.seeds, {}, [&](Vector3 seed) { return Dot(seed, middle); });
        auto& cell = crust.cells[static_cast<std::size_t>(nearest - crust.seeds.begin())];
        cell.insert(cell.end(), corner, corner + 3);
    }
    StraightenBorders(crust);
    return crust;
}

/// The edges of a cell that no second triangle of it shares.
std::set<Edge> Outline(const Crust& crust, const std::vector<Index>& corners) {
    std::set<Edge> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Index from = crust.welded[corners[i]], to = crust.welded[corners[i % 3 == 2 ? i - 2 : i + 1]];
        if (!outline.erase({to, from})) outline.insert({from, to});
    }
    return outline;
}

Index AddVertex(Mesh& mesh, Vector3 point, Vector2 uv, bool broken) {
    mesh.positions.push_back(point);
    mesh.uvs.push_back(uv);
    mesh.extras.push_back(Vector4::From(point, broken ? 1 : 0));
    return static_cast<Index>(mesh.positions.size() - 1);
}

/// Closes a cell from below: a steep, rough wall under its outline, and a blunt root under that.
void AddBrokenFaces(Mesh& mesh, const Crust& crust, const std::set<Edge>& outline, Vector3 axis, float depth,
                    Random& random) {
    const Index root = AddVertex(mesh, axis * (1 - depth), PolarUv(axis), true);
    std::map<Index, Index> rims; // The vertex after a rim's is the foot of the wall below it.
    const auto rimOf = [&](Index corner) {
        const auto [rim, isNew] = rims.try_emplace(corner, mesh.positions.size());
        if (isNew) {
            const Vector3 top = crust.globe.positions[corner];
            const Vector3 foot = Lerp(top, axis, random.Range(0.1f, 0.3f)) * (1 - depth * random.Range(0.55f, 0.75f));
            for (const Vector3 point : {top, foot}) AddVertex(mesh, point, crust.globe.uvs[corner], true);
        }
        return rim->second;
    };
    for (const auto& [from, to] : outline) {
        const Index a = rimOf(from), b = rimOf(to);
        mesh.indices.insert(mesh.indices.end(), {b, a, a + 1, b, a + 1, b + 1, b + 1, a + 1, root});
    }
}

Shard CutShard(const Crust& crust, const std::vector<Index>& corners, float depth, Random& random) {
    Mesh mesh;
    Vector3 axis;
    std::map<Index, Index> copies;
    for (const Index corner : corners) {
        const auto [copy, isNew] = copies.try_emplace(corner, mesh.positions.size());
        if (isNew) AddVertex(mesh, crust.globe.positions[corner], crust.globe.uvs[corner], false);
        mesh.indices.push_back(copy->second);
        axis += crust.globe.positions[corner];
    }
    axis = axis.Normalized();
    AddBrokenFaces(mesh, crust, Outline(crust, corners), axis, depth, random);
    mesh.RecalculateNormals();
    // The globe's own normals, or the light would show the cracks.
    std::copy_n(mesh.positions.begin(), copies.size(), mesh.normals.begin());

    const Vector3 pivot = axis * (1 - 0.4f * depth);
    float radius = 0;
    for (Vector3& point : mesh.positions) radius = std::max(radius, (point -= pivot).Length());
    mesh.RecalculateBounds();
    return {std::make_shared<Mesh>(std::move(mesh)), pivot, radius};
}

} // namespace

const std::vector<Shard>& SphereShards(int count, float depth) {
    static std::map<std::pair<int, float>, std::vector<Shard>> cuts;
    std::vector<Shard>& shards = cuts[{count, depth}];
    if (!shards.empty()) return shards;

    Random random(static_cast<std::uint32_t>(count)); // Not the game's, whose draws must not depend on the cache.
    const Crust crust = CrackedCrust(count, random);
    for (const auto& corners : crust.cells)
        if (!corners.empty()) shards.push_back(CutShard(crust, corners, depth * random.Range(0.75f, 1.15f), random));
    return shards;
}

} // namespace pelmora
