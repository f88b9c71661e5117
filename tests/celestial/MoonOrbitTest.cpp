/*
 * Sets up an Earth with a trigger sphere, a wallet, a clock and a Moon of loose pieces, then sends
 * the Moon down each way there is. A dive or the straight event is paid for first, then releases
 * the pieces or launches them as meteors, fills the localized report and passes the crust share to
 * the aftermath. The fixture's shared state is read through weak references, as the Moon and its
 * pieces may be gone by the end. The clock starts paused, so the Moon stands still on its orbit
 * until a test acts.
 */
#include "celestial/moon/MoonOrbit.h"
#include "celestial/moon/MoonFallAftermath.h"
#include "core/clock/SimTimeController.h"
#include "engine/physics/Collider.h"
#include "impacts/bodies/MeteorGravityBody.h"
#include "support/WorldTest.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

/// Counts the Moon's pieces that strike the Earth's trigger.
class StrikeCounter : public Component {
public:
    int strikes = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        // Other bodies may enter the trigger as well; the tag keeps them out of the count.
        if (other.node().tag == "Moon") ++strikes;
    }
};

/// A clock, a wallet, an Earth with its trigger at the origin and a Moon of `pieces` pieces on a small circle.
class MoonOrbitTest : public WorldTest {
protected:
    explicit MoonOrbitTest(int pieces = 20) {
        world().Build([&] {
            wallet = World::Create("Wallet").Add<DataController>();
            clock = World::Create("Clock").Add<SimTimeController>();
            clock->simSpeed = 0; // Paused.
            earth = World::Create("Earth");
            Node& trigger = earth->CreateChild("Trigger");
            trigger.tag = "EarthTrigger";
            auto& sphere = trigger.Add<SphereCollider>();
            sphere.isTrigger = true;
            // The surface is at 1000 times the Earth's scale, and the growth and dive tests move
            // it by scaling the Earth.
            sphere.radius = 1000;
            strikes = trigger.Add<StrikeCounter>();
            shop = World::Create("Shop");
            shop->SetActive(false);
            report = World::Create("Report").Add<Label>().node().Add<LocalizedText>();
            roche = World::Create("Roche").Add<Label>();

            Node& root = World::Create("Moon");
            moonObject = root.CreateChild("MoonObject");
            Node& fragments = moonObject->CreateChild("Fragments");
            for (int i = 0; i < pieces; ++i) {
                const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(pieces);
                Node& piece = fragments.CreateChild(Format("Piece {0}", i));
                piece.tag = "Moon";
                // The circle lies in the y-z plane, so for a Moon at +z it has pieces both ahead
                // of and behind the centre along a dive. With 20 pieces they stand 18 degrees
                // apart.
                piece.SetLocalPosition(Quaternion::AngleAxis(angle, Vector3::right) * Vector3{0, 0, 200});
                piece.Add<SphereCollider>().radius = 30;
            }
            moon = root.Add<MoonOrbit>();
            moon->earthCenter = earth;
            moon->fragmentsRoot = fragments;
            moon->ShopPanel = shop;
            moon->moonReportLocalizer = report;
            moon->rocheLimitUI = roche;
            aftermath = World::Create("Moon fall").Add<MoonFallAftermath>();
            moon->aftermath = aftermath;
        });
        RunFrames();
    }

    std::vector<Node*> Attached() const { return moon->fragmentsRoot->Children(); }
    // The count is compared with the constant 20, so this fits only the default fixture and not a
    // Moon built with another number of pieces.
    bool StillWhole() const { return std::ssize(Attached()) == pieceCount && !moon->FragmentsReleased(); }
    void RunUntilReleased() {
        // At most 600 frames, so a Moon that does not break up fails the checks after the call
        // instead of hanging the run.
        for (int i = 0; i < 600 && !moon->FragmentsReleased(); ++i) RunFrames();
    }

    static constexpr int pieceCount = 20;
    Ref<DataController> wallet;
    Ref<SimTimeController> clock;
    Ref<Node> earth, shop, moonObject;
    bool Has(std::string_view name) const {
        return std::ranges::find(report->arguments, name, &FormatArgument::name) != report->arguments.end();
    }
    /// A missing variable fails the test and reads as an empty text, which no other reading takes.
    const decltype(FormatValue::value)& Variable(std::string_view name) const {
        // Static, because a reference to it is returned. Reading it as a number makes std::get
        // throw, so a missing number cannot pass for a zero.
        static const decltype(FormatValue::value) missing = std::string();
        const auto found = std::ranges::find(report->arguments, name, &FormatArgument::name);
        if (found != report->arguments.end()) return found->value.value;
        ADD_FAILURE() << "the report has no " << name;
        return missing;
    }
    std::string Flag(std::string_view name) const { return std::get<std::string>(Variable(name)); }

    Ref<LocalizedText> report;
    Ref<Label> roche;
    Ref<StrikeCounter> strikes;
    Ref<MoonOrbit> moon;
    Ref<MoonFallAftermath> aftermath;
};

TEST_F(MoonOrbitTest, StartsOnItsOrbitAndTurnsWithTheCalendarOnly) {
    EXPECT_THAT(moon->node().Position(), IsNear(Vector3{0, 0, 8000}, 1e-3f));
    RunSeconds(1);
    EXPECT_THAT(moon->node().Position(), IsNear(Vector3{0, 0, 8000}, 1e-3f)) << "paused";
    clock->simSpeed = 1;
    RunFrames(60);
    // The Moon starts on +z, so the angle is measured from z toward x, which is why x is the first
    // argument.
    const float turned = std::atan2(moon->node().Position().x, moon->node().Position().z) * radToDeg;
    // One orbit takes 27.3217 days, or about 13.2 degrees a day; the 60 frames make one second,
    // which is the clock's base number of days.
    EXPECT_NEAR(turned, 360 / 27.3217 * clock->baseDaysPerSecond, 0.3);
    EXPECT_NEAR(moon->MoonDistance(), 8000, 0.5f);
}

TEST_F(MoonOrbitTest, AStraightDiveIsPaidForAndLetsThePiecesGoInsideTheReleaseDistance) {
    moon->StartDiveStraight();
    // A dive costs 50 of the starting 1000 coins.
    EXPECT_EQ(wallet->GetCoins(), 950);
    EXPECT_TRUE(moon->isDiving);
    while (!moon->FragmentsReleased()) {
        // Taken before the frame, because the release is decided by where the Moon stands when the
        // frame begins. Measured afterwards, the check would be one step off.
        const float before = Distance(moon->node().Position(), earth->Position());
        RunFrames();
        ASSERT_EQ(moon->FragmentsReleased(), before <= 4000) << before;
    }
    EXPECT_TRUE(Attached().empty());
    ASSERT_EQ(std::ssize(moon->ReleasedFragments()), pieceCount);
    for (const auto& fragment : moon->ReleasedFragments()) {
        const float ahead = Dot(fragment.transform->Position() - moon->node().Position(), Vector3{0, 0, -1});
        // Pieces near the centre's own plane have no clear side. As built, the two at 90 and 270
        // degrees are level with the centre, and their neighbours are 200 * cos 72°, about 62,
        // away from it.
        if (std::abs(ahead) > 60) {
            EXPECT_EQ(fragment.relativeLinearSpeed > 0, ahead > 0) << "those ahead outrun it";
        }
    }
    RunSeconds(3);
    EXPECT_FALSE(moon->isDiving);
    EXPECT_FALSE(moon->isOrbiting);
    // The centre stops 100 short of the Earth's, which is the dive's stop distance.
    EXPECT_NEAR(Distance(moon->node().Position(), earth->Position()), 100, 0.01f);
}

/// A broken-up Moon, a hidden one and one falling into a black hole.
class MoonRefusalTest : public MoonOrbitTest, public testing::WithParamInterface<int> {};

TEST_P(MoonRefusalTest, ADiveThatCannotStartChargesNothing) {
    if (GetParam() == 0) {
        moon->StartDiveStraight();
        RunUntilReleased();
    } else if (GetParam() == 1) {
        moonObject->SetActive(false);
    } else {
        moon->StartDiveToBlackHole(&World::Create("Black hole"));
    }
    // Read after the setup, since the first case has already paid for a dive. The dive flag is
    // kept for the same reason.
    const int coins = wallet->GetCoins();
    const bool diving = moon->isDiving;
    EXPECT_FALSE(moon->CanStartDive());
    moon->StartDiveStraight();
    moon->StartSpiralIn();
    moon->TriggerStraightDiveImpactEvent();
    EXPECT_EQ(wallet->GetCoins(), coins);
    EXPECT_EQ(moon->isDiving, diving);
    EXPECT_FALSE(moon->useSpiralMode);
    // The shop answers a lack of coins, and here the wallet is full enough: the refusal has
    // another cause.
    EXPECT_FALSE(shop->IsActive());
}

INSTANTIATE_TEST_SUITE_P(States, MoonRefusalTest, testing::Values(0, 1, 2));

TEST_F(MoonOrbitTest, ARefusedPaymentOpensTheShopAndStartsNothing) {
    // One coin short of the price of 50.
    wallet->ResetCoins(49);
    moon->StartSpiralIn();
    moon->TriggerStraightDiveImpactEvent();
    EXPECT_TRUE(shop->IsActive());
    EXPECT_FALSE(moon->isDiving);
    EXPECT_TRUE(moon->isOrbiting);
    EXPECT_TRUE(StillWhole()) << "the straight event converts only a paid dive's pieces";
    // The pieces carry their meteor component before any launch, so it is the launched flag that
    // tells whether one was converted.
    for (Node* piece : Attached()) EXPECT_FALSE(piece->Get<MeteorGravityBody>()->IsLaunched());
}

TEST_F(MoonOrbitTest, ThePaidStraightEventSendsEveryPieceAtThePlanet) {
    moon->TriggerStraightDiveImpactEvent();
    EXPECT_EQ(wallet->GetCoins(), 950);
    EXPECT_TRUE(Attached().empty());
    // The pieces have left the fragments root, so they are found by their tag.
    for (Node* piece : World::FindTagged("Moon")) {
        const auto* meteor = piece->Get<MeteorGravityBody>();
        ASSERT_TRUE(meteor && meteor->IsLaunched());
        // The Earth is at the origin, so the way to it is the negated position.
        EXPECT_THAT(meteor->velocity.Normalized(), IsNear(-piece->Position().Normalized(), 1e-4f));
    }
    EXPECT_TRUE(Logged("[MoonOrbit] SpawnFragmentMeteors CALLED. randomCount=0, useOrbitalStyle=False"));
    EXPECT_TRUE(Logged("[MoonOrbit]   initialVelocity.magnitude=2500.0"));
    EXPECT_TRUE(Logged("[MoonOrbit]   AFTER AddComponent: col=True, rb=True, mgb=True"));
}

TEST_F(MoonOrbitTest, TheOrbitalEventConvertsTenPiecesAndLeavesTheRest) {
    moon->TriggerOrbitRandomImpactEvent();
    EXPECT_EQ(wallet->GetCoins(), 1000) << "it is free";
    // Ten of the twenty pieces leave, and the other ten stay attached to the Moon.
    EXPECT_EQ(std::ssize(Attached()), pieceCount - 10);
}

TEST_F(MoonOrbitTest, TheSpiralTearsTheMoonIntoARingFromWhichSomePiecesFall) {
    moon->StartSpiralIn();
    // The spiral goes on circling while it sinks, so both flags hold at once, unlike a straight
    // dive that has come to rest.
    EXPECT_TRUE(moon->isOrbiting && moon->isDiving && moon->useSpiralMode);
    RunUntilReleased();
    const auto& ring = moon->ReleasedFragments();
    ASSERT_EQ(std::ssize(ring), pieceCount);
    // The number that fall is drawn at random, so only its range can be checked; the count is kept
    // for the end of the test.
    const auto falling = std::ranges::count(ring, true, &MoonOrbit::FragmentData::fallToPlanet);
    EXPECT_GE(falling, 10);
    EXPECT_LE(falling, 15);
    for (const auto& piece : ring) {
        const float radius = piece.transform->Position().Length();
        // Kepler's third law, from 15 at a radius of 1500. At 6000 it gives 15 * (1/4)^1.5 =
        // 1.875, so the inner pieces run ahead of the outer ones.
        EXPECT_NEAR(piece.individualOrbitSpeed, 15 * std::pow(1500 / radius, 1.5f), 0.02f);
    }
    RunSeconds(13);
    EXPECT_FALSE(moon->isDiving) << "the Moon's centre came to rest";
    // The entries stay in the list after their pieces are destroyed; the reference in them turns
    // empty, and that is what is counted.
    const auto gone = std::ranges::count_if(ring, [](const auto& piece) { return !piece.transform; });
    EXPECT_EQ(gone, falling) << "the fallers struck the Earth, and the ring goes on";
}

/// Each way down tells its own story on the report and counts the pieces that the player sees come down.
TEST_F(MoonOrbitTest, TheReportTellsHowTheMoonCameDown) {
    const struct {
        // Held as member pointers, so one loop can start the Moon down each way.
        void (MoonOrbit::*start)();
        const char* story;
        std::int64_t fragments;
    } cases[] = {
        {&MoonOrbit::StartDiveStraight, "straight", pieceCount},
        {&MoonOrbit::StartSpiralIn, "hasRing", pieceCount},
        {&MoonOrbit::TriggerOrbitRandomImpactEvent, "shower", 10},
    };
    for (const auto& [start, story, fragments] : cases) {
        SCOPED_TRACE(story);
        // Cleared so that the flags read below were all written by this start, not left by the one
        // before.
        report->arguments.clear();
        (moon.Get()->*start)();
        for (const char* flag : {"straight", "hasRing", "shower", "swallowed"})
            EXPECT_EQ(Flag(flag), flag == std::string_view(story) ? "True" : "False") << flag;
        EXPECT_EQ(std::get<std::int64_t>(Variable("fragments")), fragments);
        // The report gives the crust in per cent and the aftermath takes a share, hence the
        // division by 100.
        EXPECT_EQ(aftermath->crustShare, std::get<float>(Variable("crust")) / 100) << "the lava follows the report";
        EXPECT_EQ(std::ssize(report->arguments), 12);
        moon->isDiving = false; // So that the next one may start.
    }
    // Called directly over the shower's report: the flag must change while the number of variables
    // stays at twelve.
    moon->moonText(false, 300, 100, 90, 300, 1e10, 15000);
    EXPECT_EQ(Flag("hasRing"), "False");
    EXPECT_EQ(std::ssize(report->arguments), 12) << "a variable is replaced, not added again";
    EXPECT_FLOAT_EQ(std::get<float>(Variable("dayChange")), 12.3f);
}

TEST_F(MoonOrbitTest, AShowerDuringADiveLeavesTheDivesReport) {
    moon->StartSpiralIn();
    moon->TriggerOrbitRandomImpactEvent();
    // The shower still happens, but the spiral's story was told first and must stand while that
    // dive is under way.
    EXPECT_EQ(Flag("hasRing"), "True");
    EXPECT_EQ(Flag("shower"), "False");
}

TEST_F(MoonOrbitTest, APlanetGrownOutToTheMoonTakesItInWholeWithItsReport) {
    clock->simSpeed = 1; // It goes on turning while the planet grows.
    RunFrames();
    // The surface reaches 1000 * scale, so it meets the orbit at 8000 by a scale of about 8. The
    // loop ends early once the Moon's reference is empty.
    for (float scale = 1; moon && scale < 9; scale += 0.25f) {
        earth->SetLocalScale(Vector3::one * scale);
        RunFrames();
    }
    RunFrames(60);
    EXPECT_FALSE(moon) << "the Moon is gone";
    // Pieces released or launched during the swallowing would enter the trigger and be counted
    // here.
    EXPECT_EQ(strikes->strikes, 0) << "not a single piece struck as a meteor of its own";
    EXPECT_TRUE(Logged("[MoonOrbit] The planet has grown out to the Moon and swallows it whole."));
    ASSERT_TRUE(Has("swallowed")) << "the report was filled";
    EXPECT_EQ(Flag("swallowed"), "True");
    EXPECT_EQ(Flag("hasRing"), "False");
    // Its figures are those of one whole Moon.
    EXPECT_EQ(std::get<std::int64_t>(Variable("fragments")), 1);
    // The Moon's diameter in kilometres, twice 1737.4, in place of the size of a piece.
    EXPECT_FLOAT_EQ(std::get<float>(Variable("largest")), 3474.8f);
    EXPECT_EQ(std::get<float>(Variable("tsunami")), 0) << "it blasts the sea away";
}

TEST_F(MoonOrbitTest, ADivesOwnPiecesStillStrikeOneByOne) {
    // The trigger now reaches 5 * 1000 = 5000, while the pieces are let go at 4000, so they meet
    // the surface still attached to the diving Moon.
    earth->SetLocalScale(Vector3::one * 5); // Its surface lies beyond the release distance.
    moon->StartDiveStraight();
    RunSeconds(4);
    // Twenty separate entries: a dive into a large Earth must not be taken for the planet
    // swallowing the Moon whole.
    EXPECT_EQ(strikes->strikes, pieceCount);
    EXPECT_EQ(Flag("straight"), "True");
    EXPECT_EQ(Flag("swallowed"), "False");
}

TEST_F(MoonOrbitTest, TheRocheLabelFadesOutWhenABlackHoleTakesTheMoonHalfwayThrough) {
    Node& hole = World::Create("Black hole");
    hole.SetPosition({0, 0, 4000});
    moon->blackHoleDiveSpeed = 400;
    // Just outside 5000 and 1100 from the hole. At 400 a second the label starts after about a
    // quarter of a second, well before the hole is reached.
    moon->node().SetPosition({0, 0, 5100});
    moon->StartDiveToBlackHole(&hole);
    for (int i = 0; i < 600 && !roche->node().IsActive(); ++i) RunFrames();
    ASSERT_TRUE(roche->node().IsActive()) << "the label starts inside 5000";
    RunSeconds(1.5f);
    ASSERT_FALSE(moon) << "the Moon is gone while the label stands";
    // Still fully opaque with the Moon gone, so the fade cannot depend on the Moon's own component
    // to carry on.
    EXPECT_EQ(roche->color.a, 1);
    RunSeconds(3);
    // The fade must reach zero before the node is switched off; a label cut off halfway would keep
    // a higher alpha.
    EXPECT_EQ(roche->color.a, 0);
    EXPECT_FALSE(roche->node().IsActive());
}

class SmallMoonTest : public MoonOrbitTest {
protected:
    // Eight is below the ten pieces that fall at the least from a larger ring, so the number of
    // fallers has to be capped by the number there are.
    SmallMoonTest() : MoonOrbitTest(8) {}
};

TEST_F(SmallMoonTest, AllOfASmallRingFalls) {
    moon->StartSpiralIn();
    RunUntilReleased();
    EXPECT_EQ(std::ranges::count(moon->ReleasedFragments(), true, &MoonOrbit::FragmentData::fallToPlanet), 8);
}

} // namespace
} // namespace pelmora
