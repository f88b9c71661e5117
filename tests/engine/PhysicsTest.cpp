/*
 * Checks contacts, motion and queries by placing nodes with colliders and bodies in the fixture's
 * world and comparing what comes out. Contacts and motion need frames to run between placing and
 * reading, since the steps happen there; rays and overlaps are asked straight after the colliders
 * are made. A counter component turns trigger callbacks into numbers, so a test can tell one entry
 * from none or two.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

// Counts entries, not time spent touching: a pair that stays in contact over many steps adds one.
struct ContactCounter : Component {
    int count = 0;
    void OnTriggerEnter(Collider&) override { ++count; }
};

class PhysicsTest : public WorldTest {
protected:
    // Two unscaled balls touch when their centres are 0.9 apart and miss at 1.1; the tests below
    // place them by that.
    static Node& Ball(Vector3 position, bool isTrigger = false) {
        Node& node = World::Create("Ball");
        node.SetPosition(position);
        node.Add<SphereCollider>().isTrigger = isTrigger;
        node.Add<ContactCounter>();
        return node;
    }
    static int Contacts(const Node& node) { return node.Get<ContactCounter>()->count; }
    void Step() { world().RunFrame(Time::fixedDelta); }
};

TEST_F(PhysicsTest, AContactReachesBothSidesOnceAndNeedsATriggerAndABody) {
    const Node& trigger = Ball({}, true);
    const Node& withoutBody = Ball({});
    // The body has no collider of its own. It hears of the contact through its child's, and the
    // child hears of it too.
    Node& body = World::Create("Body");
    body.Add<RigidBody>();
    body.Add<ContactCounter>();
    Node& part = Ball({0.9f, 0, 0}, false);
    part.SetParent(&body, KeepPose::World);
    RunSeconds(0.2f);
    // The trigger also overlaps `withoutBody`, but neither has a body, so it counts 1 and not 2.
    // `withoutBody` overlaps `part` as well, yet neither is a trigger.
    EXPECT_THAT((std::array{Contacts(trigger), Contacts(withoutBody), Contacts(body), Contacts(part)}),
                testing::ElementsAre(1, 0, 1, 1));

    body.SetPosition({5, 0, 0});
    RunSeconds(0.2f);
    body.SetPosition({});
    RunSeconds(0.2f);
    EXPECT_EQ(Contacts(trigger), 2);
}

TEST_F(PhysicsTest, NeitherAFastNorACarriedBodyTunnels) {
    const Node& trigger = Ball({}, true);
    Node& fast = Ball({-1000, 0.9f, 0});
    // With a fixed step of 0.02 s this is 400 units a step: -1000, -600, -200, 200. No step ends
    // near the trigger, so only a sweep along the path can find it.
    fast.Add<RigidBody>().velocity = {20000, 0, 0};
    Node& wide = Ball({-1000, 1.1f, 0});
    wide.Add<RigidBody>().velocity = {20000, 0, 0};
    Node& carried = Ball({0, 0, -50}, true);
    carried.Add<RigidBody>().isKinematic = true;
    // One step at -50 gives the sweep its starting point; the move to 50 then crosses the trigger
    // in one go.
    Step();
    carried.SetPosition({0, 0, 50});
    RunSeconds(0.2f);
    EXPECT_THAT((std::array{Contacts(trigger), Contacts(fast), Contacts(wide), Contacts(carried)}),
                testing::ElementsAre(2, 1, 0, 1));
}

TEST_F(PhysicsTest, ABodyThatComesBackIsNotSweptFromWhereItWas) {
    const Node& trigger = Ball({}, true);
    Node& body = Ball({-50, 0, 0});
    body.Add<RigidBody>().isKinematic = true;
    RunSeconds(0.1f);
    // Switching off must forget the last position. Otherwise the move from -50 to 50 would be
    // swept straight across the trigger.
    body.SetActive(false);
    body.SetPosition({50, 0, 0});
    body.SetActive(true);
    RunSeconds(0.1f);
    EXPECT_EQ(Contacts(trigger), 0);
}

TEST_F(PhysicsTest, AnAccelerationActsForOneStepAndDampingSlowsTheBody) {
    auto& body = Make<RigidBody>();
    body.mass = 1000;
    body.AddAcceleration({100, 0, 0});
    Step();
    Step();
    // 100 * 0.02 = 2, whatever the mass, and the second step adds nothing. Each step moves by the
    // velocity it has just updated, so two steps give 2 * 0.02 * 2 = 0.08.
    EXPECT_THAT(body.velocity, IsNear(Vector3{2, 0, 0}, 1e-5f));
    EXPECT_THAT(body.node().Position(), IsNear(Vector3{0.08f, 0, 0}, 1e-5f));

    body.linearDamping = 1;
    body.angularDamping = 0;
    body.angularVelocity = {0, pi / 2, 0};
    RunSeconds(1);
    EXPECT_NEAR(body.velocity.x, 2 / std::numbers::e, 0.02);
    EXPECT_THAT(body.node().Forward(), IsNear(Vector3::right, 0.001f));
}

TEST_F(PhysicsTest, AFreeBodyIsDrawnEvenlyThoughSomeFramesHaveNoStep) {
    auto& body = Make<RigidBody>();
    body.velocity = {60, 0, 0};
    // Frames come 60 to the second and steps 50, so some frames have no step. The position must
    // still follow the frame's time: 60 / 60 = 1 unit a frame.
    world().OnDraw.Add(this, [&] { EXPECT_NEAR(body.node().Position().x, static_cast<float>(Time::frame), 0.001f); });
    RunFrames(20);
}

TEST_F(PhysicsTest, ARayTakesTheNearestOfWhatItAsksFor) {
    const Node& trigger = Ball({0, 0, 2}, true);
    Node& far = Ball({0, 0, 9});
    far.layer = 3;
    far.SetLocalScale({1, 4, 1});
    const Node& solid = Ball({0, 0, 4});
    const Ray ray{{}, Vector3::forward};

    EXPECT_EQ(&Physics::Raycast(ray).value().collider->node(), &trigger);
    EXPECT_EQ(&Physics::Raycast(ray, infinity, Layers::all, Triggers::Ignore).value().collider->node(), &solid);
    // A sphere takes its largest scale: radius 0.5 * 4 = 2, so the ray meets it at 9 - 2 = 7.
    EXPECT_FLOAT_EQ(Physics::Raycast(ray, infinity, Layers::Mask(3)).value().distance, 7);
    // The nearest surface is the trigger's, at 2 - 0.5 = 1.5, just out of reach.
    EXPECT_FALSE(Physics::Raycast(ray, 1.4f));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 3}, 0.6f, Layers::all, Triggers::Ignore),
                testing::ElementsAre(solid.Get<SphereCollider>()));
}

TEST_F(PhysicsTest, AMeshStopsRaysAtItsFrontAndGivesTheTriangleAndTextureCoordinate) {
    auto& wall = Make<MeshCollider>();
    wall.mesh = std::make_shared<Mesh>();
    wall.mesh->positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    wall.mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    wall.mesh->indices = {0, 1, 2, 0, 2, 3};
    wall.node().SetLocalScale(Vector3::one * 1000);
    wall.node().SetPosition({0, 0, 30});

    // In the mesh's own units the ray hits (0.75, 0.25), below the diagonal and so in the second
    // triangle. The distance stays in world units despite the scale of 1000.
    const RaycastHit hit = Physics::Raycast({{750, 250, 0}, Vector3::forward}).value();
    EXPECT_FLOAT_EQ(hit.distance, 30);
    EXPECT_EQ(hit.triangle, 1);
    EXPECT_THAT(hit.uv, IsNear(Vector2{0.75f, 0.25f}, 1e-5f));
    EXPECT_THAT(hit.normal, IsNear(-Vector3::forward, 1e-5f));
    EXPECT_TRUE(Physics::Raycast({{333.3f, 333.3f, 0}, Vector3::forward})) << "along the shared edge";
    EXPECT_FALSE(Physics::Raycast({{750, 250, 60}, -Vector3::forward})) << "from behind";
}

} // namespace
} // namespace pelmora
