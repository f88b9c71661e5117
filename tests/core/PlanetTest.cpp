/*
 * Checks how a planet turns its height map, water level and spin into a surface, a mesh, shader
 * values and draw items. Changes are made on the shared `planet` and take effect in the next frame
 * or on a direct Rebuild; the tests then read the generated mesh or the properties. A Deformer
 * subscribed to OnAfterRebuild counts how often the planet was rebuilt in full and how often a
 * cheaper incremental pass was enough.
 */
#include "CoreTest.h"
#include "core/planet/PlanetClickProbeSimple.h"
#include "core/planet/Seams.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace pelmora {
namespace {

// Reapply is the full path, called after a rebuild, and TryApplyDeformation the incremental one.
// The latter returns `succeeds`, as the count before it is never zero. Reapply also pulls one
// vertex out to z = 7, which leaves a trace in the mesh bounds.
struct Deformer : Component, IQorPlanetIncrementalDeformation, IQorPlanetFinalNormals {
    int rebuilds = 0, passes = 0;
    bool succeeds = true;

    bool TryApplyDeformation(QorPlanet&, Mesh&) override { return ++passes && succeeds; }
    bool RebuildsNormalsAndTangents() const override { return true; }
    void Reapply(QorPlanet&, Mesh& mesh) {
        ++rebuilds;
        mesh.positions[0] = {0, 0, 7};
    }
};

class PlanetTest : public CoreTest {
protected:
    Deformer& Listen() {
        auto& deformer = Make<Deformer>();
        planet.OnAfterRebuild.Add(&deformer, &Deformer::Reapply);
        return deformer;
    }

    QorPlanet& planet = MakePlanet(0.6f);
};

// Radius 2 and a displacement of 0.1 turn a height of 0.6 into 2.06. Spin lifts the water at the
// equator, from 0.5 to 0.7, and lowers it at the poles, where 0.7 falls below the ground. With
// clamp the ground is measured from the water up: (0.6 - 0.5) / (1 - 0.5) = 0.2. Levels outside 0
// to 1 are held to that range first.
TEST_F(PlanetTest, TheSurfaceIsTheGroundOrTheWaterOverIt) {
    struct Case {
        float waterLevel, spin;
        bool clamp;
        Vector3 direction;
        float height;
        bool isWater;
    };
    const Case cases[] = {{0.5f, 0, false, Vector3::right, 0.6f, false}, {0.7f, 0, false, Vector3::right, 0.7f, true},
                          {0.5f, 4, false, {9, 0, 0}, 0.7f, true},       {0.7f, 4, false, Vector3::up, 0.6f, false},
                          {0.5f, 0, true, Vector3::up, 0.2f, false},     {1.2f, 0, true, Vector3::up, 0, true},
                          {-0.5f, 0, true, Vector3::up, 0.6f, false},    {0.5f, 0, false, Vector3::zero, 0.6f, false}};
    for (const Case& c : cases) {
        const PlanetSurface surface{planet.MaterialHeightmap(), 2, 0.1f, c.waterLevel, c.spin, c.clamp};
        EXPECT_NEAR(surface.RadiusAt(c.direction), 2 + 0.1f * c.height, 1e-5) << &c - cases;
        EXPECT_EQ(surface.IsWater(c.direction), c.isWater) << &c - cases;
    }
    const PlanetSurface bare{nullptr, 2, 0.1f, 1};
    EXPECT_EQ(bare.RadiusAt(Vector3::up), 2);
    EXPECT_FALSE(bare.IsWater(Vector3::up));
}

TEST_F(PlanetTest, TheWaterLevelReachesTheShaderAtOnceAndTheMeshAtTheNextRebuild) {
    const auto meshRadius = [&] { return planet.GeneratedMesh()->positions[12].Length(); };
    RunFrames();
    planet.SetWaterLevel(0.9f);
    planet.spaghettificationStrength = 65;
    RunFrames();
    EXPECT_EQ(planet.properties.GetFloat("_WaterLevel"), 0.9f);
    EXPECT_FLOAT_EQ(planet.properties.GetFloat("_EmissionStrength"), 12.5f);
    // Still the ground, 1 + 0.1 * 0.6, although the water stands at 0.9. Only the rebuild that
    // SetRadius brings lifts the mesh to 2 + 0.1 * 0.9 = 2.09.
    EXPECT_NEAR(meshRadius(), 1.06, 1e-5);

    planet.SetRadius(2);
    RunFrames();
    EXPECT_NEAR(meshRadius(), 2.09, 1e-5);
    EXPECT_NEAR(planet.DistanceToSurface({0, 0, 5}), 2.91, 1e-5);
    planet.SetDisplace(false);
    RunFrames();
    EXPECT_NEAR(meshRadius(), 2, 1e-5);
}

TEST_F(PlanetTest, ADeformationIsIncrementalOnlyWhileTheBaseHolds) {
    Deformer& deformer = Listen();
    Node& hole = World::Create("Black hole");
    // The flag tells whether a full rebuild is expected. The cases share one planet and each
    // starts from the state the last one left, so their order matters: the pull, for instance,
    // needs the black hole set just before it.
    const std::tuple<std::string, bool, std::function<void()>> cases[] = {
        {"no change", false, [] {}},
        {"a sea that has only crept", false, [&] { planet.SetWaterLevel(planet.waterLevel + 0.01f); }},
        {"a new spin", true, [&] { planet.centrifugalStrength = 1; }},
        {"a new water level", true, [&] { planet.SetWaterLevel(0.7f); }},
        {"an edited height map", true, [&] { planet.MaterialHeightmap()->SetPixel(0, 0, Color::clear); }},
        {"a black hole that does not pull", false, [&] { planet.blackHole = hole; }},
        {"one that does", true, [&] { planet.spaghettificationStrength = 1; }},
        {"its end", false, [&] { planet.blackHole = nullptr, planet.Rebuild(); }},
        {"a failed pass", true, [&] { deformer.succeeds = false; }},
        {"a collider", true, [&] { deformer.succeeds = true, planet.meshCollider = Make<MeshCollider>(); }},
        {"a second listener", true, [&] { planet.meshCollider = nullptr, Listen(); }}};
    RunFrames();
    for (const auto& [name, rebuilds, change] : cases) {
        change();
        // The counters are cleared after the change, so the Rebuild that "its end" calls itself is
        // not counted. Two frames follow, to show that the work is done once and not repeated.
        deformer.rebuilds = deformer.passes = 0;
        planet.DirtyDeformation();
        RunFrames(2);
        EXPECT_EQ(deformer.rebuilds, rebuilds ? 1 : 0) << name;
        EXPECT_TRUE(rebuilds || deformer.passes == 1) << name;
    }
    EXPECT_EQ(planet.GeneratedMesh()->bounds.max.z, 7);
}

TEST_F(PlanetTest, MendsItsSeamsUnlessItsOnlyListenerMakesTheNormals) {
    planet.mesh = shapes::CubeSphere(2);
    // With the source normals at zero, any direction found later was made by the rebuild. Once the
    // only listener says that it makes the normals, the planet leaves these zeros as they are.
    std::ranges::fill(planet.mesh->normals, Vector3::zero);
    planet.Rebuild();
    const std::vector<Vector3> normals = planet.GeneratedMesh()->normals;
    ASSERT_FALSE(SeamsOf(planet.mesh).empty());
    for (const Seam& seam : SeamsOf(planet.mesh)) {
        EXPECT_EQ(normals[seam.front()], normals[seam.back()]);
        EXPECT_GT(Dot(normals[seam.front()], planet.mesh->positions[seam.front()]), 0.5f);
    }
    Listen();
    planet.Rebuild();
    EXPECT_EQ(planet.GeneratedMesh()->normals, planet.mesh->normals);
}

TEST(SeamsTest, JoinOnlyEqualPositionsAndNeverOutliveTheirMesh) {
    Mesh mesh; // One address for both, as when a new mesh gets a destroyed one's memory.
    // The pointer does not own the mesh, so both calls pass the same address with other positions.
    // Seams remembered by address alone would give {0, 2, 3} again for the second call.
    const auto seamsOf = [&](std::vector<Vector3> positions) {
        mesh.positions = std::move(positions);
        return SeamsOf(MeshPtr(&mesh, [](Mesh*) {}));
    };
    const Vector3 nearly{0, std::nextafter(1.0f, 2.0f), 0};
    EXPECT_EQ(seamsOf({Vector3::up, nearly, Vector3::up, Vector3::up}), (std::vector<Seam>{{0, 2, 3}}));
    EXPECT_EQ(seamsOf({nearly, nearly}), (std::vector<Seam>{{0, 1}}));
}

TEST_F(PlanetTest, DrawsItselfAndWhateverOverlayTheCameraIsGiven) {
    const Camera& camera = Make<Camera>();
    const auto drawn = [&] {
        RunFrames();
        DrawList list;
        planet.Draw(list, camera);
        return list.items.size();
    };
    EXPECT_EQ(drawn(), 1);
    planet.OnOverrideSharedMaterial.Add(this, [](const Camera&, MaterialPtr& m) { m = Material::Opaque("unlit"); });
    EXPECT_EQ(drawn(), 2);
    planet.SetMesh(nullptr);
    EXPECT_EQ(drawn(), 0);
}

TEST_F(PlanetTest, TheProbeNamesWhatWasPressed) {
    // The collider gives the probe something to hit. The press at the centre of the screen looks
    // from z = -5 straight at the planet, where water at 0.65 covers ground at 0.6.
    planet.node().CreateChild("Pick").Add<SphereCollider>();
    Make<Camera>().node().SetPosition({0, 0, -5});
    Make<PlanetClickProbeSimple>();
    planet.SetWaterLevel(0.65f);
    Input::Press(0, Screen::Size() / 2);
    RunFrames();
    EXPECT_TRUE(Logged("land=0.600, waterLevel=0.650, isWater=True"));
}

} // namespace
} // namespace pelmora
