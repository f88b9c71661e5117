/*
 * Checks the war's formulas and country list by themselves, then whole wars played in the
 * fixture's world. A war is started through the simulation driver, which also deals with coins and
 * climate, or directly on the controller; frames are run until it is reported, and the
 * populations, the report and the missile nodes are compared. Several tests rely on the fixture's
 * exact hits and missing defence, and one turns the defence up until nothing gets through.
 */
#include "impacts/WarTest.h"

#include "core/cities/GeoCityDatabase.h"
#include "impacts/war/WarCountries.h"
#include "impacts/war/WarFormulas.h"

namespace pelmora {
namespace {

// Takes a pointer to a const member function, so one helper can add up any such count over the
// countries.
std::int64_t Sum(const Countries& countries, std::int64_t (CountryRuntimeData::*of)() const) {
    std::int64_t total = 0;
    for (const CountryPtr& country : countries) total += ((*country).*of)();
    return total;
}

TEST(WarFormulasTest, SizesDamageAndChancesFollowTheirRules) {
    // Up to 10 missiles involve 2 states, up to 50 involve 4 and more involve 6, but never more
    // than exist: 200 missiles among 3 states give 3.
    for (const auto& [missiles, states, expected] :
         {std::tuple{1, 9, 2}, {10, 9, 2}, {11, 9, 4}, {50, 9, 4}, {51, 9, 6}, {200, 3, 3}})
        EXPECT_EQ(ParticipantCount(missiles, states), expected) << missiles << " of " << states;

    EXPECT_EQ(DirectDeaths(1000, 0.06f, 1, 1), 60);
    // Half of 100 people, doubled twice, would be 200 dead, so the result is held to the 100 who
    // live there.
    EXPECT_EQ(DirectDeaths(100, 0.5f, 2, 2), 100) << "never more than there are";
    EXPECT_EQ(DirectDeaths(0, 0.06f, 1, 1), 0);

    // The loss falls with the square of the distance left to the rim: halfway out it is 0.5
    // squared times 0.3 of 1,000, which is 75.
    EXPECT_EQ(NeighborDeaths(750, 1500, 0.3f, 1000), 75);
    EXPECT_EQ(NeighborDeaths(0, 1500, 0.3f, 1000), 300);
    EXPECT_EQ(NeighborDeaths(1500, 1500, 0.3f, 1000), 0) << "at the rim";
    EXPECT_EQ(NeighborDeaths(2000, 1500, 0.3f, 1000), 0);

    // The chance is defence times 0.15, so 1.8 gives 0.27. A defence of 10 would give 1.5 and is
    // held to the cap; a cap of 0 means no cap, and the chance then stops at 1.
    for (const auto& [defense, cap, chance] : {std::tuple{1.8f, 0.9f, 0.27f}, // The United States.
                                               {1.9f, 0.9f, 0.285f}, // Israel.
                                               {0.18f, 0.9f, 0.027f}, // North Korea.
                                               {10.0f, 0.9f, 0.9f},
                                               {10.0f, 0.0f, 1.0f},
                                               {0.0f, 0.9f, 0.0f}})
        EXPECT_FLOAT_EQ(InterceptChance(defense, 0.15f, cap), chance) << defense;
}

TEST(WarFormulasTest, DrawsFollowTheWeightsAndSkipTheEmpty) {
    Random random(7);
    const std::vector<int> weights{0, 5, -1, 3};
    std::array<int, 4> counts{};
    // Only the weights 5 and 3 count, so index 1 should come up in 5 of 8 draws. The fixed seed
    // makes the counts repeatable.
    for (int i = 0; i < 8000; ++i) ++counts.at(*DrawByWeight(weights, random));
    EXPECT_EQ(counts[0] + counts[2], 0);
    EXPECT_NEAR(counts[1] / 8000.0, 5.0 / 8, 0.02);
    // With no positive weight there is nothing to draw, and the result is empty.
    EXPECT_FALSE(DrawByWeight(std::vector{0, -2}, random));
}

TEST(WarFormulasTest, PointsOfACountryStayWithinItsStrikeRadius) {
    Random random(3);
    const Vector3 capital = ToDirection({38.9f, -77});
    EXPECT_EQ(RandomDirectionOnCountry(38.9f, -77, 0, random), capital);
    for (int i = 0; i < 200; ++i) {
        const Vector3 point = RandomDirectionOnCountry(38.9f, -77, 2500, random);
        EXPECT_NEAR(point.Length(), 1, 1e-5);
        // The angle is turned into km on a globe of radius 6,371; the extra half km allows for
        // float rounding.
        EXPECT_LE(Angle(point, capital) * degToRad * 6371, 2500.5f);
    }
    const Vector3 pole = RandomDirectionOnCountry(90, 0, 300, random); // Beside the up axis.
    EXPECT_NEAR(pole.Length(), 1, 1e-5);
}

TEST_F(WarTest, TheCountryListPutsTheNuclearStatesInPlaceOfTheirCodes) {
    const Countries states = NuclearStates();
    // A missing population is filled from the city table, while the USA keeps the figure it brings
    // along.
    states[1]->population = 0;
    const Countries list = BuildCountryList(states, *population->node().Get<GeoCityDatabase>());
    std::vector<std::string> codes;
    for (const CountryPtr& country : list) codes.push_back(country->countryId);
    // Countries of the table come first, ordered by code, and the nuclear states without a city
    // there follow in their own order.
    EXPECT_THAT(codes, testing::ElementsAre("CAN", "NZL", "RUS", "UKR", "USA", "CHN", "FRA", "GBR", "IND", "PAK", "PRK",
                                            "ISR"));
    EXPECT_EQ(list[4], states[0]) << "one record for both lists";
    EXPECT_EQ(list[2]->population, 10'000'000) << "a state without people takes the table's";

    const CountryRuntimeData& canada = *list[0];
    // A country known only from the table is named by its code, has no defence and gets a strike
    // radius of 500 km around its city.
    EXPECT_EQ(std::tuple(canada.displayName, canada.population, canada.isNuclear, canada.defenseFactor),
              std::tuple("CAN", 2'000'000, false, 0.0f));
    EXPECT_EQ(std::tuple(canada.latitude, canada.longitude, canada.strikeRadiusKm), std::tuple(43.65f, -79.38f, 500.f));
    EXPECT_EQ(CountNonNuclear(list), 3u);
}

TEST_F(WarTest, AWarGoesFromItsPriceToTheReportAndTheWorldsPopulation) {
    const double before = population->Population();
    ASSERT_TRUE(driver->ApplyNuclearWar(10));
    // The wallet starts with 1,000 coins, so this war costs 100.
    EXPECT_EQ(wallet->GetCoins(), 900);
    EXPECT_GT(config->disasterCO2_ppm, 0) << "the climate answers";
    EXPECT_EQ(war->LastMissileCount(), 10);
    // The Earth stands still and cannot be picked while missiles fly; both must be restored once
    // the report is shown.
    EXPECT_EQ(spin->degreesPerSimDay, 0);
    EXPECT_FALSE(pickCollider->IsEnabled());
    EXPECT_EQ(population->Population(), before) << "the dead are counted once the missiles have landed";

    RunUntilReported();
    std::int64_t dead = 0;
    for (const CountryPtr& country : war->allCountries) dead += country->Deaths();
    EXPECT_NEAR(before - population->Population(), static_cast<double>(dead), 1);
    EXPECT_EQ(panel->totalDeathsValueText->Text(), Format("{0:N0}", dead));
    EXPECT_EQ(panel->missilesValueText->Text(), "10");
    EXPECT_EQ(panel->participantsValueText->Text(), "2");
    // Dead and survivors of the two states must add up to their populations before the war, so
    // nobody is lost or counted twice.
    EXPECT_EQ(Sum(war->Participants(), &CountryRuntimeData::Deaths) + WarPopulation("USA") + WarPopulation("RUS"),
              334'000'000 + 145'000'000);

    // The Earth is turned, and still the neighbours of the two capitals suffer, and no far country.
    EXPECT_LT(WarPopulation("CAN"), 2'000'000);
    EXPECT_LT(WarPopulation("UKR"), 3'000'000);
    EXPECT_EQ(WarPopulation("NZL"), 1'500'000);
    const std::string list = panel->countryListText->Text();
    // Cuts the report down to the section on countries without the bomb. The ranking above it
    // names the two nuclear states and would spoil the last check.
    const std::string victims = list.substr(list.find("CAUGHT IN BETWEEN"));
    EXPECT_THAT(victims, testing::HasSubstr("<b>CAN</b>"));
    EXPECT_THAT(victims, testing::HasSubstr("<b>UKR</b>"));
    EXPECT_THAT(victims, testing::Not(testing::AnyOf(testing::HasSubstr("United States"), testing::HasSubstr("RUS"))));

    EXPECT_TRUE(window->IsActive());
    EXPECT_TRUE(warPage->IsActive());
    EXPECT_FALSE(otherPage->IsActive()) << "one page at a time";
    EXPECT_EQ(spin->degreesPerSimDay, 360);
    EXPECT_TRUE(pickCollider->IsEnabled());
}

TEST_F(WarTest, ASecondWarIsRefusedWhileTheFirstIsFoughtAndCountsOnlyItsOwnDead) {
    // A hundred warheads are enough for both wars of ten missiles.
    UseStates(TwoStates(50, 50));
    ASSERT_TRUE(driver->ApplyNuclearWar(10));
    // Logged forgets a message once it has found it, so this line also clears the way for the
    // check below that the refused war wrote none.
    ASSERT_TRUE(Logged("Nuclear WAR applied"));
    RunFrames(30);
    const Countries fighting = war->Participants();
    const float co2 = config->disasterCO2_ppm;
    EXPECT_FALSE(driver->ApplyNuclearWar(10));
    EXPECT_TRUE(Logged("A war is still under way"));
    EXPECT_FALSE(Logged("Nuclear WAR applied"));
    EXPECT_EQ(std::tuple(wallet->GetCoins(), config->disasterCO2_ppm), std::tuple(900, co2));
    EXPECT_EQ(war->Participants(), fighting);
    RunUntilReported();

    const double before = population->Population();
    const std::int64_t usaBefore = WarPopulation("USA");
    ASSERT_TRUE(driver->ApplyNuclearWar(10));
    RunUntilReported();
    std::int64_t dead = 0;
    for (const CountryPtr& country : war->allCountries) dead += country->Deaths();
    EXPECT_NEAR(before - population->Population(), static_cast<double>(dead), 1);
    // Index 4 is the USA in the order of the country list. Its initial population is set anew for
    // each war, which keeps the first war's dead out of the second count.
    EXPECT_EQ(war->allCountries[4]->initialPopulation, usaBefore) << "the second war starts from what is left";
}

TEST_F(WarTest, ShortOfCoinsTheWarOpensTheShopAndChangesNothingElse) {
    // One coin less than the war costs.
    wallet->ResetCoins(99);
    EXPECT_FALSE(driver->ApplyNuclearWar(10));
    EXPECT_TRUE(shop->IsActive());
    EXPECT_EQ(wallet->GetCoins(), 99);
    EXPECT_EQ(config->disasterCO2_ppm, 0);
    EXPECT_FALSE(war->IsWarRunning());
    EXPECT_EQ(std::tuple(spin->degreesPerSimDay, pickCollider->IsEnabled()), std::tuple(360.0f, true));
    EXPECT_TRUE(LocalPositions("USA").empty() && LocalPositions("RUS").empty());
}

TEST_F(WarTest, AWarThatCannotBeFoughtIsRefusedBeforeItIsPaid) {
    // True only if the war was turned down and the coins were left untouched.
    const auto refused = [&](Countries states, const Template& missile) {
        UseStates(std::move(states));
        war->missilePrefab = missile;
        return !war->ExecuteWar(10) && wallet->GetCoins() == 1000;
    };
    // The lambda overwrites the war's missile each time, so the working one is copied first.
    const Template missile = war->missilePrefab;
    EXPECT_TRUE(refused(TwoStates(0, 0), missile)) << "no warheads";
    EXPECT_TRUE(refused(Countries{NuclearStates()[0]}, missile)) << "one state";
    EXPECT_TRUE(refused(TwoStates(5, 5), {})) << "no missile to show";
    EXPECT_FALSE(war->ExecuteWar(0));
    EXPECT_EQ(wallet->GetCoins(), 1000);
}

TEST_F(WarTest, MissilesKeepToTheirPathWhileTheEarthTurns) {
    UseStates(TwoStates(1, 1));
    ASSERT_TRUE(war->ExecuteWar(1));
    RunFrames(60);
    const std::vector<Vector3> flying = LocalPositions("");
    // The single missile is the only child of the war's node at this point.
    ASSERT_EQ(flying.size(), 1u);
    earth->RotateWorld(Vector3::up, 90);
    earth->RotateWorld(Vector3::right, 40);
    RunFrames();
    const std::vector<Vector3> turned = LocalPositions("");
    ASSERT_EQ(turned.size(), 1u);
    // Had the missile been moved in world space, turning the Earth by 90 degrees would have
    // shifted it here by hundreds of units on a globe of radius 1,000.
    EXPECT_LT(Distance(turned[0], flying[0]), 10) << "a frame's flight, not the Earth's turn";

    RunUntilReported();
    const std::vector<Vector3> rings = LocalPositions("Ring");
    ASSERT_EQ(rings.size(), 1u);
    const Vector3 washington = ToDirection({38.9072f, -77.0369f}) * 1000;
    const Vector3 moscow = ToDirection({55.7558f, 37.6173f}) * 1000;
    EXPECT_LT(std::min(Distance(rings[0], washington), Distance(rings[0], moscow)), 0.5f);
    // Either state may have fired, so the launch site is taken to be the capital that was not hit.
    const Vector3 from = Distance(rings[0], washington) < 1 ? moscow : washington;
    // The angles from start to missile and from missile to target add up to the whole angle only
    // if the missile is on the arc between them.
    const float along = Angle(from, flying[0]) + Angle(flying[0], rings[0]);
    EXPECT_NEAR(along, Angle(from, rings[0]), 0.05f) << "over the great circle between the two capitals";
    EXPECT_GT(flying[0].Length(), 1050) << "raised above the ground";
}

TEST_F(WarTest, InterceptedMissilesKillNobodyButTheDefendersAreListed) {
    Countries states = TwoStates(5, 5);
    for (const CountryPtr& state : states) state->defenseFactor = 10;
    // The vector is copied but its records are shared, so the counts can be read from states after
    // the war.
    UseStates(states);
    // A cap of 0 lifts the limit, and a defence of 10 then stops every missile.
    war->maxInterceptChance = 0;
    const double before = population->Population();
    ASSERT_TRUE(war->ExecuteWar(6));
    RunUntilReported();
    EXPECT_EQ(population->Population(), before);
    EXPECT_TRUE(LocalPositions("Ring").empty()) << "no explosion";
    EXPECT_EQ(Sum(states, &CountryRuntimeData::Deaths), 0);
    EXPECT_EQ(states[0]->interceptCount + states[1]->interceptCount, 6);
    const std::string list = panel->countryListText->Text();
    EXPECT_THAT(list, testing::HasSubstr("0 dead"));
    EXPECT_THAT(list, testing::HasSubstr("intercepted"));
    EXPECT_THAT(list, testing::HasSubstr("No country without the bomb lost anyone."));
}

TEST_F(WarTest, AWarOfShortFlightsIsReportedAfterItsLastLaunch) {
    war->missileFlightTime = 0.1f;
    // With flights of 0.1 s and half a second between launches the sky is empty most of the time.
    // The war must therefore wait for missiles not yet launched, not just for those in the air.
    war->minLaunchInterval = war->maxLaunchInterval = 0.5f;
    ASSERT_TRUE(war->ExecuteWar(6));
    RunFrames(60);
    EXPECT_TRUE(war->IsWarRunning()) << "missiles are still to come";
    RunUntilReported();
    int hits = 0;
    for (const CountryPtr& state : war->Participants()) hits += state->hitCount;
    EXPECT_EQ(hits, 6);
    EXPECT_EQ(LocalPositions("Ring").size(), 6u);
}

} // namespace
} // namespace pelmora
