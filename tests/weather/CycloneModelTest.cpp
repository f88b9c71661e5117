/*
 * Checks the arithmetic of the cyclone, environment, atmosphere and aurora models without a world
 * or frames. Most of it is free or static functions fed with numbers whose results can be worked
 * out by hand. The damage model is the exception: it carries the surviving population and the
 * storm number from one report to the next, so the order of Begin, Sample and Reset matters in its
 * tests.
 */
#include "weather/cyclone/CycloneDamageModel.h"
#include "weather/cyclone/CycloneTrack.h"
#include "weather/drivers/AtmosphereTargets.h"
#include "weather/drivers/AuroraTargets.h"
#include "weather/drivers/EnvironmentLook.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

std::shared_ptr<const CityTable> Cities(std::vector<CityRecord> records) {
    auto table = std::make_shared<CityTable>();
    table->cities = std::move(records);
    return table;
}

TEST(CycloneTrackTest, MovesWestInTheTropicsAndEastBeyond35Degrees) {
    struct Case {
        CycloneTrack::Place from;
        float days;
        CycloneTrack::Place to;
    };
    // A day's step in longitude is divided by the cosine of the latitude, since degrees of
    // longitude narrow towards the poles: 3.2 becomes 3.25 at 10 degrees. South of the equator the
    // latitude falls instead of rising. In the last row 179.9 + 0.65 = 180.55, which wraps to
    // -179.45.
    const Case cases[]{
        {{0, 0}, 1, {1.4f, -3.2f}}, // On the equator a storm goes north.
        {{-10, 0}, 1, {-11.4f, -3.2f / std::cos(10 * degToRad)}},
        {{40, 179.9f}, 0.1f, {40.26f, -179.45f}}, // Eastward over the date line.
    };
    for (const auto& [from, days, to] : cases) {
        const CycloneTrack::Place moved = CycloneTrack::Advance(from, days);
        EXPECT_NEAR(moved.latitude, to.latitude, 0.01f) << from.latitude;
        EXPECT_NEAR(moved.longitude, to.longitude, 0.01f) << from.latitude;
    }
    // A full day would carry the storm past 82, where the latitude stops.
    EXPECT_EQ(CycloneTrack::Advance({81.9f, 0}, 1).latitude, 82);
}

TEST(CycloneTrackTest, ConvertsDirectionsBothWays) {
    // A zero vector has no direction, and it must give (0, 0) and not a NaN.
    const CycloneTrack::Place zero = CycloneTrack::Coordinates({});
    EXPECT_EQ(zero.latitude, 0);
    EXPECT_EQ(zero.longitude, 0);
    // The factor of 5 shows that the length of the vector does not matter.
    const CycloneTrack::Place place = CycloneTrack::Coordinates(CycloneTrack::Direction({13, 128}) * 5);
    EXPECT_NEAR(place.latitude, 13, 1e-4f);
    EXPECT_NEAR(place.longitude, 128, 1e-4f);
}

TEST(CycloneDamageModelTest, BandsClampBeforeTheyBecomeIntegers) {
    EXPECT_EQ(CycloneDamageModel::Band(90), 35);
    EXPECT_EQ(CycloneDamageModel::Band(-90), 0);
    // Converting a double that does not fit, or a NaN, to an integer is undefined in C++. The
    // value therefore has to be limited while it is still a double, and a NaN ends in band 0.
    EXPECT_EQ(CycloneDamageModel::Band(1e30), 35);
    EXPECT_EQ(CycloneDamageModel::Band(-1e30), 0);
    EXPECT_EQ(CycloneDamageModel::Band(std::nan("")), 0);
}

TEST(CycloneDamageModelTest, CountsEachCityOnceAndNeverKillsMoreThanLive) {
    // Twin repeats the number and place of Port and Empty has nobody living there, so one city is
    // left, with the population of the first row.
    CycloneDamageModel model{Cities({{1, "Port", "PHL", "", "", 10, 125, 1'000'000},
                                     {1, "Twin", "PHL", "", "", 10, 125, 5},
                                     {2, "Empty", "PHL", "", "", 10, 125, 0}})};
    EXPECT_EQ(model.CityCount(), 1);

    auto first = model.Begin(5, 10, 125, 1);
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    // The storm stands half a degree from the city, about 56 km, for 2000 samples. That is long
    // enough to test the upper limit, with a budget too large to matter.
    for (int i = 0; i < 2000; ++i) model.Sample(*first, 10.5, 125, 0.1, 1, budget);
    EXPECT_GT(first->Dead, 0);
    EXPECT_LE(first->Dead + first->Injured, 1'000'000);

    auto second = model.Begin(5, 10, 125, 1);
    EXPECT_EQ(second->Number, 2);
    model.Sample(*second, 10.5, 125, 0.1, 1, budget);
    // Deaths last beyond the storm that caused them: the next one starts from the survivors.
    // Injured people are still counted as living.
    EXPECT_EQ(second->Cities.front().StartingPopulation, 1'000'000 - first->Dead);

    // Both the population and the numbering go back to the start.
    model.Reset();
    auto fresh = model.Begin(1, 10, 125, 1);
    EXPECT_EQ(fresh->Number, 1);
    model.Sample(*fresh, 10.5, 125, 0.1, 1, budget);
    EXPECT_EQ(fresh->Cities.front().StartingPopulation, 1'000'000);
}

TEST(CycloneDamageModelTest, ABudgetOfNoneStopsTheDeathsButNotTheInjuries) {
    CycloneDamageModel model{Cities({{1, "Port", "PHL", "", "", 10, 125, 1'000'000}})};
    auto report = model.Begin(5, 10, 125, 1);
    // The budget limits deaths only, so with 0 left the same samples still injure people.
    std::int64_t budget = 0;
    for (int i = 0; i < 100; ++i) model.Sample(*report, 10.5, 125, 0.1, 1, budget);
    EXPECT_EQ(report->Dead, 0);
    EXPECT_GT(report->Injured, 0);

    // A model without a table still hands out reports, marked as having no population data.
    CycloneDamageModel none;
    auto empty = none.Begin(3, 0, 0, 1);
    EXPECT_FALSE(empty->HasPopulationData);
    // Two opposite points on the equator are half the circumference apart, about 20015 km.
    EXPECT_NEAR(CycloneDamageModel::DistanceKm(0, 0, 0, 180), std::numbers::pi * 6371, 1e-6);
}

TEST(EnvironmentLookTest, FollowsTheHeat) {
    // The size rises to its maximum and then falls back: 72.5 on the way up and 105 on the way
    // down both give (1 + 100) / 2 = 50.5, and at 110 it is at the minimum again.
    EXPECT_FLOAT_EQ(LightningSize(72.5f, 1, 100), 50.5f);
    EXPECT_FLOAT_EQ(LightningSize(105, 1, 100), 50.5f);
    EXPECT_FLOAT_EQ(LightningSize(110, 1, 100), 1);
    EXPECT_FLOAT_EQ(CloudDetailStrength(72.5f), -28);
    EXPECT_FLOAT_EQ(HotCloudAlpha(105), 0.5f);
    EXPECT_FLOAT_EQ(HotCloudAlpha(120), 0);
    // Halfway from 2000 to 3000, so halfway from 2 to 150: 76.
    EXPECT_FLOAT_EQ(BloomIntensity(2500, 2000, 3000, 2, 150), 76);

    const AirLook blown = WithHeat({0.12f, 1, 0.25f, 0.15f}, 2500, 0.01f, 0.8f);
    EXPECT_NEAR(blown.height, 0.621f, 0.001f);
    EXPECT_NEAR(blown.brightness, -0.842f, 0.001f);
    const AirLook frozen = WithHeat({0.12f, 1, 0.25f, 0.15f}, -185, 0.01f, 0.8f);
    EXPECT_EQ(frozen.height + frozen.brightness + frozen.innerFog + frozen.outerFog, 0);
}

TEST(AtmosphereTargetsTest, FollowGravityHeatPressureAndMass) {
    const AtmosphereTuning tuning;
    AtmosphereFactors f;
    const AtmosphereLook earth = AtmosphereTargets({}, tuning, &f);
    EXPECT_FLOAT_EQ(f.pressureFactor, 1);
    EXPECT_FLOAT_EQ(f.scaleBase, 1);
    EXPECT_NEAR(f.expandFactor, 0.9597f, 1e-4f);
    EXPECT_FLOAT_EQ(f.blowoffFactor, 1);
    EXPECT_FLOAT_EQ(earth.brightness, tuning.base.brightness);

    struct Row {
        AtmosphereInputs in;
        float pressureFactor, temperature_K, blowoff, brightness;
    };
    // Each row moves one input away from Earth's. No pressure stops at a factor of 0.2 and 5000
    // hPa at 3. A temperature below absolute zero is replaced by 288 K, while 2000 degrees Celsius
    // leaves a blowoff factor of 0.05. A mass of 0.05 gives a brightness of 0.6 and one of 20
    // gives 2.
    for (const Row& row :
         {Row{{1, 0, 288, 9.80665}, 0.2f, 288, 1, 1}, Row{{1, 5000, 288, 9.80665}, 3, 288, 1, 1},
          Row{{1, 1013, -5, 9.80665}, 1, 288, 1, 1}, Row{{1, 1013, 2000 + 273.15f, 9.80665}, 1, 2273.15f, 0.05f, 1},
          Row{{0.05f, 1013, 288, 9.80665}, 1, 288, 1, 0.6f}, Row{{20, 1013, 288, 9.80665}, 1, 288, 1, 2}}) {
        const AtmosphereLook look = AtmosphereTargets(row.in, tuning, &f);
        EXPECT_FLOAT_EQ(f.pressureFactor, row.pressureFactor) << row.in.pressure_hPa;
        EXPECT_FLOAT_EQ(f.temperature_K, row.temperature_K) << row.in.surfaceTemp_K;
        EXPECT_NEAR(f.blowoffFactor, row.blowoff, 1e-5f) << row.in.surfaceTemp_K;
        EXPECT_NEAR(look.brightness, row.brightness, 1e-5f) << row.in.massScale;
    }
    EXPECT_GT(AtmosphereTargets({1, 1013, 288, 3.7}, tuning).height, earth.height) << "weak gravity lifts the air";
}

TEST(AuroraTargetsTest, FollowsMassCoreAndSurface) {
    const AuroraTuning tuning;
    const AuroraTargets earth = ComputeAuroraTargets({}, tuning, 288);
    EXPECT_FLOAT_EQ(earth.brightness, 4);
    EXPECT_EQ(earth.pathCount, 5);
    AuroraEnvironmentInputs heavy;
    heavy.massFactor = 10;
    EXPECT_EQ(ComputeAuroraTargets(heavy, tuning, 288).pathCount, 19);
    AuroraEnvironmentInputs cold;
    // A cold core puts the aurora out, whatever the surface is like.
    cold.coreTempK = 0;
    EXPECT_EQ(ComputeAuroraTargets(cold, tuning, 288).brightness, 0);
    // The surface counts as well: at 1800 degrees Celsius half of Earth's brightness of 4 is left,
    // and at -180 nothing.
    EXPECT_NEAR(ComputeAuroraTargets({}, tuning, 1800 + 273.15f).brightness, 2, 1e-3f);
    EXPECT_EQ(ComputeAuroraTargets({}, tuning, -180 + 273.15f).brightness, 0);
}

// At the least gravity a planet has 0.8 of its mass's paths: 3.125 of them make 2.5, and 4.375 make 3.5.
TEST(AuroraTargetsTest, APathCountOnAHalfGoesToTheEvenNeighbour) {
    AuroraTuning tuning;
    // No lower bound on the mass and a high cap on the count, so that neither limit hides the
    // rounding.
    tuning.minMass = 0;
    tuning.maxPathCount = 40;
    tuning.magneticFieldInfluence = 0;
    tuning.useCoreTempForAurora = false;
    AuroraEnvironmentInputs light;
    light.massFactor = 0.125f;
    light.surfaceGravity = 0;
    // The counts fit a line from 1 path at no mass to earthPathCount at a mass of 1: an eighth of
    // the way is 1 + 17 / 8 = 3.125 or 1 + 27 / 8 = 4.375. Rounding halves up would turn the 2.5
    // into 3, so the first pair tells the two rules apart.
    for (const auto& [earthPaths, expected] : {std::pair{18, 2}, {28, 4}}) {
        tuning.earthPathCount = earthPaths;
        EXPECT_EQ(ComputeAuroraTargets(light, tuning, 288).pathCount, expected) << earthPaths;
    }
}

} // namespace
} // namespace pelmora
