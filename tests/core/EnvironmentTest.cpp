/*
 * Checks the climate model held in GameConfig, first by itself and then through the
 * SimulationManager that drives it. The EnvironmentTest cases write inputs straight into the
 * shared `config`, call ComputeDerived or one of the Step methods, and compare the results with
 * worked values. The DriverTest cases call the driver's setters and disaster methods, then read
 * back `config`, the log and the counters of a stub. The clock stands still unless RunDays moves
 * it, so whatever changes without it is immediate.
 */
#include "CoreTest.h"

namespace pelmora {
namespace {

using EnvironmentTest = CoreTest;

TEST_F(EnvironmentTest, TodaysInputsGiveTodaysEarth) {
    RunFrames();
    EXPECT_NEAR(config.density, 5.513, 0.001);
    EXPECT_NEAR(config.SurfaceGravity, 9.820, 0.001);
    EXPECT_NEAR(config.EscapeVelocity, 11.186, 0.001);
    EXPECT_NEAR(config.scaleHeight_km, 8.488, 0.001);
    EXPECT_NEAR(config.atmPressure_hPa, 1014.38, 0.01);
    EXPECT_NEAR(config.surfaceTemp_K, 287.94, 0.01);
    EXPECT_NEAR(config.seaTemp_K, 288.95, 0.01);
    EXPECT_FALSE(config.permanentlyDry);
}

// One input changes at a time, and the last column is the shift from today's target in kelvins. A
// surfaceTempScale of 2 doubles 287.94, hence +287.94; a scale of 100 runs into the 6000 K
// ceiling, hence 6000 - 287.94.
TEST_F(EnvironmentTest, EachInputMovesTheTargetByItsOwnTerm) {
    const std::tuple<float GameConfig::*, float, float> cases[] = {
        {&GameConfig::coreTemp_K, 5400, -32.67f},    {&GameConfig::coreTemp_K, 20000, 1500},
        {&GameConfig::CO2Factor, 2, 2.98f}, // 4.3 ln 2
        {&GameConfig::CO2Factor, 100, 31.40f}, // The sensitivity grows past ten times today's.
        {&GameConfig::pressureFactor, 0.5f, -5.06f}, // 7.3 ln 0.5
        {&GameConfig::rotationPeriod_km, 0, 30.07f}, {&GameConfig::rotationPeriod_km, 5, -14.93f},
        {&GameConfig::surfaceTempScale, 2, 287.94f}, {&GameConfig::surfaceTempScale, 100, 6000 - 287.94f}};
    const float today = config.targetSurfaceTemp_K;
    for (const auto& [input, value, warming] : cases) {
        // The old value goes back after the check, or the next case would measure two changes at
        // once.
        const float old = std::exchange(config.*input, value);
        config.ComputeDerived();
        EXPECT_NEAR(config.targetSurfaceTemp_K - today, warming, 0.02) << value;
        config.*input = old;
    }
}

TEST_F(EnvironmentTest, ACompactPlanetHeatsAndOnlyAThinLargeLightOneCools) {
    // Switches one term off by zeroing its size and returns the target without it. The second
    // ComputeDerived puts the term back into `config`, so the caller can subtract the two targets
    // to get that term alone.
    const auto targetWithout = [&](float GameConfig::*term) {
        const float size = std::exchange(config.*term, 0);
        config.ComputeDerived();
        const float target = config.targetSurfaceTemp_K;
        config.*term = size;
        config.ComputeDerived();
        return target;
    };
    config.radiusFactor = 0.02f;
    const float loose = targetWithout(&GameConfig::maxCompactHeating_K);
    EXPECT_NEAR(config.targetSurfaceTemp_K - loose, 1800, 0.01);

    config.radiusFactor = 55;
    config.massFactor = 0.01f;
    for (const auto& [pressure, cooling] : {std::pair{0.1f, 55}, {0.2f, 0}}) {
        config.pressureFactor = pressure;
        const float thick = targetWithout(&GameConfig::maxThinAtmoCooling_K);
        EXPECT_NEAR(thick - config.targetSurfaceTemp_K, cooling, 0.01);
    }
}

TEST_F(EnvironmentTest, ExtremesFreezeOutOrBakeOutTheAir) {
    for (const auto& [celsius, pressure, co2] : {std::tuple{-180.0f, 0.01, 0.1}, {1000.0f, 10.0, 5.0}}) {
        SetCelsius(celsius);
        config.ComputeDerived();
        EXPECT_NEAR(config.atmPressure_hPa / 1014.38, pressure, 1e-3);
        EXPECT_NEAR(config.co2_ppm / 422.8, co2, 1e-3);
    }
}

TEST_F(EnvironmentTest, TheSeaSwellsWithHeatAndOnceDryStaysDry) {
    const auto seaAt = [&](float celsius) {
        SetCelsius(celsius);
        config.ComputeDerived();
        return config.seaLevel_m;
    };
    EXPECT_NEAR(seaAt(24.85f), 50, 0.01);
    config.waterInventoryFactor = 2;
    EXPECT_NEAR(seaAt(24.85f), 20, 0.01);
    // A tenth of the way down from 375.75 to -4385.5, plus the 20 m that the inventory of 2 adds:
    // 375.75 - 476.125 + 20 = -80.375 m.
    EXPECT_NEAR(seaAt(91), 375.75 + (-4385.5 - 375.75) / 10 + 20, 0.1);
    // Both boiling and deep frost dry the planet out. The flag is cleared for each case; the
    // return to 15 °C then shows that mild weather alone does not undo it.
    for (const float celsius : {100.0f, -70.0f}) {
        config.permanentlyDry = false;
        EXPECT_EQ(seaAt(celsius), GameConfig::drySeaLevel_m);
        EXPECT_EQ(seaAt(15), GameConfig::drySeaLevel_m);
        EXPECT_EQ(config.waterInventoryFactor, 0);
    }
}

TEST_F(EnvironmentTest, StepsTooSmallForAFloatStillAddUpButADirectWriteWins) {
    const float start = config.surfaceTemp_K;
    config.targetSurfaceTemp_K = start + 1;
    // 21'915 steps of 1/60 day make 365.25 days. With a response time of ten years a step is about
    // 4.6e-6 K, while floats near 288 lie about 3e-5 apart. Added straight to surfaceTemp_K each
    // step would round away, so the model has to carry the remainder between calls.
    for (int frame = 0; frame < 21'915; ++frame) config.StepClimateWithSimTime(1.0 / 60);
    EXPECT_NEAR(config.surfaceTemp_K - start, 1 - std::exp(-0.1), 1e-3);

    // The written value is the new starting point. One step of a year closes a tenth of the gap,
    // 100 to 90, in a straight line; an exponential would leave 90.48. Twenty years would be twice
    // the gap, so the share is held to 1 and the step lands exactly on the target.
    config.surfaceTemp_K = config.targetSurfaceTemp_K + 100;
    config.StepClimateWithSimTime(daysPerYear);
    EXPECT_NEAR(config.surfaceTemp_K - config.targetSurfaceTemp_K, 90, 1e-3);
    config.StepClimateWithSimTime(20 * daysPerYear);
    EXPECT_EQ(config.surfaceTemp_K, config.targetSurfaceTemp_K);
}

// The impact stores 100 K of heat and 30 K of winter, 70 K together. The heat fades over 0.2 years
// and the winter over 3, so after a year 0.67 - 21.50 leaves about -20.8 K.
TEST_F(EnvironmentTest, AnImpactsHeatGivesWayToAWinter) {
    config.AddDisasterHeat(100);
    EXPECT_FLOAT_EQ(config.disasterExtraHeat_K, 70);
    config.StepDisasterWithSimTime(daysPerYear);
    EXPECT_NEAR(config.disasterExtraHeat_K, 100 * std::exp(-5) - 30 * std::exp(-1.0 / 3), 1e-3);
}

TEST_F(EnvironmentTest, ANuclearEventCoolsByItsCappedYieldAndAddsCO2ByItsWhole) {
    config.AddNuclearEvent(-5);
    EXPECT_FALSE(Logged("[SIM:Nuclear]"));
    // The hot part is 0.3 of energyK and the cold part all of it: 13.5 - 45 = -31.5 K. The CO2
    // takes 0.02 ppm for each of the 30'000 Mt.
    config.AddNuclearEvent(30'000);
    EXPECT_TRUE(Logged("totalYield=30000 Mt, energyK=45.00, addHot=13.50, addCold=-45.00"));
    EXPECT_FLOAT_EQ(config.disasterExtraHeat_K, -31.5f);
    EXPECT_FLOAT_EQ(config.disasterCO2_ppm, 600);
}

TEST_F(EnvironmentTest, TheNuclearCO2FadesByItsOwnTimeAndOnlyWhenOneIsSet) {
    config.AddNuclearEvent(30'000);
    config.StepDisasterWithSimTime(daysPerYear);
    EXPECT_FLOAT_EQ(config.disasterCO2_ppm, 600) << "it lasts for good by default";
    config.nuclearCO2DecayYears = 2;
    config.StepDisasterWithSimTime(daysPerYear);
    EXPECT_NEAR(config.disasterCO2_ppm, 600 * std::exp(-0.5), 1e-3);
    config.disasterHeatDecayYears = config.disasterWinterDecayYears = 0;
    config.StepDisasterWithSimTime(daysPerYear);
    EXPECT_NEAR(config.disasterCO2_ppm, 600 * std::exp(-0.5), 1e-3) << "nothing fades while the heat does not";
}

// Stands in for both the impact clearer and the war controller, and records what the driver asks
// of it. The tests never hand it over: the driver finds it in the world.
struct Disasters : Component, IImpactClearer, INuclearWar {
    int clears = 0, missiles = 0;
    bool refuses = false;

    void ClearAllImpacts() override { ++clears; }
    bool ExecuteWar(int missileCount) override {
        missiles = missileCount;
        return !refuses;
    }
};

class DriverTest : public CoreTest {
protected:
    // The listener is added after the first frame, so a broadcast made during start-up is not
    // counted.
    DriverTest() {
        RunFrames();
        driver.OnEnvironmentComputed.Add(this, [this](GameConfig&) { ++broadcasts; });
    }

    Disasters& disasters = Make<Disasters>();
    SimulationManager& driver = Make<SimulationManager>();
    int broadcasts = 0;
};

TEST_F(DriverTest, StepsOnlyWhileTimeMovesButItsSettersAlwaysAct) {
    int edits = 0;
    config.OnEnvironmentComputed.Add(this, [&](GameConfig&) { ++edits; });
    driver.SetRadiusFactor(80);
    RunFrames(3);
    EXPECT_EQ(config.radius_km, 50 * 6371);
    EXPECT_EQ(std::tuple(edits, broadcasts, disasters.clears), std::tuple(1, 0, 1));

    // One frame of eleven years exceeds the ten-year response time, so the temperature reaches its
    // target exactly. Only this step broadcasts through the driver; the setter before it raised
    // the event of `config` instead.
    RunDays(11 * daysPerYear);
    EXPECT_EQ(std::tuple(edits, broadcasts), std::tuple(1, 1));
    EXPECT_EQ(config.surfaceTemp_K, config.targetSurfaceTemp_K);
}

TEST_F(DriverTest, HeatGrowsWithTheMeteorAndTheQuake) {
    // Reads the stored heat and empties it, so that each strike is measured alone.
    const auto heat = [&] { return std::exchange(config.disasterHeatHot_K, 0); };
    for (const auto& [km, atSea, kelvin] : {std::tuple{0.05f, false, 5.0},
                                            {25.0f, false, 16.875},
                                            {50.0f, true, 60.0},
                                            {299.0f, false, 100.0},
                                            {300.0f, true, 300.0},
                                            {1000.0f, false, 800.0}}) {
        driver.ApplyMeteorImpactHeat(km, atSea);
        EXPECT_NEAR(heat(), kelvin, 1e-3) << km;
    }
    EXPECT_TRUE(Logged("[SIM] *** MEGA IMPACT *** R=300.0km, isOcean=True, dT_big=300.0K"));
    EXPECT_TRUE(Logged("[SIM] Meteor heat applied: R=50.0km, isOcean=True, dT=60.0K"));
    for (const auto& [magnitude, kelvin] : {std::pair{3.0f, 0}, {8.0f, 15}, {20.0f, 30}}) {
        driver.ApplyEarthquake(magnitude);
        EXPECT_EQ(heat(), kelvin);
    }
}

TEST_F(DriverTest, AWarIsCappedInMissilesAndInYield) {
    driver.ApplyNuclearWar(0);
    EXPECT_EQ(config.disasterExtraHeat_K, 0);
    // The count is cut to 100'000 before it reaches the controller. At 5 Mt a missile that would
    // still be 500'000 Mt, so the yield is capped as well, at 15'000.
    driver.ApplyNuclearWar(250'000);
    EXPECT_EQ(disasters.missiles, 100'000);
    EXPECT_FLOAT_EQ(config.disasterCO2_ppm, 15'000 * 0.02f);
}

TEST_F(DriverTest, ARefusedWarLeavesTheClimateAloneButAWarWithoutControllerStillStrikesIt) {
    disasters.refuses = true;
    EXPECT_FALSE(driver.ApplyNuclearWar(10));
    EXPECT_EQ(disasters.missiles, 10);
    EXPECT_EQ(config.disasterCO2_ppm, 0);
    EXPECT_FALSE(Logged("Nuclear WAR applied"));

    driver.nuclearWarController = nullptr;
    EXPECT_TRUE(driver.ApplyNuclearWar(10));
    EXPECT_FLOAT_EQ(config.disasterCO2_ppm, 50 * 0.02f);
    EXPECT_TRUE(Logged("NuclearWarController is null. Only climate effect will be applied."));
}

TEST_F(DriverTest, WaterRevivesADryPlanetAndBringsTheMenuBack) {
    driver.MenuBtn = {nullptr, World::Create("Menu button")};
    driver.MenuBtn[1]->SetActive(false);
    config.permanentlyDry = true;
    // Of the 100 units asked for, 40 are taken, and at 10 m each they lift the sea to 400 m. The
    // empty first slot of MenuBtn has to be skipped.
    driver.ApplyWaterInventory(100);
    EXPECT_NEAR(config.seaLevel_m, 400, 0.5);
    EXPECT_EQ(broadcasts, 1);
    EXPECT_TRUE(driver.MenuBtn[1]->IsActive());
    EXPECT_TRUE(Logged("[SIM] Water inventory added: +40 units -> total=40.0, extraSeaLevel?400.0 m"));
}

TEST_F(DriverTest, AHeatOverTheWholeSurfaceBoilsTheSeasAwayAtOnceAndNeverCools) {
    const float sea = config.seaTemp_K;
    const float surface = config.surfaceTemp_K;
    driver.RaiseSurfaceTemperature(surface + 1000);
    EXPECT_EQ(config.surfaceTemp_K, surface + 1000);
    EXPECT_FLOAT_EQ(config.seaTemp_K, sea + 800);
    EXPECT_TRUE(config.permanentlyDry) << "a surface this hot has no seas left";
    EXPECT_EQ(config.seaLevel_m, GameConfig::drySeaLevel_m);
    EXPECT_EQ(broadcasts, 1);

    // A temperature below the present one is ignored and sends no broadcast, which is why the two
    // calls here raise the count by one only.
    driver.RaiseSurfaceTemperature(surface);
    driver.RaiseSurfaceTemperature(1e9f);
    EXPECT_EQ(config.surfaceTemp_K, config.maxSurfaceTemp_K) << "not cooled, and held to the model's bound";
    EXPECT_EQ(broadcasts, 2);
}

TEST_F(DriverTest, TheResetLeavesTheSceneAloneWhileMarsIsShown) {
    world().AddScene("MainScene", [] {});
    for (const bool onMars : {true, false}) {
        driver.resetMars = [onMars] { return onMars; };
        driver.LoadScene();
        RunFrames();
        EXPECT_EQ(world().SceneLoadCount(), onMars ? 0 : 1);
    }
}

TEST_F(DriverTest, WithoutAModelItWarnsAndGoesOn) {
    driver.config = nullptr;
    driver.SetCO2Factor(2);
    driver.ApplyMeteorImpactHeat(500, false);
    RunDays(1);
    EXPECT_TRUE(Logged("[SIM] No GameConfig assigned (SetCO2Factor)."));
    EXPECT_EQ(broadcasts, 0);
}

} // namespace
} // namespace pelmora
