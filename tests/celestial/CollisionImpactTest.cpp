/*
 * Brings a planet and an Earth together by placing their nodes and checks what the contact causes:
 * changed velocities, molten cores, a lost population and a report page. Each body accepts a
 * contact with its target tag and answers it once, so a later touch changes nothing. Tides that
 * tear the Earth lead to the same report and the same loss without a contact. The last tests check
 * the scale and blast formulas and the text keys of the report on their own.
 */
#include "celestial/collision/CollisionReportPanel.h"
#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/NBodyBody.h"
#include "celestial/collision/PlanetMagmaDeformer.h"
#include "celestial/collision/RockyPlanetCollision.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shapes.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

/// A planet and an Earth of radius 50 far apart on the x axis, each a kinematic trigger with its n-body body, its
/// collision and its molten shell; the Earth holds the report context and the world's people.
class CollisionImpactTest : public WorldTest {
protected:
    CollisionImpactTest() {
        world().Build([this] {
            report = World::Create("Report").Add<CollisionReportPanel>();
            page = World::Create("CollisionContent");
            report->planetCollisionPanel = page;
            report->collidingPlanetValueText = page->CreateChild("Value").Add<Label>();
            report->overviewText = page->CreateChild("Overview").Add<Label>();
            planet = Body("Mars", "RockyPlanet", {0, 0, 0}, 10, {0, 0, 0});
            // Each of the two bodies names the other's tag as its target; a contact with anything
            // else is turned down.
            planet->targetTag = "EarthPlanet";
            earth = Body("Earth_Collision", "EarthPlanet", {400, 0, 0}, 100, {-20, 0, 0});
            earth->targetTag = "RockyPlanet";
            people = World::Create("Population").Add<PopulationSimulatorConfigDriven>();
            earth->population = people;
            // Has a rigid body and a collider but is given no tag, so it matches neither target
            // and serves to test the refusal.
            stray = World::Create("Stray");
            stray->SetPosition({-400, 0, 0});
            stray->Add<RigidBody>().isKinematic = true;
            stray->Add<SphereCollider>().radius = 5;
        });
        RunFrames();
        // The context is set on the Earth alone. The true here selects the head-on wording of the
        // report and is separate from launchedAsHeadOn, which selects the physical response: the
        // orbital test leaves that field unset and gets an orbital contact under this same
        // context.
        earth->SetupReportContext("MARS", true);
    }

    RockyPlanetCollision& Body(std::string name, std::string tag, Vector3 position, float mass, Vector3 velocity) {
        Node& node = World::Create(std::move(name));
        node.tag = std::move(tag);
        node.SetPosition(position);
        node.Add<RigidBody>().isKinematic = true;
        auto& trigger = node.Add<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 50;
        auto& body = node.Add<NBodyBody>();
        body.mass = mass;
        // No n-body controller runs in this fixture, so this velocity does not move the node. It
        // matters as input to the collision's response.
        body.initialVelocity = velocity;
        Node& core = node.CreateChild("Earth_Core");
        AddMesh(core, shapes::CubeSphere(4), Material::Opaque("unlit"));
        core.Add<PlanetMagmaDeformer>();
        // Starts hidden, so a test can tell that the impact switched the core on.
        core.SetActive(false);
        auto& stretch = node.Add<EarthTidalStretch>();
        // Keeps tides out of the contact tests; the tidal test names its source itself.
        stretch.autoFindTideSource = false;
        return node.Add<RockyPlanetCollision>();
    }

    /// Moves a node next to the planet, one step at a time, so that its sweep is short.
    void Touch(Node& node) {
        // Two radii of 50 touch at 100, so with the planet at the origin the triggers overlap by
        // 10.
        node.SetPosition({90, 0, 0});
        RunFrames(3);
    }

    Ref<CollisionReportPanel> report;
    Ref<Node> page, stray;
    Ref<RockyPlanetCollision> planet, earth;
    Ref<PopulationSimulatorConfigDriven> people;
};

TEST_F(CollisionImpactTest, AStrayContactShowsNoReportAndTheAcceptedOneShowsItOnce) {
    stray->SetPosition({70, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(planet->HasCollided());
    EXPECT_FALSE(page->IsActive()) << "a piece of debris is no collision";
    EXPECT_GT(people->Population(), 7e9) << "nor does it kill anyone";

    Touch(earth->node());
    EXPECT_TRUE(earth->HasCollided() && planet->HasCollided());
    EXPECT_TRUE(people->IsExtinct()) << "the Earth is no more";
    EXPECT_TRUE(page->IsActive());
    EXPECT_EQ(report->collidingPlanetValueText->Text(), "Mars");
    EXPECT_THAT(report->overviewText->Text(), testing::StartsWith("Mars struck the Earth head-on"));

    report->ShowReport("CERES", false);
    EXPECT_EQ(report->collidingPlanetValueText->Text(), "PLANET_CERES") << "a key without an entry shows as it is";
}

TEST_F(CollisionImpactTest, HeadOnStopsBothBodiesBurstsAndSquashesWithoutAnAudioManager) {
    // Set on the Earth alone, yet the checks ask the same of both sides: both stop, lose their
    // tidal stretch and squash their cores.
    earth->launchedAsHeadOn = true;
    Touch(earth->node());
    const auto* earthBody = earth->node().Get<NBodyBody>();
    const auto* planetBody = planet->node().Get<NBodyBody>();
    EXPECT_EQ(earthBody->velocity, Vector3::zero);
    EXPECT_EQ(planetBody->velocity, Vector3::zero);
    for (const RockyPlanetCollision* side : {&*earth, &*planet}) {
        EXPECT_TRUE(side->node().Get<EarthTidalStretch>()->IsDestroyed());
        Node& core = side->node().At("Earth_Core");
        EXPECT_TRUE(core.IsActive());
        EXPECT_TRUE(core.Get<PlanetMagmaDeformer>()->IsSquashing());
    }
}

TEST_F(CollisionImpactTest, AnOrbitalContactKeepsHalfOfTheMeanVelocityAndALaterOneDoesNothing) {
    Touch(earth->node());
    // The mean weighted by mass is (10 * 0 + 100 * -20) / 110, about -18.2 along x. Half of it,
    // about -9.1, goes to both bodies.
    const Vector3 expected = MergedVelocity(10, {}, 100, {-20, 0, 0}, 0.5f);
    EXPECT_THAT(earth->node().Get<NBodyBody>()->velocity, IsNear(expected, 1e-4f));
    EXPECT_THAT(planet->node().Get<NBodyBody>()->velocity, IsNear(expected, 1e-4f));
    EXPECT_FALSE(earth->node().At("Earth_Core").Get<PlanetMagmaDeformer>()->IsSquashing());
    EXPECT_TRUE(people->IsExtinct()) << "a grazing blow melts the Earth as surely";

    // Leaving and coming back makes a second contact. Both bodies now move at about -9.1, so a
    // second response would halve that to about -4.5.
    earth->node().SetPosition({400, 0, 0});
    RunFrames(3);
    Touch(earth->node());
    EXPECT_THAT(planet->node().Get<NBodyBody>()->velocity, IsNear(expected, 1e-4f));
    // With no mass at all the mean would divide by zero, so the result must stay finite without
    // it.
    EXPECT_TRUE(MergedVelocity(0, {1, 0, 0}, 0, {3, 0, 0}, 1).IsFinite());
}

TEST_F(CollisionImpactTest, TidesThatTearTheEarthBeforeAnyContactShowTheReportAndLeaveNoOne) {
    auto& stretch = *earth->node().Get<EarthTidalStretch>();
    stretch.earthVisual = earth->node().CreateChild("Visual");
    // The tearing reaches the report and the population through this callback, so it has to be
    // bound before the Earth comes within reach of the tides.
    stretch.OnRuined.Bind(&*earth, &RockyPlanetCollision::LoseTheEarth);
    // At 400 the Earth is beyond both distances given here, 300 and 200. At 180 it is inside both
    // but still short of the 100 at which the triggers touch, so the ruin can come from the tides
    // alone.
    stretch.SetTideSource(&planet->node(), 300, 200, 1.5f);
    RunFrames(3);
    EXPECT_FALSE(people->IsExtinct()) << "out of reach of the tides";

    earth->node().SetPosition({180, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(earth->HasCollided());
    EXPECT_TRUE(people->IsExtinct());
    EXPECT_TRUE(page->IsActive());
    EXPECT_EQ(report->collidingPlanetValueText->Text(), "Mars");
}

// The scale falls in a straight line from 1 at the full range to the least scale at the target: at
// 7500 of 15000 it is halfway between 0.9 and 1. A range of zero gives 1 instead of a division by
// zero.
TEST(CollisionShapes, FragmentsShrinkNearTheTargetAndBlastsWeighTheNearestMost) {
    EXPECT_FLOAT_EQ(FragmentScaleGoal(20000, 15000, 0.9f), 1);
    EXPECT_FLOAT_EQ(FragmentScaleGoal(7500, 15000, 0.9f), 0.95f);
    EXPECT_FLOAT_EQ(FragmentScaleGoal(0, 15000, 0.9f), 0.9f);
    EXPECT_FLOAT_EQ(FragmentScaleGoal(5, 0, 0.9f), 1);

    EXPECT_FLOAT_EQ(BlastWeight(10, 10, 110), 1);
    // Nearest at 10 and farthest at 110 span 100, so 60 weighs (110 - 60) / 100 = 0.5. At 100 the
    // same line would give 0.1, but the faint end is cut to 0.
    EXPECT_FLOAT_EQ(BlastWeight(60, 10, 110), 0.5f);
    EXPECT_FLOAT_EQ(BlastWeight(100, 10, 110), 0);
    EXPECT_FLOAT_EQ(BlastWeight(30, 30, 30), 1) << "all at one distance: all at full blast";
}

// Callers read the keys by position: 3 is the planet, 4 the kind of launch and 5 the overview. On
// contact the overview key ends in the kind of launch; for the two tidal outcomes it ends in the
// outcome, while key 4 still follows the launch.
TEST(CollisionReport, BuildsItsKeysFromThePlanetAndTheOutcome) {
    const auto keys = CollisionReportPanel::Keys("JUPITER", false, CollisionOutcome::Contact);
    EXPECT_EQ(keys[3], "PLANET_JUPITER");
    EXPECT_EQ(keys[4], "CR_COLLISION_TYPE_ORBITAL");
    EXPECT_EQ(keys[5], "CR_OVERVIEW_JUPITER_ORBITAL");
    EXPECT_EQ(CollisionReportPanel::Keys("SUN", true, CollisionOutcome::Contact)[5], "CR_OVERVIEW_SUN_HEADON");
    for (const auto& [outcome, overview] : {std::pair(CollisionOutcome::Tides, "CR_OVERVIEW_URANUS_TIDES"),
                                            std::pair(CollisionOutcome::Torn, "CR_OVERVIEW_URANUS_TORN")}) {
        const auto shot = CollisionReportPanel::Keys("URANUS", true, outcome);
        EXPECT_EQ(shot[4], "CR_COLLISION_TYPE_HEADON") << "the kind is the launch's";
        EXPECT_EQ(shot[5], overview) << "the tides' own words, whatever the launch";
    }
}

} // namespace
} // namespace pelmora
