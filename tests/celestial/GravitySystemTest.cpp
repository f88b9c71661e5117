/*
 * Places bodies by code and runs single physics steps, so that accelerations and positions can be
 * compared with sums done by hand. Bodies join the one system when they are enabled and leave it
 * when they are swallowed, destroyed, disabled or too far out. Tests of removal hold weak
 * references, which turn empty once the component is gone.
 */
#include "celestial/blackhole/GravitySystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

class GravitySystemTest : public WorldTest {
protected:
    GravitySystemTest() {
        world().Build([this] { system = World::Create("Gravity").Add<GravitySystem>(); });
        RunFrames();
    }

    GravityBody& Body(Vector3 at, float mass = 1, GravityBody::BodyType type = GravityBody::BodyType::Default) {
        Node& node = World::Create("Body");
        node.SetPosition(at);
        auto& body = node.Add<GravityBody>();
        body.mass = mass;
        body.bodyType = type;
        return body;
    }

    // A frame exactly one fixed step long, so the forces are applied once and the figures stay
    // traceable.
    void RunPhysicsStep() { world().RunFrame(Time::fixedDelta); }

    Ref<GravitySystem> system;
};

TEST_F(GravitySystemTest, PullsBySoftenedInverseSquares) {
    GravityBody& a = Body({});
    GravityBody& b = Body({1, 0, 0});
    RunPhysicsStep();
    // With unit masses 1 apart, the pull is 1 / (1² + 1)^1.5, about 0.354; the added 1 is the
    // softening, which keeps the pull finite at distance 0.
    EXPECT_NEAR(a.acceleration.x, std::pow(2.0f, -1.5f), 1e-5f);
    EXPECT_NEAR(b.acceleration.x, -std::pow(2.0f, -1.5f), 1e-5f);
    // Semi-implicit: the new velocity moves the body.
    EXPECT_NEAR(a.node().Position().x, a.acceleration.x * 0.02f * 0.02f, 1e-7f);
}

TEST_F(GravitySystemTest, MovesOnlyWhatMayMoveByWhatMayPull) {
    GravityBody& anchor = Body({}, 100);
    anchor.canMove = false;
    GravityBody& probe = Body({10, 0, 0}, 100);
    // The probe is heavy but may not pull, so it falls toward the anchor on the anchor's mass
    // alone.
    probe.canAttractOthers = false;
    RunFrames(10);
    EXPECT_EQ(anchor.node().Position(), Vector3{});
    EXPECT_LT(probe.node().Position().x, 10);
}

TEST_F(GravitySystemTest, BlackHolesSwallowOnlyMoonFragmentsWithinTheirRadius) {
    system->consumeRadiusMassFactor = 2;
    GravityBody& hole = Body({}, 1000, GravityBody::BodyType::BlackHole);
    hole.canMove = false;
    EXPECT_FLOAT_EQ(system->ConsumeRadius(hole), 30);
    // With a radius of 30, the piece at 29 is just inside and the one at 50 outside. The rock at 5
    // is well inside and tests the type instead.
    const Ref<GravityBody> near = Body({29, 0, 0}, 1, GravityBody::BodyType::MoonFragment);
    const Ref<GravityBody> rock = Body({5, 0, 0});
    near->node().Add<SphereCollider>();
    const Ref<GravityBody> far = Body({0, 50, 0}, 1, GravityBody::BodyType::MoonFragment);
    for (GravityBody* body : {near.Get(), rock.Get(), far.Get()}) body->canAttractOthers = false;
    RunPhysicsStep();
    EXPECT_FALSE(near);
    EXPECT_TRUE(rock) << "an ordinary body passes through";
    EXPECT_TRUE(far);
    // The hole, the rock and the far piece remain; the swallowed one must leave the list too.
    EXPECT_EQ(system->bodies.size(), 3u);
}

TEST_F(GravitySystemTest, RemovesBodiesBeyondTheDestroyDistanceFromTheOrigin) {
    const Ref<GravityBody> leaving = Body({199999, 0, 0});
    // One step of 0.02 s carries it 20 further, to 200,019 from the origin.
    leaving->velocity = {1000, 0, 0};
    const Ref<GravityBody> staying = Body({1000, 0, 0});
    RunPhysicsStep();
    RunFrames();
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(staying);
}

TEST_F(GravitySystemTest, ForgetsBodiesThatAreGoneOrDisabled) {
    GravityBody& a = Body({});
    const Ref<GravityBody> b = Body({5, 0, 0});
    b->node().Destroy();
    a.SetEnabled(false);
    RunPhysicsStep();
    RunFrames(2);
    EXPECT_TRUE(system->bodies.empty());
    // Enabling registers the body at once: the count is read with no frame in between.
    a.SetEnabled(true);
    EXPECT_EQ(system->bodies.size(), 1u);
}

TEST_F(GravitySystemTest, ASecondSystemGivesWay) {
    // The node is held, not the component, because the duplicate component removes itself while
    // its node stays.
    const Ref<Node> second = Make<GravitySystem>().node();
    EXPECT_TRUE(Logged("Duplicate instance"));
    RunFrames();
    EXPECT_EQ(GravitySystem::Instance, system);
    ASSERT_TRUE(second) << "only the component goes";
    EXPECT_EQ(second->Get<GravitySystem>(), nullptr);
}

} // namespace
} // namespace pelmora
