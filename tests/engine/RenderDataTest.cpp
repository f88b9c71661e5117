/*
 * Checks what is worked out before anything reaches the graphics card: shape geometry, the choice
 * of patches to draw, texture sampling, camera projection, draw lists, the following view and
 * particles. The shape, patch and texture tests are pure calculations and need no world. The
 * others build nodes in one, and run frames where the result depends on time or on deferred
 * destruction.
 */
#include "engine/camera/FollowCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Patches.h"
#include "engine/render/Shapes.h"
#include "engine/storage/Assets.h"
#include "support/WorldTest.h"

#include <bit>
#include <set>

namespace pelmora {
namespace {

using RenderDataTest = WorldTest;

// Recomputes the normals from the triangles' winding on a copy and compares them with the stored
// ones. A dot product above 0.8 allows about 37 degrees, enough for coarse shapes, while a
// triangle wound the wrong way gives a negative one.
TEST(Shapes, FrontsFaceTheWayOfTheNormals) {
    for (const MeshPtr& shape : {shapes::Sphere(12, 6), shapes::CubeSphere(4), shapes::Quad(), shapes::Ring(1, 2, 8),
                                 shapes::Lathe({{2, 0}, {1, 1}, {1, 2}}, 8)}) {
        Mesh derived = *shape;
        derived.RecalculateNormals();
        for (std::size_t i = 0; i < derived.normals.size(); ++i) {
            if (derived.normals[i] == Vector3::zero) continue; // A pole's vertex whose one triangle has no area.
            ASSERT_GT(Dot(derived.normals[i], shape->normals[i]), 0.8f) << i << " of " << derived.normals.size();
        }
    }
}

TEST(Shapes, ACubeSphereIsWatertightAndNoTriangleSpansTheMap) {
    constexpr int cells = 6;
    const MeshPtr sphere = shapes::CubeSphere(cells);
    // Positions are compared bit by bit, so vertices on a shared edge that differ by the smallest
    // rounding count twice and reveal a crack.
    std::set<std::array<std::uint32_t, 3>> distinct;
    for (const Vector3 position : sphere->positions)
        distinct.insert(std::bit_cast<std::array<std::uint32_t, 3>>(position));
    // A cube's surface with n cells along an edge has 6 * n * n + 2 distinct grid points: 218 for
    // 6 cells.
    EXPECT_EQ(distinct.size(), 6 * cells * cells + 2);

    for (std::size_t i = 0; i < sphere->indices.size(); i += 3) {
        const auto u = [&](std::size_t corner) { return sphere->uvs[sphere->indices[i + corner]].x; };
        // A triangle whose corners lay on either side of the map's seam would span nearly the
        // whole width, close to 1.
        ASSERT_LE(std::max({u(0), u(1), u(2)}) - std::min({u(0), u(1), u(2)}), 0.26f) << i;
    }
}

// Every triangle whose front the eye sees must be drawn; most of those that turn their backs need not be.
TEST(Patches, ADrawLeavesOutOnlyTrianglesThatFaceAway) {
    Mesh stretched = *shapes::CubeSphere(16);
    // Stretching and shifting makes the normals differ from the directions out of the origin, so
    // cones that took the mesh for a centred sphere would fail.
    for (Vector3& position : stretched.positions) position = {3 * position.x, position.y, position.z + 0.5f};
    struct Case {
        const Mesh& mesh;
        Vector3 eye;
        float leftOutAtLeast;
    };
    // The cases hold references to their meshes, so this pointer and `stretched` have to outlive
    // the loop.
    const MeshPtr sphere = shapes::CubeSphere(16);
    for (const auto& [mesh, eye, leftOutAtLeast] :
         {Case{*sphere, {0, 0, -9}, 0.35f}, Case{*sphere, {1.2f, 1, 0}, 0.5f}, Case{*sphere, {0, 0.3f, 0}, 0},
          Case{*sphere, {0.3f, 1.02f, 0}, 0.5f}, Case{*sphere, {1.01f, 0.2f, 0.1f}, 0.5f},
          Case{stretched, {7, 2, 1}, 0.3f}}) {
        const std::vector<PatchCone> cones = PatchCones(mesh);
        // Each face has 16 * 16 cells and yields 8 * 8 patches, so a patch holds 2 * 2 cells, or 8
        // triangles.
        ASSERT_EQ(cones.size(), 6 * 8 * 8);
        std::vector<bool> drawn(mesh.indices.size() / 3);
        // Runs are ranges of indices, not of triangles, hence the steps of 3 and the division.
        for (const Mesh::Range run : FacingRuns(cones, eye))
            for (std::size_t at = run.first; at < run.end; at += 3) drawn[at / 3] = true;

        std::size_t leftOut = 0;
        for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
            const Vector3 a = mesh.positions[mesh.indices[at]];
            const Vector3 front =
                Cross(mesh.positions[mesh.indices[at + 1]] - a, mesh.positions[mesh.indices[at + 2]] - a);
            // The front's normal points against the line from the eye to the triangle, so the eye
            // sees the front. Such a triangle must be drawn; drawing one that turns away merely
            // costs time.
            if (Dot(front, a - eye) < 0) {
                ASSERT_TRUE(drawn[at / 3]) << "triangle " << at / 3 << " seen from " << eye.x << " " << eye.y;
            }
            leftOut += !drawn[at / 3];
        }
        EXPECT_GE(static_cast<float>(leftOut), leftOutAtLeast * static_cast<float>(drawn.size()))
            << eye.x << " " << eye.y;
    }
}

TEST(Patches, APatchWithATriangleOfNoAreaIsAlwaysDrawn) {
    Mesh mesh = *shapes::CubeSphere(2);
    const std::vector<PatchCone> whole = PatchCones(mesh);
    // With two corners in one place the first triangle has no normal, so no direction can be
    // proved to lie behind its patch.
    mesh.positions[mesh.indices[1]] = mesh.positions[mesh.indices[0]];
    const std::vector<PatchCone> flattened = PatchCones(mesh);
    // Far behind the first patch, where the intact one is left out. Only that patch is asked about
    // in both meshes.
    const Vector3 behind = -100 * whole[0].axis;
    EXPECT_EQ(FacingRuns(std::span(whole).first(1), behind).size(), 0u);
    EXPECT_EQ(FacingRuns(std::span(flattened).first(1), behind).size(), 1u);
}

TEST(Texture, SamplesWrapRoundTheGlobeAndStopAtThePoles) {
    const TexturePtr map = Texture::Create(2, 2, PixelFormat::RFloat);
    map->SetPixel(1, 0, {4});
    map->SetPixel(1, 1, {8});
    // Pixel centres lie at 0.25 and 0.75. At (0, 0) the columns wrap, giving (4 + 0) / 2 = 2,
    // while the row is held at the edge. A u of -0.25 wraps to 0.75 and a v of 7 stops at the last
    // row, giving 8. Coordinates that are not finite sample as 0.
    const std::pair<Vector2, float> cases[] = {{{0.75f, 0.25f}, 4}, {{0.75f, 0.5f}, 6}, {{0, 0}, 2},
                                               {{-0.25f, 7}, 8},    {{1e30f, 1}, 4},    {{std::nanf(""), infinity}, 2}};
    for (const auto& [uv, value] : cases) EXPECT_EQ(map->SampleBilinear(uv).r, value) << uv.x << ", " << uv.y;
    EXPECT_THROW(Texture::Load("absent"), AssetError);
}

TEST_F(RenderDataTest, ARayThroughAPixelLeadsBackToIt) {
    auto& camera = Make<Camera>();
    camera.node().SetPosition({5, -3, 8});
    camera.node().SetRotation(Quaternion::Euler(20, 110, 5));
    const Vector3 screen = camera.WorldToScreen(camera.ScreenPointToRay({100, 650}).At(500));
    EXPECT_THAT((Vector2{screen.x, screen.y}), IsNear(Vector2{100, 650}, 0.01f));

    auto& second = Make<Camera>();
    // The main camera is the enabled one made last; disabling it hands the role back.
    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(RenderDataTest, AStandInIsDrawnOnlyOnceWhatItStandsForIsSwitchedOff) {
    auto& camera = Make<Camera>();
    const MeshPtr real = shapes::Quad(), stand = shapes::Quad();
    Node& original = World::Create("Original");
    AddMesh(original, real, Material::Opaque("lit"));
    AddMesh(World::Create("StandIn"), stand, Material::Opaque("lit")).standsInFor = original;
    // Collects mesh addresses. Both quads look alike, so only their identity tells which was
    // drawn.
    const auto drawn = [&] {
        std::vector<const Mesh*> meshes;
        for (const DrawList::Item& item : Drawable::DrawAll(camera).items) meshes.push_back(item.mesh);
        return meshes;
    };

    EXPECT_THAT(drawn(), testing::ElementsAre(real.get()));
    original.SetActive(false);
    EXPECT_THAT(drawn(), testing::ElementsAre(stand.get()));
    original.SetActive(true);
    EXPECT_THAT(drawn(), testing::ElementsAre(real.get()));
    original.Destroy();
    // Destruction waits for the frame, so the list is taken after one has run.
    RunFrames();
    EXPECT_THAT(drawn(), testing::ElementsAre(stand.get()))
        << "once the original is gone, the stand-in is all there is";
}

TEST_F(RenderDataTest, TheViewGlidesToAFallingBodyAndBackWithoutAJerk) {
    Node &earth = World::Create("Earth"), &body = World::Create("Body");
    auto& camera = Make<Camera>();
    auto& follow = camera.node().Add<FollowCamera>();
    follow.target = earth;
    follow.screenPosition = {-0.25f, 0};
    RunFrames();
    // The depth is taken from the result itself, so only the place on the screen is tested.
    EXPECT_THAT(camera.WorldToScreen({}), IsNear(Vector3{320, 360, camera.WorldToScreen({}).z}, 0.1f));

    body.SetPosition({12000, 0, 0});
    Vector3 lastStep;
    // Returns the greatest change in the camera's movement from one frame to the next. Jumping to
    // the new target at once would give a value in the thousands.
    const auto run = [&](int frames) {
        float jerk = 0;
        for (int i = 0; i < frames; ++i) {
            const Vector3 before = camera.node().Position();
            body.SetPosition(body.Position() - Vector3{50, 0, 0});
            RunFrames();
            const Vector3 step = camera.node().Position() - before;
            jerk = std::max(jerk, Distance(step, lastStep));
            lastStep = step;
        }
        return jerk;
    };
    follow.target = body;
    EXPECT_LT(run(60), 40);
    // By then the body is at 12000 - 60 * 50 = 9000, and the camera has caught up although its
    // target kept moving.
    EXPECT_THAT(camera.node().Position(), IsNear(body.Position() + follow.offset, 0.01f));

    body.Destroy();
    RunFrames();
    const Vector3 stranded = camera.node().Position();
    follow.target = earth;
    RunFrames();
    EXPECT_THAT(camera.node().Position(), IsNear(stranded, 20));
    RunSeconds(1);
    // Compared exactly: the glide ends on the offset rather than creeping towards it.
    EXPECT_EQ(camera.node().Position(), follow.offset);
}

TEST_F(RenderDataTest, ParticlesAreEmittedForTheDurationAndDieInTime) {
    // The settings go into the callback because playing on awake needs them before the component
    // wakes.
    auto& system = Make<ParticleSystem>([](ParticleSystem& made) {
        made.playOnAwake = true;
        made.burstCount = 5;
        made.ratePerSecond = 21;
        made.duration = 0.5f;
        made.startLifetime = {2, 2};
        made.startSpeed = {10, 10};
    });
    RunSeconds(1);
    // A burst of 5 and 21 * 0.5 = 10.5 more, of which the half is never emitted. None has died, as
    // they live for 2 seconds.
    ASSERT_EQ(system.particles.size(), 15);
    EXPECT_THAT(system.particles[0].position, IsNear(Vector3{0, 0, 10}, 0.01f));
    // The last particle leaves by 0.5 s and dies by 2.5 s; the clock now stands at 2.6.
    RunSeconds(1.6f);
    EXPECT_TRUE(system.particles.empty());

    system.maxParticles = 3;
    system.Play();
    // Play emits its burst at once, without a frame, and the limit cuts 5 down to 3.
    EXPECT_EQ(system.particles.size(), 3);
}

} // namespace
} // namespace pelmora
