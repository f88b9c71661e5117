/*
 * Steps the n-body simulation by hand and checks its rules: orbits hold, touching bodies merge
 * with their momentum kept, locked bodies stay put, near misses are damped and heights do not
 * change. Bodies enter the controller's list when they are added, and their order there decides
 * which of two equal masses survives. Forecasts run the same motion without moving the bodies, so
 * the main check draws a path first and then steps the real bodies along it. The remaining tests
 * cover bodies without mass and bodies switched off and on.
 */
#include "celestial/collision/NBodyMath.h"
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

class CollisionNBodyTest : public WorldTest {
protected:
    CollisionNBodyTest() : controller(Make<PlanetCollisionNBodyController>()) {}

    NBodyBody& AddBody(std::string name, Vector3 position, float mass, float radius, Vector3 velocity = {}) {
        Node& node = World::Create(std::move(name));
        node.SetPosition(position);
        auto& body = node.Add<NBodyBody>();
        body.mass = mass;
        body.radius = radius;
        body.initialVelocity = velocity;
        // Set along with initialVelocity because many tests call the controller directly, with no
        // frame in which the body could start up.
        body.velocity = velocity;
        return body;
    }

    // Uses the controller's own step length, so results do not depend on frame timing, and works
    // without simulationRunning being set.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) controller.StepSimulation(controller.fixedDt * controller.timeScale);
    }

    PlanetCollisionNBodyController& controller;
};

TEST_F(CollisionNBodyTest, KeepsATwoBodyCircularOrbitWithinOnePercentOverTenTurns) {
    constexpr float r = 1500, heavy = 31780, light = 100;
    const float speed = std::sqrt(controller.G * (heavy + light) / r);
    // Momentum zero about the centre of mass, which then stands still; both well outside the capture zone.
    NBodyBody& planet = AddBody("Jupiter", {}, heavy, 300, {0, 0, -speed * light / (heavy + light)});
    // The speeds are shared in the inverse ratio of the masses: the Earth gets 31780 / 31880 of
    // the circular speed and the planet 100 / 31880 the other way. They therefore differ by
    // exactly that speed, which is what the orbit depends on.
    NBodyBody& earth = AddBody("Earth", {r, 0, 0}, light, 70, {0, 0, speed * heavy / (heavy + light)});
    ASSERT_EQ(controller.bodies.size(), 2);

    const float period = 2 * pi * r / speed;
    // This count makes ten turns at a time scale of 1, since Step also multiplies by timeScale.
    const int steps = static_cast<int>(10 * period / controller.fixedDt);
    float least = r, most = r;
    for (int i = 0; i < steps; ++i) {
        Step();
        const float separation = Distance(earth.position, planet.position);
        least = std::min(least, separation);
        most = std::max(most, separation);
    }
    EXPECT_GT(least, 0.99f * r);
    EXPECT_LT(most, 1.01f * r);
    EXPECT_EQ(controller.bodies.size(), 2);
}

TEST_F(CollisionNBodyTest, MergesTouchingBodiesIntoTheHeavierOrTheFirstConservingMomentum) {
    struct Case {
        float firstMass, secondMass;
        bool firstSurvives;
    };
    for (const Case& c : {Case{100, 100, true}, Case{10, 300, false}}) {
        // The nodes of the previous case still exist in the world, so the list is emptied to keep
        // them out of this one.
        controller.bodies.clear();
        NBodyBody& first = AddBody("First", {}, c.firstMass, 10, {5, 0, 0});
        NBodyBody& second = AddBody("Second", {15, 0, 0}, c.secondMass, 10, {-1, 0, 0});
        const Vector3 momentum = first.velocity * c.firstMass + second.velocity * c.secondMass;
        const Vector3 secondPlace = second.position;
        Step();
        NBodyBody& survivor = c.firstSurvives ? first : second;
        NBodyBody& gone = c.firstSurvives ? second : first;
        ASSERT_EQ(controller.bodies.size(), 1);
        EXPECT_EQ(controller.bodies.front().Get(), &survivor);
        EXPECT_FLOAT_EQ(survivor.mass, c.firstMass + c.secondMass);
        // Volumes add up, not radii: 1000 + 1000 has a cube root of about 12.6.
        EXPECT_NEAR(survivor.radius, std::cbrt(2000.0f), 1e-3f);
        EXPECT_THAT(survivor.velocity * survivor.mass, IsNear(momentum, 1e-3f));
        EXPECT_TRUE(gone.node().IsActive()) << "a merged body stays where it is, visible";
        if (!c.firstSurvives) {
            // The survivor goes on from its own place and does not jump to the common centre of
            // mass: -0.81 * 0.02 takes it from 15 to about 14.98.
            EXPECT_THAT(second.position, IsNear(secondPlace + second.velocity * 0.02f, 1e-4f));
        }
    }
}

TEST_F(CollisionNBodyTest, MasslessBodiesNeitherDampNorMergeIntoNumbersThatAreNotFinite) {
    NBodyBody& a = AddBody("A", {}, 0, 10, {1, 0, 0});
    NBodyBody& b = AddBody("B", {40, 0, 0}, 0, 10, {-3, 0, 0}); // Inside the capture zone of 60.
    Step();
    EXPECT_TRUE(a.velocity.IsFinite() && b.velocity.IsFinite() && a.position.IsFinite());
    // In one place and without mass, the pair has neither a distance nor a total mass to divide
    // by, and it must still merge into finite numbers.
    b.position = a.position;
    Step();
    EXPECT_TRUE(a.velocity.IsFinite() && a.position.IsFinite());
    EXPECT_EQ(controller.bodies.size(), 1);
}

TEST_F(CollisionNBodyTest, ALockedBodyPullsButStaysAndOneBodyAloneNeverMoves) {
    NBodyBody& lone = AddBody("Lone", {}, 100, 10, {3, 0, 0});
    // A speed of 3 moves nothing here, because a step does nothing with fewer than two bodies in
    // the list.
    Step(10);
    EXPECT_EQ(lone.position, Vector3::zero);

    // The body still carries its speed of 3 at this point; stepping it while locked brings that to
    // zero as well as holding its place.
    lone.isLocked = true;
    NBodyBody& other = AddBody("Other", {500, 0, 0}, 1, 1);
    Step(10);
    EXPECT_EQ(lone.position, Vector3::zero);
    EXPECT_EQ(lone.velocity, Vector3::zero);
    EXPECT_LT(other.position.x, 500);
}

TEST_F(CollisionNBodyTest, CapturesDampRelativeMotionAndTheForceIsFlooredNearContact) {
    NBodySlot i{.position = {}, .velocity = {}, .mass = 1, .radius = 10, .present = true};
    NBodySlot j{.position = {30, 0, 0}, .velocity = {0, 0, 6}, .mass = 1, .radius = 10, .present = true};
    // The bodies are 30 apart and touch at 20. Their relative speed of 6 times the two halves
    // gives 1.5 along z for the first, and the second gets the opposite, so equal masses keep
    // their total momentum.
    AddCaptureDamping(i, j, 30, 20, {});
    EXPECT_THAT(i.acceleration, IsNear(Vector3{0, 0, 6 * 0.5f * 0.5f}, 1e-5f));
    EXPECT_THAT(j.acceleration, IsNear(-i.acceleration, 1e-5f));

    NBodySlot near{.position = {}, .mass = 1, .present = true}, far{.position = {1, 0, 0}, .mass = 1, .present = true};
    // At a distance of 1 the bare inverse square would give 1. The floor brings it down to 1 /
    // 5.5, about 0.18, so the pull cannot blow up as bodies close in.
    AddPairGravity(near, far, 1);
    EXPECT_NEAR(near.acceleration.x, 1 / 5.5f, 1e-5f);
}

TEST_F(CollisionNBodyTest, KeepsBodiesInTheirPlanesAndForecastsWithoutMovingThem) {
    // Two things could lift the light body off its plane at 0: the pull of the heavy one at height
    // 50 and its own upward speed of 40. Both must be dropped, with each body staying at the
    // height it began at.
    NBodyBody& heavy = AddBody("Heavy", {0, 50, 0}, 1000, 10);
    NBodyBody& light = AddBody("Light", {300, 0, 0}, 1, 1, {0, 40, 30});
    controller.RegisterBodiesFromScene();
    std::vector<Vector3> path, velocities;
    // Writes one position and one velocity per step, 100 of each, while the body itself stays at
    // 300. The velocity list is optional, and the later call leaves it out.
    controller.PreviewOrbitPath(100, 0.05f, &light, &path, &velocities);
    ASSERT_EQ(path.size(), 100);
    EXPECT_EQ(velocities.size(), 100);
    EXPECT_EQ(light.position, (Vector3{300, 0, 0}));
    EXPECT_FLOAT_EQ(path.back().y, 0);

    Step(20);
    EXPECT_FLOAT_EQ(heavy.position.y, 50);
    EXPECT_FLOAT_EQ(light.position.y, 0);
    EXPECT_FLOAT_EQ(light.velocity.y, 0);

    const NBodyBody& stranger = AddBody("Stranger", {}, 1, 1);
    // Adding the stranger put it last in the list, so this takes it out again. A forecast for a
    // body outside the list must clear the old 100 points and not leave them standing.
    controller.bodies.pop_back();
    controller.PreviewOrbitPath(10, 0.05f, &stranger, &path);
    EXPECT_TRUE(path.empty());
}

// The line that the player pays for is what the steps then do: seen from the planet, through a capture to the merge, or
// out of the view, or once round.
TEST_F(CollisionNBodyTest, ForecastsWhatTheStepsDoAsSeenFromThePlanet) {
    struct Case {
        const char* what;
        float planetMass, speedShare; ///< Of a circular orbit's, sideways at 300 from a planet of radius 30.
        bool meets;
    };
    // Started sideways at the far end of its ellipse, half the circular speed comes in to 300 *
    // 0.25 / 1.75, about 43, well inside the 100 where the bodies touch. At 0.8 it would pass at
    // about 141, so only the capture draws it in. At 1.6 it is above the escape share of about
    // 1.41 and leaves.
    const Case cases[]{
        {"a light planet pulled onto a slow Earth", 10.7f, 0.5f, true},
        {"a dwarf caught in the capture zone and drawn in", 0.22f, 0.8f, true},
        {"a circle round a giant, once", 31780, 1, false},
        {"a flight past a giant and away", 31780, 1.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller.bodies.clear();
        constexpr float r = 300, earthMass = 100;
        const float v = c.speedShare * std::sqrt(controller.G * (c.planetMass + earthMass) / r);
        const float total = c.planetMass + earthMass;
        NBodyBody& planet = AddBody("Planet", {}, c.planetMass, 30, {0, 0, -v * earthMass / total});
        NBodyBody& earth = AddBody("Earth", {r, 0, 0}, earthMass, 70, {0, 0, v * c.planetMass / total});
        controller.RegisterBodiesFromScene();
        const NBodyForecast forecast = controller.ForecastAsSeenFrom(earth, planet, 5000, 2 * r);
        ASSERT_FALSE(forecast.path.empty());
        EXPECT_EQ(forecast.meets, c.meets);

        // Taken before the steps, because the path is laid round the place the planet had at the
        // forecast. If the planet drifts to -1 and the Earth is at 299, the matching point is 300.
        const Vector3 origin = planet.position;
        float closest = infinity, farthest = 0;
        for (const Vector3& point : forecast.path) {
            Step();
            ASSERT_EQ(controller.bodies.size(), 2) << "merged before the forecast's end";
            EXPECT_THAT(origin + earth.position - planet.position, IsNear(point, 0.01f));
            closest = std::min(closest, Distance(earth.position, planet.position));
            farthest = std::max(farthest, Distance(earth.position, planet.position));
        }
        EXPECT_NEAR(forecast.closest, closest, 0.01f);
        if (c.meets) {
            // The path stops one step short of the merge, so both bodies are still listed at its
            // last point and one more step joins them.
            Step();
            EXPECT_EQ(controller.bodies.size(), 1) << "the merge comes where the line ends";
        } else {
            // 2 * r is the 600 given to the forecast as its limit of view. The circular case stays
            // inside that and is known by never coming closer than 270.
            EXPECT_TRUE(farthest > 2 * r || closest > 0.9f * r) << "out of the view, or once round";
        }
    }
}

TEST_F(CollisionNBodyTest, BodiesSwitchedOffRejoinInTheirOrderWhenSwitchedOnAgain) {
    NBodyBody& earth = AddBody("Earth", {}, 100, 10);
    NBodyBody& planet = AddBody("Planet", {500, 0, 0}, 100, 10);
    controller.RegisterBodiesFromScene();
    // From here RunFrames advances the simulation by itself, with no calls to Step.
    controller.simulationRunning = true;

    // A visit to Mars switches off every root of the Earth's side, in whatever order.
    earth.node().SetActive(false);
    planet.node().SetActive(false);
    RunFrames();
    EXPECT_TRUE(controller.bodies.empty());
    // They come back in the reverse of their listed order, so rejoining cannot simply append. Both
    // have a mass of 100, and in a merge of equals the first in the list survives, so a changed
    // order would change the outcome.
    planet.node().SetActive(true);
    earth.node().SetActive(true);
    ASSERT_EQ(controller.bodies.size(), 2);
    EXPECT_EQ(controller.bodies[0].Get(), &earth);
    EXPECT_EQ(controller.bodies[1].Get(), &planet);
    RunFrames(30);
    EXPECT_LT(Distance(earth.position, planet.position), 500) << "the collision goes on";
}

} // namespace
} // namespace pelmora
