/*
 * Checks how the population grows, dies and is shown under climate, crowding and disasters. Most
 * tests take a yearly rate from one very short frame and compare rates with one influence switched
 * on and off. Disasters act in two ways: losses that are taken at once, even while the clock
 * stands, and lingering effects that wait in activeDisasters for simulated time to pass. The
 * labels and the city lights are read as the visible result.
 */
#include "CoreTest.h"
#include "core/population/Habitability.h"
#include "core/population/PlanetNightController.h"
#include "core/population/PopulationEnvBridge.h"
#include "engine/ui/Label.h"

namespace pelmora {
namespace {

class PopulationTest : public CoreTest {
protected:
    PopulationTest() {
        people.populationText = Make<Label>();
        people.deltaPerYearText = Make<Label>();
        RunFrames();
    }

    /// The share by which the population changes in a year, as a short frame shows it.
    double GrowthPerYear() {
        // The count is read before the frame, since LastDeltaPeople is the change against it. A
        // frame of 0.01 day keeps the population nearly constant, so scaling up to 365.2422 days
        // gives a rate without compounding.
        const double before = people.Population();
        RunDays(0.01);
        return people.LastDeltaPeople() / before / 0.01 * 365.2422;
    }

    PopulationSimulatorConfigDriven& people = Make<PopulationSimulatorConfigDriven>();
};

TEST_F(PopulationTest, GrowsByAboutOnePercentAYearAndSaysSo) {
    EXPECT_EQ(people.populationText->Text(), "8,045,311,500");
    EXPECT_NEAR(GrowthPerYear(), 0.01036, 2e-5);
    EXPECT_THAT(people.deltaPerYearText->Text(), testing::MatchesRegex("\\+83,[0-9]{3},[0-9]{3}/yr"));
}

TEST_F(PopulationTest, HeatStopsBirthsAndExtremesKill) {
    Make<PopulationEnvBridge>();
    constexpr double naturalDeath = 0.0096;
    // In heat no births are left: 65 °C gives -0.0096 - 0.5. The cold below kills at about the
    // same 0.5 but leaves births alone, so the natural growth of 0.01 still counts and the sum is
    // -0.49.
    for (const auto& [celsius, extraDeath] : {std::pair{36.0f, 0.0}, {65.0f, 0.5}, {200.0f, 1.0}}) {
        SetCelsius(celsius);
        EXPECT_NEAR(GrowthPerYear(), -naturalDeath - extraDeath, 1e-4) << celsius;
    }
    SetCelsius(-40);
    EXPECT_NEAR(GrowthPerYear(), -0.49, 0.002);
}

TEST_F(PopulationTest, ARisingSeaShrinksTheCapacity) {
    people.configProvider = config;
    people.useLogisticCap = false;
    const double free = GrowthPerYear();
    people.useLogisticCap = true;
    const auto crowding = [&](double metres) {
        config.seaLevel_m = metres;
        // Logistic growth is the free rate times (1 - population / capacity), so this yields
        // population / capacity. The quotient of two such values is the share of capacity left:
        // 0.75 at 35 m and 0.5 at 80 m.
        return 1 - GrowthPerYear() / free;
    };
    const double today = crowding(20);
    EXPECT_NEAR(today / crowding(35), 0.75, 1e-4);
    EXPECT_NEAR(today / crowding(80), 0.5, 1e-4);
}

TEST_F(PopulationTest, LingeringDisastersShrinkTheCapacityButNeverToNothing) {
    people.AddDisaster(DisasterInstance::Make("Thinning", 0, -99, 0, 0)); // Far from the capacity, crowding shows.
    people.useLogisticCap = false;
    const double free = GrowthPerYear();
    people.useLogisticCap = true;
    const double crowding = 1 - GrowthPerYear() / free;
    // The capacity that each set of lingering losses leaves, by the weight of the losses.
    const std::tuple<std::vector<float>, float, double> cases[] = {
        {{0.5f}, 1, 0.5}, {{0.5f, 0.5f}, 1, 0.25}, {{1}, 0.5f, 0.5}, {{2}, 1, 0.01}, {{1, 0.5f}, 1, 0.005},
    };
    for (const auto& [losses, weight, left] : cases) {
        people.activeDisasters.clear();
        for (const float loss : losses) people.AddDisaster(DisasterInstance::Make("Blight", 1000, 0, 0, loss));
        people.disasterKWeight = weight;
        EXPECT_NEAR((1 - GrowthPerYear() / free) / crowding, 1 / left, 1e-3 / left) << losses.size() << " " << weight;
    }
}

TEST(HabitabilityTest, FallsAwayFromTheEarthsValues) {
    using namespace habitability;
    EXPECT_NEAR(OfCO2(422.8), 0.874, 1e-4);
    EXPECT_NEAR(OfCO2(625), 0.425, 1e-4);
    EXPECT_NEAR(OfMass(10), std::exp(-4), 1e-5);
    EXPECT_EQ(OfMass(100), 0);
    EXPECT_NEAR(OfRotation(0.93f), 0.5676, 1e-4);
    EXPECT_EQ(OfRotation(5), 0);
}

TEST_F(PopulationTest, CasualtiesComeAtOnceAndALingeringDisasterRunsOut) {
    // A negative toll is ignored, or the count after the next call would not be exactly
    // 8,000,000,000. That call has a duration of zero, so its shares of 0.5 leave no lingering
    // disaster.
    people.ApplyAsteroidDisaster(-5, 0);
    people.ApplyDisasterCasualties("Flash", 45'311'500, 1'000'000, 0, 0.5f, 0.5f);
    EXPECT_EQ(people.populationText->Text(), "8,000,000,000");
    EXPECT_TRUE(people.activeDisasters.empty());
    people.AddDisaster(DisasterInstance::Make("Shock", 0, -25, 0, 0));
    EXPECT_EQ(people.Population(), 6e9);

    people.ApplyDisasterCasualties("Famine", 0, 0, 10, 0.5f, 0);
    EXPECT_NEAR(GrowthPerYear(), -0.483, 0.001);
    RunDays(10);
    EXPECT_GT(GrowthPerYear(), 0);
}

TEST_F(PopulationTest, TheCityLightsFollowEveryChangeEvenInAPause) {
    QorPlanet& planet = MakePlanet();
    planet.material->Set("_HasNight", 1.0f);
    people.planet = planet;
    people.planetNightController = planet.node().Add<PlanetNightController>();
    const auto lights = [&] {
        return std::pair(planet.material->GetFloat("_HasNight") == 1, !planet.properties.Has("_NightBrightness"));
    };

    // Leaves 20 million people, too few for lights; the boom doubles them to 40 million and the
    // lights return. No frame runs in between, so the disaster calls themselves must update the
    // planet.
    people.ApplyNukeDisaster(8'025'311'500, 0);
    EXPECT_EQ(lights(), std::pair(false, false));
    people.AddDisaster(DisasterInstance::Make("Baby boom", 0, 100, 0, 0));
    EXPECT_EQ(lights(), std::pair(true, true));
    people.ApplyMoonDisaster(9'000'000'000, 0);
    EXPECT_TRUE(people.IsExtinct());
    EXPECT_EQ(lights(), std::pair(false, false));
}

TEST_F(PopulationTest, ExtinctionIsFinalWhateverTheFloor) {
    people.minPopulation = 1000;
    RunDays(1);
    people.KillAllPopulation();
    RunDays(100);
    EXPECT_EQ(people.populationText->Text(), "0");
    // The whole population lost in a frame of one day, as a yearly rate: 8.045e9 * 365.24 is about
    // 2,938 billion. The hundred days that follow neither rescale it nor lift the count to
    // minPopulation.
    EXPECT_THAT(people.deltaPerYearText->Text(), testing::StartsWith("-2,938,"));
}

TEST_F(PopulationTest, WhereAllDieNoOneIsShownAndTheEndingsTollStays) {
    RunDays(1); // The frame covers a day.
    people.ApplyDisasterCasualties("Flash", static_cast<std::int64_t>(people.Population()) - 1, 0, 0, 0, 0);
    // The percentage is chosen to bring whatever is left to 1.75 people: P * (1 + (175 / P - 100)
    // / 100) = 1.75.
    people.AddDisaster(DisasterInstance::Make("Boom", 0, static_cast<float>(175 / people.Population() - 100), 0, 0));
    ASSERT_NEAR(people.Population(), 1.75, 1e-4);
    // The dead are whole people, and the three quarters of one that they leave are no one.
    people.ApplyDisasterCasualties("Flash", 1, 0, 0, 0, 0);
    EXPECT_TRUE(people.IsExtinct());
    EXPECT_EQ(people.populationText->Text(), "0");
    const std::string toll = people.deltaPerYearText->Text();
    // The toll counts the fraction too: 1.75 * 365.2422 is 639. One whole person would give 365.
    EXPECT_EQ(toll, "-639/yr");

    // Later endings and disasters find no one, in frames of other lengths too.
    RunDays(0.5);
    people.KillAllPopulation();
    people.ApplyAsteroidDisaster(1000, 0);
    people.ApplyDisasterCasualties("Famine", 0, 0, 10, 0.5f, 0.5f);
    RunDays(3);
    EXPECT_EQ(people.deltaPerYearText->Text(), toll);
    EXPECT_EQ(people.populationText->Text(), "0");
}

} // namespace
} // namespace pelmora
