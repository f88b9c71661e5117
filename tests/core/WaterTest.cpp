/*
 * Checks what climate does to the water: its level, its colours, the ice and heat overlay, waves,
 * foam and the size of the ocean sphere. The level tests share a planet and a
 * PlanetWaterLevelAdapter, set a temperature and let one frame cover the years in question. The
 * look tests build the component they need and read what it wrote to a material, to the planet's
 * properties or to the global shader values. Several steps follow on from the level or wave left
 * by the step before.
 */
#include "CoreTest.h"
#include "core/water/OceanBinder.h"
#include "core/water/OceanFoamAnimator.h"
#include "core/water/PlanetIceController.h"
#include "core/water/PlanetWaterClimateColorAdapter.h"
#include "core/water/PlanetWaterLevelAdapter.h"
#include "core/water/PlanetWaterWave.h"
#include "engine/scene/Layers.h"

namespace pelmora {
namespace {

constexpr float today = 0.5585f, melted = 0.575f;

class WaterLevelTest : public CoreTest {
protected:
    WaterLevelTest() {
        planet.waterLevel = today;
        planet.node().layer = Layers::Named("Earth_Terrain");
        adapter = planet.node().Add<PlanetWaterLevelAdapter>();
        // Lets even the smallest change through, so that each frame's effect can be read.
        adapter->minDeltaWL = 0;
        RunFrames();
    }

    float LevelAfter(double years, float celsius) {
        SetCelsius(celsius);
        RunDays(years * daysPerYear);
        return planet.waterLevel;
    }

    QorPlanet& planet = MakePlanet();
    Ref<PlanetWaterLevelAdapter> adapter;
};

TEST_F(WaterLevelTest, IceMeltsAndSeasEvaporateForGood) {
    EXPECT_EQ(LevelAfter(10, 15), today);
    // A year at 29 °C melts 0.025 of the way to the melted level, about 0.0004. At 60 °C thirty
    // years reach that level and stop there.
    EXPECT_NEAR(LevelAfter(1, 29), today + 0.025 * (melted - today), 1e-6);
    EXPECT_EQ(LevelAfter(30, 60), melted);
    EXPECT_NEAR(LevelAfter(7.5, 150), today / 2, 1e-5);
    EXPECT_EQ(LevelAfter(3, 150), 0);
    // Thirty years at a mild temperature do not refill a dry planet, and neither does a meteor on
    // land. Only added inventory does: 50 units are cut to 40, worth 0.001 each.
    EXPECT_EQ(LevelAfter(30, 40), 0);

    adapter->ApplyWaterFromMeteor(40, false);
    EXPECT_EQ(planet.waterLevel, 0);
    Make<SimulationManager>().ApplyWaterInventory(50);
    EXPECT_NEAR(LevelAfter(30, 40), 0.04, 1e-6);
}

TEST_F(WaterLevelTest, BoilsByTheFrameAndThenOnlyTheTerrainMelts) {
    // The frame covers only 1e-6 years, so boiling at this heat goes by the frame and not by
    // simulated time: each one halves what is left.
    EXPECT_NEAR(LevelAfter(1e-6, 1050), today / 2, 1e-4);
    EXPECT_NEAR(LevelAfter(1e-6, 1050), today / 4, 1e-4);
    EXPECT_EQ(LevelAfter(1e-6, 1200), 0);
    // From 1200 °C to 3100 °C the level stands for molten ground and rises from 0 to 1: (2150 -
    // 1200) / 1900 = 0.5.
    EXPECT_NEAR(LevelAfter(1e-6, 2150), 0.5, 1e-4);
    EXPECT_EQ(LevelAfter(1e-6, 3100), 1);

    adapter->SetEnabled(false);
    adapter->superHotTerrainLayerName = "";
    adapter->SetEnabled(true);
    EXPECT_EQ(LevelAfter(1e-6, 3100), 0);
}

TEST_F(WaterLevelTest, BeingSwitchedOffAndOnNeitherAddsWaterNorBringsItBack) {
    // Switching the node off and on runs the adapter's start again. It must neither add the
    // meteor's 0.01 a second time nor fall back to today's level after the sea has boiled off.
    const auto levelAfterSwitching = [&] {
        planet.node().SetActive(false);
        planet.node().SetActive(true);
        return LevelAfter(0.01, 15);
    };
    adapter->ApplyWaterFromMeteor(10, true);
    EXPECT_FLOAT_EQ(levelAfterSwitching(), today + 0.01f);
    LevelAfter(1e-6, 1200);
    EXPECT_EQ(levelAfterSwitching(), 0);
}

TEST_F(WaterLevelTest, SmallChangesWaitTheirTurnAndAnInactiveOceanHoldsNothing) {
    adapter->minDeltaWL = 5e-4f;
    // The rise of a tenth of a year is below minDeltaWL and is held back. It shows once a little
    // real time and a second step have passed.
    EXPECT_EQ(LevelAfter(0.1, 40), today);
    RunSeconds(0.1f);
    EXPECT_GT(LevelAfter(0.1, 40), today);

    adapter->earthOcean = World::Create("Earth_Ocean");
    adapter->earthOcean->SetActive(false);
    adapter->ApplyWaterFromMeteor(1, true);
    EXPECT_EQ(planet.waterLevel, 0);
}

using WaterLookTest = CoreTest;

TEST_F(WaterLookTest, TheWaterFreezesPaleAndMeltsRedByThePanelsTemperature) {
    const MaterialPtr water = Material::Opaque("planet");
    auto& colours = Make<PlanetWaterClimateColorAdapter>();
    float shown = 268;
    // The colours follow the temperature that the panel shows, in kelvins, and not the one in
    // climateConfig. The empty entry among the gradients has to be skipped.
    colours.uiBinder = [&] { return shown; };
    colours.climateConfig = config;
    colours.waterGradients = {nullptr, water};
    RunFrames();
    EXPECT_EQ(water->GetColor("_DeepColor"), Lerp(colours.warmDeep, colours.iceDeep, 0.5f));
    shown = 1650 + zeroCelsius_K;
    RunFrames();
    EXPECT_NEAR(water->GetColor("_ShallowColor").r, colours.lavaShallow.r / 2, 1e-4);

    colours.colorResponseYears = 4;
    shown = 200;
    RunDays(daysPerYear);
    RunFrames(3);
    // One year of a four-year response brings a quarter of the ice colour. No red of the lava is
    // left in it, so that part goes at once; the three extra frames add nothing while the clock
    // stands.
    EXPECT_NEAR(water->GetColor("_ShallowColor").r, colours.iceShallow.r / 4, 1e-4);
}

TEST_F(WaterLookTest, TheOverlaySpreadsWithColdAndWithHeat) {
    QorPlanet& planet = MakePlanet();
    auto& ice = planet.node().Add<PlanetIceController>();
    ice.climateConfig = config;
    ice.oceanRenderer = AddMesh(World::Create("Ocean"), nullptr, Material::Opaque("lit"));
    ice.oceanRenderer->material->Set("_Smoothness", 0.0f);
    RunFrames();
    const ShaderValues& globals = ShaderValues::Global();
    // Frost cover grows by 1/40 per degree of cooling, from 0.37125 at 0 °C to 0.5 at -5.15 °C,
    // and drops to nothing just above freezing. Heat uses the same cover with another tint. A
    // cover of 0.5 puts the ice edge at 45 degrees of latitude.
    for (const auto& [celsius, cover, isFrost] : {std::tuple{-5.15f, 0.5f, true},
                                                  {0.0f, 0.37125f, true},
                                                  {0.01f, 0.0f, true},
                                                  {32.0f, 0.5f, false},
                                                  {1300.0f, 1.0f, false}}) {
        SetCelsius(celsius);
        RunFrames();
        EXPECT_NEAR(globals.GetFloat("_IceBlend"), cover, 1e-4) << celsius;
        EXPECT_NEAR(globals.GetFloat("_FreezeLatDeg"), 90 * (1 - cover), 0.01);
        EXPECT_EQ(globals.GetColor("_IceTint").b == 1, isFrost);
        EXPECT_NEAR(ice.oceanRenderer->material->GetFloat("_Smoothness"), Lerp(0.85f, 0.3f, cover), 1e-4);
    }
    EXPECT_NEAR(planet.properties.GetFloat("_WaterEmission"), 0.5, 1e-4);
    EXPECT_FALSE(ice.oceanRenderer->material->Has("_Color"));
    EXPECT_FALSE(Make<PlanetIceController>().IsEnabled());
}

TEST_F(WaterLookTest, AWaveHoldsFadesAndCanBeRestartedOrStopped) {
    QorPlanet& planet = MakePlanet();
    auto& wave = planet.node().Add<PlanetWaterWave>();
    wave.TriggerWave(Vector3::up, 0.1f);
    EXPECT_FLOAT_EQ(wave.waveAmp, 0.001f);
    EXPECT_FLOAT_EQ(planet.properties.GetFloat("_WaveScale"), 1e-5f);

    RunSeconds(3);
    // Restarts the wave three seconds into the first one. The time counts from here: the wave is
    // still there after 18.9 seconds and gone after 19.3. The centre is stored as a direction, so
    // {0, 0, 3} becomes forward.
    wave.TriggerImpactWave({0, 0, 3}, 50);
    RunSeconds(3.9f);
    EXPECT_FLOAT_EQ(planet.properties.GetVector("_WaveParams").w, 0.005f);
    EXPECT_EQ(planet.properties.GetVector("_WaveCenter").Xyz(), Vector3::forward);
    EXPECT_NEAR(planet.properties.GetFloat("_WaveScale"), 74.92, 0.01);
    RunSeconds(15);
    EXPECT_EQ(planet.properties.GetFloat("_HasWave"), 1);
    RunSeconds(0.4f);
    EXPECT_EQ(planet.properties.GetFloat("_HasWave"), 0);

    wave.TriggerWave(Vector3::up, 1);
    // A strength of zero stops the running wave at once and takes the shader keyword away.
    wave.TriggerWave(Vector3::up, 0);
    EXPECT_EQ(wave.waveAmp, 0);
    EXPECT_FALSE(planet.material->HasKeyword("_WAVE"));
}

TEST_F(WaterLookTest, FoamWidensOnItsOwnMaterialAndGoes) {
    const MaterialPtr shared = Material::Opaque("unlit");
    const Ref<MeshRenderer> foam = AddMesh(World::Create("Foam"), shapes::Quad(), shared);
    foam->node().Add<OceanFoamAnimator>();
    RunSeconds(2.5f);
    EXPECT_NEAR(foam->material->GetFloat("_Radius"), 1.5, 1e-3);
    // The animator writes to a copy of the material; otherwise every object sharing it would show
    // this foam's radius.
    EXPECT_FALSE(shared->Has("_Radius"));
    RunSeconds(3.9f);
    EXPECT_TRUE(foam);
    RunSeconds(0.2f);
    EXPECT_FALSE(foam);
}

TEST_F(WaterLookTest, AnOceanSphereIsSizedToTheSea) {
    auto& binder = Make<OceanBinder>();
    binder.waterRenderer = AddMesh(binder.node(), std::make_shared<Mesh>(), Material::Opaque("lit"));
    binder.waterRenderer->mesh->bounds = {Vector3::one * -0.5f, Vector3::one * 0.5f};
    binder.terrainMaterial = Material::Opaque("lit");
    RunFrames();
    // The mesh reaches 0.5 from its centre, so a sea radius of 1.02 needs a scale of 1.02 / 0.5 =
    // 2.04.
    EXPECT_FLOAT_EQ(binder.node().LocalScale().y, 2.04f);
    EXPECT_FLOAT_EQ(binder.waterRenderer->material->GetFloat("_SeaRadius"), 1.02f);
    EXPECT_TRUE(binder.terrainMaterial->Has("_ImpactCenter"));
    EXPECT_FALSE(binder.terrainMaterial->Has("_SeaRadius"));
}

} // namespace
} // namespace pelmora
