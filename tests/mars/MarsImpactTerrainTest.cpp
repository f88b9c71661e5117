/*
 * Checks a globe mesh that takes craters in two stages: a preparation, which may be spread over
 * frames, refines the mesh where the crater will lie, and applying it then moves the surface. The
 * source is a sphere of cells 15 degrees wide, so even a large crater needs new vertices. After
 * the changes the whole mesh is searched for cracks, and heights are read back through the surface
 * radius in a given direction, where 1 is untouched ground.
 */
#include "impacts/terrain/ImpactCraterShape.h"
#include "mars/view/MarsPlanetView.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr int columns = 24, rows = 12;

MarsImpactTerrain CoarseTerrain() {
    return MarsImpactTerrain(*MarsPlanetView::BuildSphere(columns, rows, nullptr));
}

// Runs the preparation to its end before applying, since applying throws unless this very crater
// stands fully prepared.
void Strike(MarsImpactTerrain& terrain, Vector3 direction, float angularRadius) {
    terrain.Prepare(direction, angularRadius).Finish();
    terrain.Apply(direction, angularRadius);
}

/// As it is drawn: each edge is run along once in each direction, and no triangle wraps round the map.
void ExpectWatertight(const Mesh& mesh) {
    using Point = std::array<float, 3>;
    // Edges are keyed by the positions of their ends and not by vertex index, because vertices on
    // the map's seam share a place but differ in texture coordinates. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    std::map<std::pair<Point, Point>, int> edges;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // The third corner of a triangle joins back to its first, two indices earlier.
        const std::uint32_t from = mesh.indices[i], to = mesh.indices[i % 3 == 2 ? i - 2 : i + 1];
        ++edges[{std::bit_cast<Point>(mesh.positions[from]), std::bit_cast<Point>(mesh.positions[to])}];
        ASSERT_LT(std::abs(mesh.uvs[from].x - mesh.uvs[to].x), 0.5f);
        // Normals must point away from the centre, or the ground would be lit from the inside.
        ASSERT_GT(Dot(mesh.normals[from], mesh.positions[from]), 0);
    }
    for (const auto& [edge, count] : edges) ASSERT_TRUE(count == 1 && edges.contains({edge.second, edge.first}));
}

TEST(MarsImpactTerrain, TheSeamAndThePolesAreWeldedShut) {
    const MarsImpactTerrain terrain = CoarseTerrain();
    // The 24 by 12 cells make 576 triangles, but in the top and bottom rows one of each cell's two
    // shrinks to nothing at the pole. That leaves 576 - 48 = 528.
    EXPECT_EQ(terrain.TriangleCount(), 2 * columns * (rows - 1));
    ExpectWatertight(*terrain.GetMesh());
    // A zero direction points nowhere and is answered with the untouched radius.
    EXPECT_EQ(terrain.SurfaceRadius({}), 1);
}

// The weld keys a vertex by its place in millionths of the map, and a place on a half goes to the even neighbour.
TEST(MarsImpactTerrain, AVertexOnAHalfMillionthWeldsToTheEvenOne) {
    // Here 2.5 goes to 2 and 3.5 goes to 4. Rounding halves upwards would instead weld 2.5 to 3
    // and fail the first two cases.
    const struct {
        float first, second; // In millionths.
        bool welded;
    } cases[] = {{2, 2.5f, true}, {2.5f, 3, false}, {3.5f, 4, true}, {3, 3.5f, false}};
    for (const auto& [first, second, welded] : cases) {
        Mesh source;
        for (const float step : {first, second}) {
            const float u = step / 1e6f;
            // Were the product to come back a hair off the half, the case would pass or fail
            // without testing the tie at all.
            ASSERT_EQ(u * 1e6f, step) << "the key is taken from this very product";
            source.positions.push_back(ToDirection({0, u * 360}));
            source.normals.push_back(source.positions.back());
            source.uvs.push_back({u, 0.5f});
        }
        // The source has no triangles, so the count shows the work of the weld alone.
        const MarsImpactTerrain terrain(source, MarsImpactTerrain::Unbuilt{});
        EXPECT_EQ(terrain.VertexCount(), welded ? 1 : 2) << first << " and " << second;
    }
}

TEST(MarsImpactTerrain, BuiltOverFramesItIsTheSameAsBuiltAtOnce) {
    const MeshPtr source = MarsPlanetView::BuildSphere(columns, rows, nullptr);
    const MarsImpactTerrain atOnce(*source);
    MarsImpactTerrain spread(*source, MarsImpactTerrain::Unbuilt{});
    Routine building = spread.Build(*source, 100);
    int frames = 0;
    while (building.Step()) ++frames;
    // The count is of the source's 576 faces, before the empty ones at the poles are dropped: (576
    // + 99) / 100 gives 6 waits.
    EXPECT_EQ(frames, (2 * columns * rows + 99) / 100) << "a wait before each hundred faces";
    EXPECT_EQ(spread.GetMesh()->indices, atOnce.GetMesh()->indices);
    EXPECT_EQ(spread.GetMesh()->positions, atOnce.GetMesh()->positions);
    EXPECT_EQ(spread.GetMesh()->bounds.max, atOnce.GetMesh()->bounds.max);
    ExpectWatertight(*spread.GetMesh());
}

// The coarse source also makes every list outgrow the room that was kept for it.
TEST(MarsImpactTerrain, CratersOfAnySizeAnywhereHaveTheirProfileAndNoCracks) {
    struct Case {
        LatLon place;
        float radiusKm;
    };
    MarsImpactTerrain terrain = CoarseTerrain();
    for (const auto [place, radiusKm] : {Case{{20, 50}, 75}, {{-10, 0}, 400}, {{-90, 0}, 15}, {{41, 200}, 0.4f}}) {
        SCOPED_TRACE(radiusKm);
        const float angle = radiusKm / 3389.5f;
        const Vector3 centre = ToDirection(place);
        // The direction that lies u crater radii from the centre: 0 is the middle of the floor,
        // and 1.3 is outside the crater's radius.
        const auto at = [&](float u) {
            return Quaternion::AngleAxis(u * angle * radToDeg, Perpendicular(centre)) * centre;
        };
        constexpr std::array samples{0.0f, 0.5f, 0.88f, 1.3f};
        // Earlier craters of this loop stay in the terrain, so the profile is measured as a change
        // from these heights and not from 1.
        std::map<float, float> before;
        for (const float u : samples) before[u] = terrain.SurfaceRadius(at(u));

        terrain.Prepare(centre, angle).Finish();
        EXPECT_GT(terrain.LastAddedVertices(), 300);
        // Preparing may add vertices but must not move the ground, because the crater would
        // otherwise show before its impact.
        for (const float u : samples) EXPECT_NEAR(terrain.SurfaceRadius(at(u)), before[u], 1e-6f);

        terrain.Apply(centre, angle);
        // The offset at the centre is negative, hence the minus: 5% of the depth is allowed. The
        // small constant covers float rounding near 1, which matters for the crater of 0.4 km.
        const float tolerance = 0.05f * -ImpactCraterShape::Offset(0, angle, radiusKm) + 3e-7f;
        for (const float u : samples)
            EXPECT_NEAR(terrain.SurfaceRadius(at(u)) - before[u], ImpactCraterShape::Offset(u, angle, radiusKm),
                        tolerance);
    }
    ExpectWatertight(*terrain.GetMesh());
}

TEST(MarsImpactTerrain, CratersAddUpButStopShortOfTheCore) {
    MarsImpactTerrain terrain = CoarseTerrain();
    // Enough strikes on one spot for their summed depth to pass the limit, so that the result is
    // the limit itself.
    for (int i = 0; i < 70; ++i) Strike(terrain, Vector3::up, 0.4f);
    EXPECT_NEAR(terrain.SurfaceRadius(Vector3::up), 0.75f, 1e-5f);
}

TEST(MarsImpactTerrain, OnlyTheCraterThatWasPreparedCanBeApplied) {
    MarsImpactTerrain terrain = CoarseTerrain();
    // One step begins the preparation and the cancel drops it, so even the same direction and
    // radius are refused afterwards.
    terrain.Prepare(Vector3::up, 0.001f).Step();
    terrain.CancelPreparation();
    EXPECT_THROW(terrain.Apply(Vector3::up, 0.001f), std::logic_error);

    terrain.Prepare(Vector3::right, 0.1f).Finish();
    // A refused call must leave the preparation as it was: the matching call after these two still
    // succeeds.
    EXPECT_THROW(terrain.Apply(Vector3::forward, 0.1f), std::logic_error);
    EXPECT_THROW(terrain.Apply(Vector3::right, 0.2f), std::logic_error);
    // Only the direction counts, not its length. A successful call uses the preparation up, so the
    // next one throws.
    terrain.Apply(Vector3::right * 3, 0.1f);
    EXPECT_THROW(terrain.Apply(Vector3::right, 0.1f), std::logic_error);
    EXPECT_NEAR(terrain.SurfaceRadius(Vector3::up), 1, 1e-6f);
    ExpectWatertight(*terrain.GetMesh());
}

} // namespace
} // namespace pelmora
