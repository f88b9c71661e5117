/*
 * Covers a supernova from its formulas to its effect on the game. The first two tests check the
 * effects and the nebula's radius as pure functions of the distance. The rest work through
 * SupernovaDistanceUIController: Launch sets the slider and presses the execute button, which
 * charges the wallet, applies the effects to the climate and the population, shows the nebula and
 * opens the report. Most effects are read right after the press, while the nebula's growth needs
 * simulated time.
 */
#include "celestial/supernova/SupernovaDistanceUIController.h"
#include "celestial/supernova/SupernovaModel.h"
#include "core/environment/SimulationManager.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/space/Nebula.h"
#include "shell/menu/ReportWindow.h"
#include "support/WorldTest.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

// Each value runs in a straight line within its tier; the tiers start at 1, 8 and 30 light years,
// and from 100 on nothing is left. Immediate mortality falls from 1 toward 0 at 8, so it is 1 -
// 2/7 = 0.7143 at 3, yet the next tier opens at 0.3. The rows at 7 and 8, and at 29 and 30, pin
// those jumps.
TEST(SupernovaEffects, FollowTheirTiersWhichDoNotJoin) {
    struct Row {
        float ly, dT, co2Scale;
        double immMort;
        float extraMort, years, kLoss;
    };
    const Row rows[]{{1, -85.5f, 0.5f, 1, 2, 200, 0.9f},
                     {3, -62.64f, 0.6429f, 0.7143, 1.429f, 157.1f, 0.6429f},
                     {7, -16.93f, 0.9286f, 0.1429, 0.2857f, 71.43f, 0.1286f},
                     {8, -5.5f, 0.8f, 0.3, 0.2f, 80, 0.5f},
                     {29, -0.7273f, 0.9909f, 0.01364, 0.009091f, 22.73f, 0.02273f},
                     {30, -0.5f, 0.95f, 0.02, 0.05f, 30, 0.1f},
                     {50, -0.3571f, 0.9643f, 0.01429, 0.03571f, 22.86f, 0.07143f},
                     {99, -0.007143f, 0.9993f, 0.0002857, 0.0007143f, 5.357f, 0.001429f},
                     {100, 0, 1, 0, 0, 0, 0},
                     {300, 0, 1, 0, 0, 0, 0},
                     {0.2f, -85.5f, 0.5f, 1, 2, 200, 0.9f}}; // Nearer than the nearest counts as 1 ly.
    for (const Row& row : rows) {
        const supernova::Effects effects = supernova::ComputeSupernovaEffects(row.ly);
        // Allows 0.05 percent of the expected value, but at least 1e-6, since the rows of zeros
        // would otherwise allow nothing at all.
        const auto near = [](double expected) { return std::max(std::abs(expected) * 5e-4, 1e-6); };
        EXPECT_NEAR(effects.tempOffsetK, row.dT, near(row.dT)) << row.ly << " ly";
        EXPECT_NEAR(effects.co2Scale, row.co2Scale, near(row.co2Scale)) << row.ly << " ly";
        EXPECT_NEAR(effects.immediateMortalityFrac, row.immMort, near(row.immMort)) << row.ly << " ly";
        EXPECT_NEAR(effects.extraMortPerYear, row.extraMort, near(row.extraMort)) << row.ly << " ly";
        EXPECT_NEAR(effects.durationYears, row.years, near(row.years)) << row.ly << " ly";
        EXPECT_NEAR(effects.capacityLossRatio, row.kLoss, near(row.kLoss)) << row.ly << " ly";
    }
}

// The last argument chooses the scale. Halfway between 1 and 300, the logarithmic scale gives the
// geometric mean of 20000 and 200, which is 2000; the linear one gives their average, 10100.
TEST(SupernovaEffects, ShrinkTheNebulaEvenlyOnALogarithmicScale) {
    for (const auto& [ly, radius] : {std::pair{1.0f, 20000.0f}, {50, 9403}, {150.5f, 2000}, {200, 933}, {300, 200}})
        EXPECT_NEAR(supernova::ComputeTargetRadius(ly, 1, 300, 20000, 200, 1), radius, 1) << ly << " ly";
    EXPECT_NEAR(supernova::ComputeTargetRadius(150.5f, 1, 300, 20000, 200, 0), 10100, 1) << "linear";
    // Both ends of the range are 5, which leaves no width to divide by; the near radius of 300 is
    // the answer.
    EXPECT_NEAR(supernova::ComputeTargetRadius(77, 5, 5, 300, 100, 1), 300, 1e-3) << "an empty range";
}

class SupernovaTest : public WorldTest {
protected:
    SupernovaTest() {
        world().Build([this] {
            wallet = World::Create("Wallet").Add<DataController>();
            config = World::Create("Config").Add<GameConfig>();
            driver = config->node().Add<SimulationManager>();
            driver->config = config;
            population = World::Create("Population").Add<PopulationSimulatorConfigDriven>();
            shop = World::Create("Shop");
            shop->SetActive(false);
            auto& window = World::Create("Reports").Add<ReportWindow>();
            window.viewport = window.node();
            // A second report in the same window, there to show that opening the supernova's panel
            // closes its neighbours.
            other = window.node().CreateChild("Meteor");
            sky = World::Create("Sky");
            nebula = sky->Add<Nebula>();
            supernova = World::Create("Supernova").Add<SupernovaDistanceUIController>();
            supernova->distanceSlider = World::Create("Slider").Add<Slider>();
            supernova->valueText = World::Create("Value").Add<Label>();
            for (auto& button : supernova->distanceButtons.buttons) button = World::Create("Step").Add<Button>();
            supernova->btnExecute = World::Create("Go").Add<Button>();
            supernova->nebulaRoot = sky;
            supernova->nebula = nebula;
            supernova->simulationManager = driver;
            supernova->populationSim = population;
            supernova->supernovaPanel = window.node().CreateChild("Supernova");
            supernova->overviewText = World::Create("Verdict").Add<Label>();
            supernova->yearLightText = World::Create("Distance").Add<Label>();
            supernova->stringTableCollection = "";
            supernova->ShopPanel = shop;
        });
        RunFrames();
    }

    // Presses a button by its place in the row; at() throws if there is no such button.
    void Step(std::size_t button) { supernova->distanceButtons.buttons.at(button)->onClick(); }
    // Runs no frames, so whatever a test reads next was done by the click itself.
    void Launch(float ly) {
        supernova->distanceSlider->SetValue(ly);
        supernova->btnExecute->onClick();
    }

    Ref<DataController> wallet;
    Ref<GameConfig> config;
    Ref<SimulationManager> driver;
    Ref<PopulationSimulatorConfigDriven> population;
    Ref<Node> shop, other, sky;
    Ref<Nebula> nebula;
    Ref<SupernovaDistanceUIController> supernova;
};

// The slider was created bare, so its whole steps and its maximum of 300 come from the
// controller's own start.
TEST_F(SupernovaTest, StartsHiddenAtTheNearestDistance) {
    EXPECT_FALSE(sky->IsActive());
    EXPECT_FALSE(supernova->supernovaPanel->IsActive());
    EXPECT_EQ(supernova->valueText->Text(), "1");
    EXPECT_TRUE(supernova->distanceSlider->wholeNumbers);
    EXPECT_EQ(supernova->distanceSlider->Max(), 300);
}

// Half of 5 is 2.5 and goes to 2, half of 7 is 3.5 and goes to 4: halves go to the even number.
// Results outside 1 to 300 are held at the bound, as when 200 doubled gives 400 and ends at 300.
TEST_F(SupernovaTest, StepsClampAndRoundHalvesToEven) {
    constexpr std::size_t x01 = 0, x05 = 1, x2 = 2, x10 = 3, minus = 4, plus = 5;
    struct Case {
        float from;
        std::size_t button;
        float to;
    };
    for (const Case& step : {Case{5, x05, 2},
                             {7, x05, 4},
                             {1, x01, 1},
                             {200, x2, 300},
                             {40, x10, 300},
                             {1, minus, 1},
                             {299, plus, 300},
                             {12, plus, 13}}) {
        // Sets the start through the slider, so each case is independent of the one before it.
        supernova->distanceSlider->SetValue(step.from);
        Step(step.button);
        EXPECT_EQ(supernova->currentLy, step.to) << step.from << " with button " << step.button;
        EXPECT_EQ(supernova->distanceSlider->Value(), step.to);
        EXPECT_EQ(supernova->valueText->Text(), Format("{0:0}", step.to));
    }
}

TEST_F(SupernovaTest, AtSevenLightYearsKillsASeventhAndLeavesAColdThatTurnsWarm) {
    const double before = population->Population();
    Launch(7);
    EXPECT_EQ(wallet->GetCoins(), 900);
    // The immediate mortality at 7 light years is 1/7, so 6/7 of the people remain.
    EXPECT_NEAR(population->Population(), before * (1 - 1.0 / 7), before * 1e-4);
    ASSERT_EQ(population->activeDisasters.size(), 1u);
    const DisasterInstance& aftermath = population->activeDisasters[0];
    EXPECT_EQ(aftermath.name, "Supernova Aftermath");
    // The 71.43 years are turned into days at 365.2422 each, about 26089 in all.
    EXPECT_NEAR(aftermath.durationDays, 71.43 * 365.2422, 5);
    EXPECT_NEAR(aftermath.extraMortalityPerYear, 0.2857f, 1e-3f);
    EXPECT_NEAR(config->disasterHeatHot_K, -16.93f, 0.01f);
    EXPECT_GT(config->disasterHeatCold_K, 0) << "the cold part of a negative heat is a warmth";
    EXPECT_NEAR(config->CO2Factor, 0.9286f, 1e-3f);
    EXPECT_TRUE(Logged("[Supernova] d=7 ly, dT=-16.9K, CO2x=0.929, immMort=14.3%, extraMort/yr=0.286, "
                       "duration=71.4yr, Kloss=0.13"));

    Launch(8);
    // One light year farther, yet deadlier: 30 percent die instead of 14.3, which leaves 6/7 * 0.7
    // = 0.6 of the first count. The second aftermath is added beside the first and does not
    // replace it.
    EXPECT_NEAR(population->Population(), before * (6.0 / 7) * 0.7, before * 1e-4) << "the tiers do not join";
    EXPECT_EQ(population->activeDisasters.size(), 2u);
}

TEST_F(SupernovaTest, FarAwayChargesAndReportsButChangesNothing) {
    // Set above the 5 that a launch allows, so that a launch which touches the factor gives itself
    // away.
    config->SetCO2Factor(8);
    const double before = population->Population();
    Launch(150);
    EXPECT_EQ(wallet->GetCoins(), 900);
    EXPECT_EQ(population->Population(), before);
    EXPECT_TRUE(population->activeDisasters.empty());
    EXPECT_EQ(config->CO2Factor, 8);
    EXPECT_EQ(config->disasterHeatHot_K, 0);
    EXPECT_EQ(supernova->overviewText->Text(), "SN_REPORT_MINOR");

    Launch(50);
    // 8 * 0.9643 is about 7.71, still over the limit.
    EXPECT_EQ(config->CO2Factor, 5) << "scaled, then held at 5";

    Launch(99);
    // 5 * 0.9993 would be about 4.996, a difference small enough to be skipped.
    EXPECT_EQ(config->CO2Factor, 5) << "too small a change to apply";
    // From the launches at 50 and 99; the one at 150 left no aftermath.
    EXPECT_EQ(population->activeDisasters.size(), 2u);
}

// The bounds are 3, 10 and 50, and each still belongs to the graver verdict. The first launch
// already kills everyone, so the later verdicts show that the key depends on the distance and not
// on who is left. The eight launches cost 800 of the wallet's 1000 coins.
TEST_F(SupernovaTest, TheVerdictTakesTheNearerKeyAtEachBound) {
    for (const auto& [ly, key] : {std::pair{1.0f, "SN_REPORT_EXTINCTION"},
                                  {3, "SN_REPORT_EXTINCTION"},
                                  {4, "SN_REPORT_COLLAPSE"},
                                  {10, "SN_REPORT_COLLAPSE"},
                                  {11, "SN_REPORT_SEVERE"},
                                  {50, "SN_REPORT_SEVERE"},
                                  {51, "SN_REPORT_MINOR"}}) {
        Launch(ly);
        EXPECT_EQ(supernova->overviewText->Text(), key) << ly << " ly";
        EXPECT_EQ(supernova->yearLightText->Text(), Format("{0:0}", ly));
        EXPECT_TRUE(Logged(Format("[Supernova] Report shown. d={0:0} ly, key={1}", ly, key)));
    }
    EXPECT_TRUE(supernova->supernovaPanel->IsActive());
    EXPECT_FALSE(other->IsActive());

    // Up to here the label showed the bare key; with this table named it shows the text behind the
    // key.
    supernova->stringTableCollection = "New Table";
    Launch(20);
    EXPECT_THAT(supernova->overviewText->Text(), testing::StartsWith("Severe."));
}

TEST_F(SupernovaTest, ARefusedPaymentOpensTheShopAndDoesNothingElse) {
    // One coin less than a launch costs.
    wallet->ResetCoins(99);
    const double before = population->Population();
    Launch(1);
    EXPECT_TRUE(shop->IsActive());
    EXPECT_TRUE(Logged("Not enough coins!"));
    EXPECT_FALSE(sky->IsActive());
    EXPECT_FALSE(supernova->supernovaPanel->IsActive());
    EXPECT_EQ(population->Population(), before);
}

// The radius climbs from 1 to its target along a smooth step of 10 seconds, so it is halfway, near
// 4702, after 5.
TEST_F(SupernovaTest, TheNebulaGrowsFromAPointAndStartsOverAtEachLaunch) {
    Launch(50);
    EXPECT_TRUE(sky->IsActive());
    EXPECT_LT(nebula->BuiltRadius(), 2);
    RunSeconds(5);
    // Near the middle the radius grows by about 1400 units a second, so 200 units allow for a
    // timing error of some 0.14 seconds.
    EXPECT_NEAR(nebula->BuiltRadius(), 1 + (9403 - 1) * 0.5f, 200) << "halfway along its smooth step";
    RunSeconds(5.2f);
    EXPECT_NEAR(nebula->BuiltRadius(), 9403, 1);

    RunSeconds(3);
    // The sky is still showing from the first launch, so the nebula has to be restarted although
    // it is already active.
    Launch(300);
    EXPECT_LT(nebula->Age(), 0.1f) << "newborn again";
    RunSeconds(11);
    EXPECT_NEAR(nebula->BuiltRadius(), 200, 0.1f);
    EXPECT_TRUE(sky->IsActive());
}

// A missing part stops only what depends on it. Without the driver the population is spared too,
// although populationSim is still set; without the population the climate still changes.
TEST_F(SupernovaTest, WithoutTheDriverOnlyTheSkyAndTheReportChange) {
    supernova->simulationManager = nullptr;
    const double before = population->Population();
    Launch(1);
    EXPECT_TRUE(Logged("[Supernova] SimulationManager or GameConfig missing."));
    EXPECT_EQ(population->Population(), before);
    EXPECT_TRUE(sky->IsActive());
    EXPECT_TRUE(supernova->supernovaPanel->IsActive());

    supernova->simulationManager = driver;
    supernova->populationSim = nullptr;
    Launch(1);
    EXPECT_TRUE(Logged("population effects skipped"));
    // The first launch left the heat alone, so this comes from the second: -85.5 K at 1 light
    // year.
    EXPECT_LT(config->disasterHeatHot_K, -80);
}

} // namespace
} // namespace pelmora
