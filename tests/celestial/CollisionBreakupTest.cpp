/*
 * Tests how a collision's tides stretch an Earth, dry its seas and tear it into pieces, and the
 * other ends it can meet: a burst at contact, or sinking whole into a giant. Tests move the tide
 * source and run frames; EarthTidalStretch turns the distance into a stretch, which sets the
 * visual's scale and the water level and at its full value releases the fragments. Outcomes arrive
 * through OnRuined. The last tests take single fragments and check their orbit, their gravity and
 * their landing on a lava body.
 */
#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/LavaShrinkByDistance.h"
#include "celestial/collision/NBodyBody.h"
#include "celestial/collision/PlanetMagmaDeformer.h"
#include "celestial/collision/RockyPlanetCollision.h"
#include "core/planet/QorPlanet.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shapes.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

/// An Earth at the origin with nine pieces along its x axis, a planet of Jupiter's mass to pull them, and seas.
class CollisionBreakupTest : public WorldTest {
protected:
    CollisionBreakupTest() {
        world().Build([this] {
            tide = World::Create("Jupiter");
            tide->SetPosition({3000, 0, 0});
            tide->Add<NBodyBody>().mass = 31780;
            Node& earth = World::Create("Earth_Collision");
            body = earth.Add<NBodyBody>();
            Node& visual = earth.CreateChild("Visual");
            Node& surface = visual.CreateChild("Surface");
            planet = surface.Add<QorPlanet>();
            planet->waterLevel = 0.56f;
            for (int i = 0; i < 9; ++i) {
                Node& piece = visual.CreateChild("Piece " + std::to_string(i));
                // The pieces run from x = -40 to 40, so piece 4 sits at the Earth's centre and
                // piece 0 is the farthest from the tide at +x.
                piece.SetLocalPosition({static_cast<float>(i - 4) * 10, 0, 0});
                piece.Add<RigidBody>();
                auto& fragment = piece.Add<FragmentRealGravity>();
                fragment.sources = {{tide, 31780}, {earth, 100}};
            }
            stretch = earth.Add<EarthTidalStretch>();
            stretch->earthVisual = visual;
            stretch->terrainPlanet = planet;
            stretch->earth = surface;
            // The tests name the source themselves and expect the stretch to act without a wait.
            stretch->autoFindTideSource = false;
            stretch->delay = 0;
            // The core starts hidden, so that a test can tell whether a burst or a sinking has
            // brought it out.
            earth.CreateChild("Earth_Core").SetActive(false);
        });
        RunFrames();
    }

    int Released() const {
        // Reads through every entry, so it is meant for use while all nine pieces still exist.
        return static_cast<int>(std::ranges::count_if(stretch->fragments, [](const auto& f) { return f->released; }));
    }

    Ref<Node> tide;
    Ref<NBodyBody> body;
    Ref<QorPlanet> planet;
    Ref<EarthTidalStretch> stretch;
};

TEST_F(CollisionBreakupTest, StretchesAlongTheMotionDriesTheSeasAndTearsAtFullStretch) {
    // The motion is along z while the tide lies along x, so a stretch toward the tide instead of
    // along the motion would fail below.
    body->velocity = {0, 0, 50};
    stretch->SetTideSource(tide, 4000, 1000, 1.6f);
    EXPECT_TRUE(stretch->autoFromDistance);
    RunFrames();
    // The share of the way from 4000 down to 1000: at 3000 it is 1/3. That gives a length of 1.2,
    // a width of about 0.930 and a water level of about 0.373. At full stretch the width is 1 /
    // sqrt(1.6), so length times width squared is 1 and the volume is kept.
    const float s = (3000.0f - 4000) / (1000 - 4000);
    EXPECT_NEAR(stretch->stretch01, s, 1e-5f);
    const Vector3 scale = stretch->earthVisual->LocalScale();
    EXPECT_NEAR(scale.z, 1 + 0.6f * s, 1e-4f);
    EXPECT_NEAR(scale.x, 1 + (1 / std::sqrt(1.6f) - 1) * s, 1e-4f);
    EXPECT_NEAR(planet->waterLevel, 0.56f * (1 - s), 1e-5f);
    EXPECT_EQ(Released(), 0);

    stretch->SetTideSource(tide, -1, -1, -1); // Only the source: the distances hold.
    EXPECT_FLOAT_EQ(stretch->rocheEnterDistance, 4000);
    // Nearer than the full-stretch distance of 1000, where the share would pass 1; the level must
    // end at zero and not below it.
    tide->SetPosition({900, 0, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(planet->waterLevel, 0);
    // The pieces leave over several frames and not all at once, so the count is taken after twelve
    // more.
    RunFrames(12);
    EXPECT_EQ(Released(), 9);
    EXPECT_TRUE(stretch->fragments.front()->node().Parent() == nullptr) << "off the Earth, into space";
    RunSeconds(3.5f);
    EXPECT_FALSE(stretch->earth->IsActive()) << "the dry Earth fades out";
}

TEST_F(CollisionBreakupTest, TheEarthIsLostOnceItsSeasAreGoneAndAgainWhenItIsTornButNotAtAMereStretch) {
    std::vector<CollisionOutcome> told;
    stretch->OnRuined.Bind(stretch.Get(), [&](CollisionOutcome outcome) { told.push_back(outcome); });
    stretch->SetTideSource(tide, 4000, 1000, 1.6f);
    RunFrames(3);
    EXPECT_TRUE(told.empty()) << "a third of the stretch leaves seas and people";

    tide->SetPosition({1300, 0, 0}); // Nine tenths: the seas are down to a tenth of their level, and nothing is torn.
    RunFrames();
    EXPECT_EQ(Released(), 0);
    EXPECT_EQ(told, std::vector{CollisionOutcome::Tides}) << "dry, and whole";
    tide->SetPosition({900, 0, 0});
    // Many frames pass at full stretch here, so an outcome told again each frame would lengthen
    // the list.
    RunFrames(12);
    EXPECT_EQ(Released(), 9);
    EXPECT_EQ(told, (std::vector{CollisionOutcome::Tides, CollisionOutcome::Torn})) << "each once";
}

// The forecast tells a pass that only stretches the Earth from one that boils its seas away: each distance is told as
// a pass to it then turns out.
TEST_F(CollisionBreakupTest, ItTellsBeforehandWhichPassesBoilTheSeasAway) {
    stretch->SetTideSource(tide, 4000, 1000, 1.6f);
    // The seas count as dry at a level of 0.1 or less: 0.56 x (1 - s) reaches that at s = 0.821, a
    // distance of about 1536. So 2000 leaves 0.187 and 1400 leaves 0.075, one on each side of the
    // border.
    for (const float distance : {3900.0f, 2000.0f, 1400.0f, 1290.0f, 1100.0f}) {
        SCOPED_TRACE(distance);
        // The seas are refilled before each pass, so that the level left by the one before does
        // not count.
        planet->SetWaterLevel(0.56f);
        tide->SetPosition({distance, 0, 0});
        RunFrames();
        EXPECT_EQ(stretch->DriesAt(distance), planet->waterLevel <= 0.1f);
    }
    EXPECT_FALSE(stretch->DriesAt(2000)) << "two thirds of the way in the seas still stand";
    EXPECT_TRUE(stretch->DriesAt(1100));
}

TEST_F(CollisionBreakupTest, AnEarthWithoutSeasIsLostWhenItIsTornAndNotAtABurst) {
    std::vector<CollisionOutcome> told;
    stretch->OnRuined.Bind(stretch.Get(), [&](CollisionOutcome outcome) { told.push_back(outcome); });
    // With the water left alone, the same nine tenths of stretch that dried the seas before has
    // nothing to report, and the tear is the first outcome.
    stretch->controlWaterLevel = false;
    stretch->SetTideSource(tide, 4000, 1000, 1.6f);
    tide->SetPosition({1300, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(told.empty());
    tide->SetPosition({900, 0, 0});
    RunFrames();
    EXPECT_EQ(told, std::vector{CollisionOutcome::Torn});

    stretch->ReleaseAllFragmentsExplosively({-60, 0, 0}, 150);
    RunFrames(3);
    EXPECT_EQ(told.size(), 1u) << "the contact answers for a burst itself";
}

TEST_F(CollisionBreakupTest, BurstsOnceInBatchesOfFourTheNearestHardest) {
    // The blow comes from 20 units beyond piece 0 and 100 from piece 8, which is why the two are
    // expected to differ.
    stretch->ReleaseAllFragmentsExplosively({-60, 0, 0}, 150);
    EXPECT_EQ(Released(), 4);
    EXPECT_TRUE(stretch->fragments[0]->IsExplosive());
    EXPECT_FALSE(stretch->fragments[8]->IsExplosive()) << "the far side only comes loose";
    EXPECT_FALSE(stretch->earth->IsActive());
    EXPECT_TRUE(stretch->node().At("Earth_Core").IsActive());
    // Nine pieces in batches of four leave one for the third batch: four at the call, eight after
    // a frame, nine after the next.
    RunFrames();
    EXPECT_EQ(Released(), 8);
    RunFrames();
    EXPECT_EQ(Released(), 9);
    stretch->ReleaseAllFragmentsExplosively({60, 0, 0}, 150);
    // Growing the core by 1.4 a second time on top of the first would leave 1.96 here, so this
    // shows that the second call changed nothing.
    EXPECT_FLOAT_EQ(stretch->node().At("Earth_Core").LocalScale().x, 1.4f);
}

TEST_F(CollisionBreakupTest, OnceTornTheEarthShowsNoMoltenHeartAndLeavesNothingToMeetThePlanet) {
    auto& trigger = stretch->node().Add<SphereCollider>();
    trigger.isTrigger = true;
    stretch->SetTideSource(tide, 4000, 1000, 1.6f);
    tide->SetPosition({900, 0, 0});
    // A single frame is enough to tear the Earth but not to free every piece, so the trigger is
    // looked at between the two.
    RunFrames();
    EXPECT_TRUE(stretch->IsTorn());
    EXPECT_TRUE(trigger.IsEnabled()) << "pieces are still on it";
    RunFrames(12);
    EXPECT_EQ(Released(), 9);
    EXPECT_FALSE(trigger.IsEnabled()) << "the last piece has gone its own way";

    // On an untorn Earth this same call brings out the core; after a tear it must not.
    stretch->ReleaseAllFragmentsExplosively({60, 0, 0}, 150);
    EXPECT_FALSE(stretch->node().At("Earth_Core").IsActive()) << "no whole molten Earth comes back";
}

TEST_F(CollisionBreakupTest, ASwallowedEarthSinksWithItsPiecesToTheCentreAndIsGone) {
    Node& giant = *tide;
    giant.SetPosition({300, 0, 0});
    stretch->SinkInto(giant);
    EXPECT_TRUE(stretch->node().At("Earth_Core").IsActive()) << "its molten heart, laid bare";
    EXPECT_FALSE(stretch->earth->IsActive());
    EXPECT_FALSE(body->IsEnabled()) << "out of the integrator, which would hold it at the surface";
    RunSeconds(stretch->sinkSeconds / 2);
    // The bounds around the midpoint of 150 are wide, so that an eased descent passes while a jump
    // to the end or a late start does not.
    const float halfway = stretch->node().Position().x;
    EXPECT_GT(halfway, 50);
    EXPECT_LT(halfway, 250);
    EXPECT_EQ(Released(), 0) << "the pieces go down with it";
    EXPECT_TRUE(stretch->fragments.front()->node().IsUnder(&stretch->node()));
    // The extra tenth of a second covers the rounding of the two halves to whole frames.
    RunSeconds(stretch->sinkSeconds / 2 + 0.1f);
    EXPECT_FALSE(stretch->node().IsActive());
    EXPECT_THAT(stretch->node().Position(), IsNear(giant.Position(), 1e-3f));

    stretch->ReleaseAllFragmentsExplosively({60, 0, 0}, 150);
    EXPECT_EQ(Released(), 0) << "once";
}

TEST_F(CollisionBreakupTest, APieceTornOffCirclesTheHeaviestSource) {
    FragmentRealGravity& piece = *stretch->fragments[4];
    // Detached in its world pose, the piece stays at the origin, 1000 from the tide, which is the
    // distance used in the expected speed.
    piece.node().SetParent(nullptr, KeepPose::World);
    tide->SetPosition({1000, 0, 0});
    piece.AutoTuneByMass(31780);
    // Without the jitter the release speed can be worked out exactly.
    piece.releaseRandomJitter = 0;
    piece.ReleaseNow();
    // About 224.1; times 1.05, plus 3, the piece should leave at about 238.3.
    const float circular = std::sqrt(1580.0f * 31780 / 1000);
    EXPECT_NEAR(piece.node().Get<RigidBody>()->velocity.Length(), circular * 1.05f + 3, 1e-2f);
    EXPECT_NEAR(Dot(piece.node().Get<RigidBody>()->velocity, Vector3::right), 0, 1e-3f) << "along the orbit";

    // Near a source the pull is that of a squared distance of 10; beyond the range, or massless, there is none.
    piece.sources = {{tide, 10}};
    EXPECT_NEAR(piece.GravityAt(tide->Position() + Vector3{1, 0, 0}).Length(), 1580.0f * 10 / 10, 1e-2f);
    piece.sources = {{tide, 0}};
    EXPECT_EQ(piece.GravityAt({}), Vector3::zero);
    piece.sources = {{tide, 10}};
    // The tide is 1000 away from the origin, twice this range, so its mass no longer counts.
    piece.maxGravityRange = 500;
    EXPECT_EQ(piece.GravityAt({}), Vector3::zero);
}

TEST_F(CollisionBreakupTest, PiecesLandingOnALavaBodyFeedItAndAreGone) {
    Node& lavaBody = World::Create("Venus");
    // The same layer number goes into each piece's mask below; a piece looks for planets to land
    // on by that mask.
    lavaBody.layer = 3;
    lavaBody.Add<RigidBody>().isKinematic = true;
    auto& trigger = lavaBody.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 20;
    lavaBody.CreateChild("Lava").SetLocalScale(Vector3::one * 0.8f);
    auto& lava = lavaBody.Add<LavaShrinkByDistance>();
    lavaBody.SetPosition({500, 0, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(lava.node().At("Lava").LocalScale().x, 0.8f * (0.1f + 0)) << "no collision component: shrunk";

    // Readies a piece to land: freed from the Earth so that it moves by itself, given a collider
    // to touch with, and told which layer holds planets.
    const auto prepare = [&](FragmentRealGravity& piece) -> Node& {
        Node& node = piece.node();
        node.SetParent(nullptr, KeepPose::World);
        node.Add<SphereCollider>().radius = 2;
        piece.planetLayerMask = Layers::Mask(3);
        return node;
    };
    Node& tidal = prepare(*stretch->fragments[0]);
    stretch->fragments[0]->ReleaseNow();
    Node& blown = prepare(*stretch->fragments[1]);
    // Released by an impact, unlike the first piece, which gives it a short time in which a
    // landing does not consume it.
    stretch->fragments[1]->ReleaseByImpact({}, 10);
    for (Node* node : {&tidal, &blown}) {
        node->SetPosition({500, 0, 0});
        node->Get<RigidBody>()->velocity = {}; // The lava, shrunk, leaves a small target.
    }
    RunFrames(2);
    // The consumed piece is destroyed, so its Ref now tests false.
    EXPECT_FALSE(stretch->fragments[0]);
    EXPECT_TRUE(stretch->fragments[1]) << "within its safe half second";
    // The bonus of a single piece: the blown one lies in the same place but has not fed the lava
    // yet.
    EXPECT_FLOAT_EQ(lava.FragmentBonus(), 0.0012f);
}

} // namespace
} // namespace pelmora
