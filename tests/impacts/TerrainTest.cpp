/*
 * Checks the crater formulas by themselves, then how impacts queued on the deformer change the
 * generated planet mesh. Most tests queue an impact at a latitude and longitude, run frames so
 * that it reaches the mesh, and measure the height of the nearest vertex. Others follow the list
 * of impacts itself, which cracks, taps and the terrain system fill.
 */
#include "core/planet/Seams.h"
#include "engine/input/Input.h"
#include "impacts/ImpactsTest.h"
#include "impacts/terrain/ClickDeformEarth.h"
#include "impacts/terrain/DeformTestHotkeys.h"
#include "impacts/terrain/ImpactCraterShape.h"

#include <cfenv>

namespace pelmora {
namespace {

class TerrainTest : public ImpactsTest {
protected:
    const Mesh& mesh() const { return *planet->GeneratedMesh(); }
    // Searches the source mesh, whose vertices have not been moved by impacts, and returns an
    // index that serves for the generated mesh too. The two must therefore keep the same vertex
    // order.
    std::size_t VertexAt(LatLon place) const {
        const auto& source = planet->mesh->positions;
        const auto away = [direction = ToDirection(place)](Vector3 p) { return Distance(p, direction); };
        return static_cast<std::size_t>(std::ranges::min_element(source, {}, away) - source.begin());
    }
    // Heights are measured from a sphere of radius 1, so a dent is negative and a mound positive.
    float HeightAt(LatLon place) const { return mesh().positions[VertexAt(place)].Length() - 1; }
};

TEST(CraterShapeTest, RadiusAndProfile) {
    // At gravity 3.73 the radius is 15 times the size, so 5 gives 75. Stronger gravity makes it
    // smaller, and at 300 it has grown far less than in proportion: 1,077 km, not 300 times
    // 12.1255.
    EXPECT_NEAR(ImpactCraterShape::RadiusKm(1, 9.81), 12.1255, 1e-3);
    EXPECT_DOUBLE_EQ(ImpactCraterShape::RadiusKm(5, 3.73), 75);
    EXPECT_NEAR(ImpactCraterShape::RadiusKm(300, 9.81), 1077.15, 0.01);
    EXPECT_NEAR(ImpactDeformer::CraterAngle(1), 0.012756, 1e-6);
    EXPECT_NEAR(ImpactDeformer::CraterAngle(200), 0.16907, 1e-5);

    // The centre lies 0.15 deep for each unit of the second argument, so 2 gives -0.3. The rim at
    // 0.886 rises above the ground, and the edge is exactly 0 so that the crater meets its
    // surroundings without a step.
    EXPECT_NEAR(ImpactCraterShape::Offset(0, 2, 50), -0.3, 1e-5);
    EXPECT_NEAR(ImpactCraterShape::Offset(0.886f, 1, 50) / 0.15, 0.106, 1e-3);
    EXPECT_EQ(ImpactCraterShape::Offset(1, 1, 50), 0);

    // Past 75 km a crater slumps to a fifth of its depth at 400 km, and grows its central peak.
    EXPECT_NEAR(ImpactCraterShape::Offset(0, 1, 400), -0.030559, 1e-5);
    EXPECT_NEAR(ImpactCraterShape::Offset(0.34f, 1, 400), -0.014736, 1e-5);
}

TEST_F(TerrainTest, CratersStopAtTheFloorAndDentsAtTheLimit) {
    constexpr LatLon shallow{0, 0}, deep{0, 90}, dented{90, 0};
    // The sign of a crater's depth does not matter: 0.01 digs just as a negative depth does.
    deformer->QueueMeteorCrater(WorldPointOf(shallow), 200, 0.01f);
    deformer->QueueMeteorCrater(WorldPointOf(deep), 200, -0.05f);
    deformer->Deform(WorldPointOf(dented), 3);
    RunFrames();

    EXPECT_NEAR(HeightAt(shallow), -0.01, 1e-4);
    // The depth of 0.05 asked for is cut to the crater floor of 0.024, while the dent may go down
    // to 0.05.
    EXPECT_NEAR(HeightAt(deep), -0.024, 1e-5);
    EXPECT_NEAR(HeightAt(dented), -0.05, 1e-5);
    EXPECT_NEAR(HeightAt({0, 45}), 0, 1e-6);
    // The first extra channel marks craters only, so a dent leaves it at 0.
    EXPECT_EQ(mesh().extras[VertexAt(deep)].x, 1);
    EXPECT_EQ(mesh().extras[VertexAt(dented)].x, 0);

    deformer->ClearAllImpacts(true);
    RunFrames();
    EXPECT_NEAR(HeightAt(deep), 0, 1e-6);
}

TEST_F(TerrainTest, ACraterOnAPlanetShrunkToNothingNeverDividesByZero) {
    // A black hole leaves the planet without a radius, and an impact may still land on the relief that is left.
    planet->displacement = 0.05f;
    planet->SetRadius(0);
    RunFrames();
    // Floating-point flags stay set until cleared, so whatever the shrinking raised is wiped here
    // and only the crater's own arithmetic is judged.
    std::feclearexcept(FE_ALL_EXCEPT);
    deformer->QueueMeteorCrater(WorldPointOf({0, 0}), 200, -0.05f);
    RunFrames();
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID));
    for (const Vector3 position : mesh().positions) ASSERT_TRUE(position.IsFinite());
}

TEST_F(TerrainTest, PatchingGivesTheSurfaceOfAFullRebuildWithoutASeam) {
    // Holding the pointer keeps the patched mesh alive for the comparison after Rebuild, and shows
    // whether a crater replaced the mesh.
    const MeshPtr patched = planet->GeneratedMesh();
    // These places cover the seam at longitude 180, a second crater overlapping the first, open
    // ground and the surroundings of a pole.
    for (const LatLon place : {LatLon{0, 180}, {4, 175}, {35, 45}, {89, 0}}) {
        planet->SetWaterLevel(planet->waterLevel - 0.004f);
        deformer->QueueMeteorCrater(WorldPointOf(place), 150, -0.02f);
        RunFrames();
    }
    ASSERT_EQ(planet->GeneratedMesh(), patched) << "a crater must not cost a rebuild, even while the sea moves";
    // Vertices of a seam share one place, so their normals must be exactly equal or the lighting
    // would show a line.
    for (const Seam& seam : SeamsOf(planet->mesh))
        ASSERT_EQ(patched->normals[seam.front()], patched->normals[seam.back()]);

    planet->Rebuild();
    for (std::size_t i = 0; i < mesh().positions.size(); ++i) {
        ASSERT_THAT(patched->positions[i], IsNear(mesh().positions[i], 1e-6));
        ASSERT_THAT(patched->normals[i], IsNear(mesh().normals[i], 1e-4));
    }
}

TEST_F(TerrainTest, ChangedSettingsRebuildWithEveryImpact) {
    deformer->Deform(WorldPointOf({0, 0}), 1);
    RunFrames();
    // The limit applies to impacts already made as well: the first dent comes back at -0.01. A
    // negative strength raises the ground, here to the same limit.
    deformer->maxOffset = 0.01f;
    deformer->Deform(WorldPointOf({0, 90}), -1);
    RunFrames();
    EXPECT_NEAR(HeightAt({0, 0}), -0.01, 1e-5);
    EXPECT_NEAR(HeightAt({0, 90}), 0.01, 1e-5);
}

TEST_F(TerrainTest, ACrackRunsAlongTheMeridianEvenFromAPole) {
    deformer->QueueCrackLine(WorldPointOf({0, 20}), 15, 80, 24, -0.02f, 8, false);
    const auto ends = [this] { return std::pair(deformer->Impacts().front(), deformer->Impacts().back()); };
    // The line is centred on its point, so 80 degrees reach 40 to each side along longitude 20.
    EXPECT_THAT(ends().first.dirLocal, IsNear(ToDirection({-40, 20}), 1e-4));
    EXPECT_THAT(ends().second.dirLocal, IsNear(ToDirection({40, 20}), 1e-4));
    EXPECT_FLOAT_EQ(ends().first.strength, -0.02f);

    deformer->ClearAllImpacts(false);
    deformer->QueueCrackLine(Vector3::up, 7.55f, 80, 24, -0.02f, 8, false);
    // All meridians meet at the pole, so only the span between the ends is checked, not its
    // direction.
    EXPECT_NEAR(Angle(ends().first.dirLocal, ends().second.dirLocal), 80, 0.01);
    EXPECT_NEAR(ends().first.strength, -0.02 / 16, 1e-6);
}

TEST_F(TerrainTest, TapsMergeAndReachTheDeformerTwoAFrameNewestFirst) {
    auto& tool = Make<ClickDeformEarth>();
    tool.terrain = Make<TerrainImpactSystem>();
    tool.targetPlanet = tool.terrain->targetPlanet = planet;
    tool.terrain->deformer = deformer;
    // The taps at 0 and 2 degrees merge into one at 1, which leaves three: 1, 40 and 80. The first
    // frame passes on 80 and 40, and 1 has to wait.
    for (const float longitude : {0.0f, 2.0f, 40.0f, 80.0f}) tool.DeformAtWorld(WorldPointOf({0, longitude}));
    EXPECT_GT(wave->waveAmp, 0);

    RunFrames();
    ASSERT_EQ(deformer->Impacts().size(), 2u);
    EXPECT_THAT(deformer->Impacts()[0].dirLocal, IsNear(ToDirection({0, 80}), 1e-4));
    RunSeconds(1);
    ASSERT_EQ(deformer->Impacts().size(), 3u);
    EXPECT_THAT(deformer->Impacts()[2].dirLocal, IsNear(ToDirection({0, 1}), 1e-4));

    tool.terrain->SetPolarity(TerrainImpactSystem::DeformPolarity::Mound);
    tool.DeformAtWorld(WorldPointOf({0, 180}));
    RunFrames();
    EXPECT_GT(HeightAt({0, 180}), 0.04f);
}

TEST_F(TerrainTest, TheHotkeyDentsTheNorthPole) {
    auto& hotkeys = Make<DeformTestHotkeys>();
    hotkeys.earth = earth;
    hotkeys.deformer = deformer;
    Input::PressKey(Key::P);
    RunFrames();
    EXPECT_NEAR(HeightAt({90, 0}), -0.05, 1e-5);
}

} // namespace
} // namespace pelmora
