/*
 * Plays the full main scene at high speed and checks the numbers behind it: temperature, water
 * level, population, casualty estimates and shader values. Tests either ask the estimator directly
 * for a toll, or change the climate through the config or the driver, fast-forward, and read the
 * result from the planet and the config. The fixture's references belong to the scene it starts
 * with, so a test that reloads the scene looks its objects up again.
 */
#include "MainSceneTest.h"
#include "core/cities/GeoImpactCalculator.h"
#include "core/environment/SimulationManager.h"
#include "core/planet/PlanetClickProbeSimple.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "core/water/PlanetWaterLevelAdapter.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"

namespace pelmora {
namespace {

constexpr LatLon tokyo{35.68f, 139.69f}, midPacific{0, -160};

class LivingEarthTest : public MainSceneTest {
protected:
    /// Plays at top speed, in the longest frames there are, for so many of the player's seconds.
    void FastForward(int seconds) {
        // The speed is not put back, so frames run later in the same test go at this pace too. Six
        // seconds make 60 frames of 0.1 s.
        Built<SimTimeController>().SetSpeed(100, false);
        for (int frame = 0; frame < 10 * seconds; ++frame) world().RunFrame(0.1f);
    }
    float Celsius() const { return ToCelsius(config.surfaceTemp_K); }
    // Follows the present water level, not a fixed map: Florida turns from land to sea within one
    // test. Frozen sea still counts as water.
    bool IsSea(LatLon place) const { return planet.Surface().IsWater(ToDirection(place)); }

    GameConfig& config = Built<GameConfig>();
    SimulationManager& driver = Built<SimulationManager>();
    QorPlanet& planet = Built<QorPlanet>();
    PopulationSimulatorConfigDriven& people = Built<PopulationSimulatorConfigDriven>();
    GeoImpactCalculator& estimator = Built<GeoImpactCalculator>();
};

TEST_F(LivingEarthTest, LeftAloneItTurnsWestToEastStaysMildAndGrows) {
    // What the camera sees in the middle of the picture moves to the right, and lands farther west come after it.
    const auto middle = [&] {
        const Ray ray = Camera::Main()->ScreenPointToRay(Screen::Size() / 2);
        // The hit is turned into the planet's own space, so its longitude names a place on the
        // ground and changes as the planet spins under the camera.
        return planet.node().PointToLocal(Physics::Raycast(ray, infinity, Layers::Mask("Earth_Terrain")).value().point);
    };
    const Vector3 first = middle();
    RunSeconds(1);
    // 3.6 degrees in a second is a hundredth of a turn. The difference is positive because the
    // later middle lies farther west. This runs before FastForward, which would change the pace.
    EXPECT_NEAR(ToLatLon(first).longitude - ToLatLon(middle()).longitude, 3.6, 0.1);
    EXPECT_GT(Camera::Main()->WorldToScreen(planet.node().PointToWorld(first)).x, Screen::Size().x / 2 + 10);

    const float sea = planet.waterLevel;
    FastForward(92);
    EXPECT_NEAR(Celsius(), 15, 0.3);
    // Exact on purpose: in a mild climate the sea must not drift at all, even over a long run.
    EXPECT_EQ(planet.waterLevel, sea);
    EXPECT_NEAR(people.Population() / people.initialPopulation, 1.01, 0.002);
}

TEST_F(LivingEarthTest, ItsCitiesAreRealAndStandOnLand) {
    const GeoPlaceResult place = estimator.GetPlaceByLatLon(tokyo.latitude, tokyo.longitude);
    EXPECT_EQ(std::pair(place.cityName, place.countryCode), std::pair(std::string("Tokyo"), std::string("JPN")));
    EXPECT_GT(estimator.cityDb->Cities().size(), 23'000);

    for (const LatLon city : {tokyo, {40.71f, -74.01f}, {51.51f, -0.13f}, {19.07f, 72.88f}, {1.29f, 103.85f}})
        EXPECT_FALSE(IsWaterAtWorldPosition(planet, planet.node().PointToWorld(ToDirection(city)), false))
            << city.latitude;
    EXPECT_TRUE(IsSea(midPacific));
    // Open sea samples as exactly 1, so high ground shows as the excess over 1.
    EXPECT_EQ(planet.Sample(ToDirection(midPacific)), 1);
    EXPECT_GT(planet.Sample(ToDirection({32, 88})), 1.003) << "Tibet";
}

TEST_F(LivingEarthTest, ALargerMeteorKillsMore) {
    // Serves first as a floor, so even the 0.5 km body must kill over a million, and then as the
    // last toll, so every step up in size must strictly raise it.
    std::int64_t fewer = 1'000'000;
    for (const float km : {0.5f, 5.0f, 30.0f, 100.0f, 500.0f}) {
        const std::int64_t dead = estimator.EstimateRegionalCasualties(tokyo.latitude, tokyo.longitude, km).totalDead;
        EXPECT_GT(dead, fewer) << km;
        fewer = dead;
    }
}

TEST_F(LivingEarthTest, AMeteorsHarmOutgrowsItsSize) {
    // The burns of a 1 km body reach a few hundred km; those of a 10 km one a few thousand.
    struct Case {
        float km, fatalLow, fatalHigh, outerLow, outerHigh;
        double deadLow, deadHigh;
    };
    const LatLon cairo{30, 31};
    // The bounds force the growth: from 1 km to 10 km the outer radius must rise more than
    // tenfold, from below 300 km to above 3000 km.
    for (const Case& size : {Case{1, 80, 150, 200, 300, 5e6, 4e7}, Case{10, 1000, 2000, 3000, 5000, 2e8, 1.5e9}}) {
        const DamageProfile harm = estimator.ComputeMeteorParams(size.km);
        EXPECT_GT(harm.fatalRadiusKm, size.fatalLow) << size.km;
        EXPECT_LT(harm.fatalRadiusKm, size.fatalHigh) << size.km;
        EXPECT_GT(harm.maxRadiusKm, size.outerLow) << size.km;
        EXPECT_LT(harm.maxRadiusKm, size.outerHigh) << size.km;
        const auto dead = static_cast<double>(
            estimator.EstimateRegionalCasualties(cairo.latitude, cairo.longitude, size.km).totalDead);
        EXPECT_GT(dead, size.deadLow) << size.km;
        EXPECT_LT(dead, size.deadHigh) << size.km;
    }
    const RegionCasualtySummary largest = estimator.EstimateRegionalCasualties(tokyo.latitude, tokyo.longitude, 134);
    // Equality leaves no survivor in the region, so a share of deaths just short of one, or a loss
    // in rounding, would fail here.
    EXPECT_EQ(largest.totalDead, largest.totalPopulation);
}

TEST_F(LivingEarthTest, AQuakesTollFollowsItsMagnitudeFromNoneToARegionLaidWaste) {
    // Published tolls: the M6.9 under Kobe in 1995 6,400, the M7.9 under Kanto in 1923 about 105,000, the M9 off
    // Sendai in 2011 about 18,500, most of them by its tsunami; nothing below about M4.
    const LatLon offSendai{38.3f, 142.4f};
    // The place decides which estimator the loop uses. Were this point land, the Sendai cases
    // would be measured as shaking and not as a tsunami.
    ASSERT_TRUE(IsSea(offSendai));
    struct Case {
        LatLon place;
        float magnitude;
        double deadLow, deadHigh;
    };
    // A range of 0 to 0 demands a toll of exactly zero, which is why the checks below include
    // their bounds. The ranges stand alone: they do not require the M9 under Tokyo to kill more
    // than the M7.9.
    for (const Case& quake : {Case{tokyo, 0.1f, 0, 0}, Case{tokyo, 1, 0, 0}, Case{tokyo, 3.9f, 0, 0},
                              Case{offSendai, 3.9f, 0, 0}, Case{tokyo, 7, 1e3, 1e5}, Case{tokyo, 7.9f, 3e4, 4e5},
                              Case{tokyo, 9, 1e4, 1e6}, Case{offSendai, 9, 5e3, 2e5}}) {
        const bool atSea = IsSea(quake.place);
        const auto dead = static_cast<double>(
            atSea ? estimator.EstimateTsunamiImpact(quake.place.latitude, quake.place.longitude, quake.magnitude)
                        .totalDead
                  : estimator.EstimateEarthquakeCasualties(quake.place.latitude, quake.place.longitude, quake.magnitude)
                        .totalDead);
        EXPECT_GE(dead, quake.deadLow) << quake.magnitude << (atSea ? " at sea" : "");
        EXPECT_LE(dead, quake.deadHigh) << quake.magnitude << (atSea ? " at sea" : "");
    }

    // A magnitude far beyond any real quake checks that the toll still grows to most of the region
    // and does not break down at the extreme.
    const RegionCasualtySummary largest = estimator.EstimateEarthquakeCasualties(tokyo.latitude, tokyo.longitude, 15);
    EXPECT_GT(largest.totalDead, 1'000'000);
    EXPECT_GT(largest.totalDead + largest.totalInjured, largest.totalPopulation / 2) << "most of the region";
    EXPECT_GT(estimator.EstimateTsunamiImpact(offSendai.latitude, offSendai.longitude, 15).totalDead, 1'000'000);
}

TEST_F(LivingEarthTest, ACoolerCoreMakesASnowball) {
    config.SetCoreTempK(5250);
    FastForward(6);
    // A freezing latitude of 0 puts the edge of the ice at the equator. The freeze is read from
    // the shader values because the water level stays: the frozen Pacific is still sea to IsSea.
    EXPECT_EQ(ShaderValues::Global().GetFloat("_FreezeLatDeg"), 0);
    EXPECT_EQ(ShaderValues::Global().GetColor("_IceTint").b, 1);
    EXPECT_TRUE(IsSea(midPacific));
}

TEST_F(LivingEarthTest, CarbonDioxideMeltsTheIceAndFloodsTheLowlands) {
    constexpr LatLon florida{27, -81}, madrid{40.42f, -3.7f};
    EXPECT_FALSE(IsSea(florida));
    driver.SetCO2Factor(100);
    FastForward(12);
    // Reaching the adapter's maximum exactly shows that the rise is capped there. Florida goes
    // under at that level while Madrid stays dry, so the flood is deep but bounded.
    EXPECT_EQ(planet.waterLevel, Built<PlanetWaterLevelAdapter>().waterLevelMax);
    EXPECT_TRUE(IsSea(florida));
    EXPECT_FALSE(IsSea(madrid));
}

TEST_F(LivingEarthTest, AGiantImpactBoilsTheSeasAwayAndALongWinterFollows) {
    driver.ApplyMeteorImpactHeat(500, true);
    FastForward(5);
    EXPECT_GT(Celsius(), 200);
    EXPECT_EQ(planet.waterLevel, 0);
    FastForward(40);
    EXPECT_LT(Celsius(), -100);
    // The planet has cooled far below freezing by now, yet the level is still 0: the boiled sea
    // does not return with the cold.
    EXPECT_EQ(planet.waterLevel, 0);
}

TEST_F(LivingEarthTest, GreatHeatMeltsTheCrustAndPutsTheLightsOutUntilTheReset) {
    driver.SetSurfaceTempScale(12);
    FastForward(10);
    // Unlike the impact, which leaves the level at 0, this heat ends with a high level and full
    // emission, so the surface that held the sea now glows.
    EXPECT_GT(planet.waterLevel, 0.9f);
    EXPECT_EQ(planet.properties.GetFloat("_WaterEmission"), 1);
    FastForward(35);
    EXPECT_EQ(planet.material->GetFloat("_HasNight"), 0);

    // Taken before the reload and held across it, so the last check compares with a mesh that
    // still exists and proves that the new planet uses the same one.
    const MeshPtr sphere = planet.mesh;
    driver.LoadScene();
    RunFrames(3);
    // The fixture's config and planet belong to the scene before the reload, hence the fresh
    // lookups from here on.
    EXPECT_NEAR(ToCelsius(Built<GameConfig>().surfaceTemp_K), 15, 0.3);
    EXPECT_EQ(Built<QorPlanet>().material->GetFloat("_HasNight"), 1);
    EXPECT_EQ(Built<QorPlanet>().mesh, sphere);
}

} // namespace
} // namespace pelmora
