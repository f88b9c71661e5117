/*
 * Moves rigid bodies in fixed steps, detects spheres that begin to touch and calls OnTriggerEnter
 * on both sides. Three World events drive it: a frame start undoes the drawing lead, a physics
 * step moves, measures and compares, and layout pushes free bodies ahead for the picture. The lead
 * has to be gone before the next step, or it would be counted into the motion. The pairs in
 * `touching` carry over between steps, so a lasting contact is told once.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace pelmora {
namespace {

PhysicsWorld* current = nullptr;

// Shared by the step and the drawing lead, so both move a body alike. Angular velocity is the axis
// times radians per second: (0, pi, 0) over 0.5 seconds turns 90 degrees about Y.
void Advance(const RigidBody& body, float seconds) {
    Node& node = body.node();
    if (body.velocity != Vector3::zero) node.SetPosition(node.Position() + body.velocity * seconds);
    if (const float turn = body.angularVelocity.Length(); turn > directionEpsilon)
        node.RotateWorld(body.angularVelocity / turn, turn * radToDeg * seconds);
}

// The clamp keeps strong damping from reversing the motion: with a step of 0.02, damping 2 keeps
// 0.96 of the velocity and damping 60 stops it.
Vector3 Accelerated(Vector3 velocity, Vector3 acceleration, float damping) {
    return (velocity + acceleration * Time::fixedDelta) * Clamp01(1 - damping * Time::fixedDelta);
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world) {
    current = this;
    world.OnFrameStart.Add(&world, [this] { TakeLeadBack(); });
    world.OnPhysicsStep.Add(&world, [this] { Step(); });
    world.OnLayout.Add(&world, [this] { LeadForDrawing(); });
}

PhysicsWorld::~PhysicsWorld() {
    current = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!current) throw std::logic_error("There is no physics without an engine.");
    return *current;
}

void PhysicsWorld::Add(Collider& collider) {
    colliders.push_back(&collider);
    // Only spheres can make contacts. Numbers rise and removal keeps the order, so `sweeps` stays
    // sorted, as FindNewContacts needs. A collider enabled again gets a new number, and its
    // contacts count as new.
    if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) sweeps.push_back({sphere, nextNumber++});
}

void PhysicsWorld::Remove(const Collider& collider) {
    std::erase(colliders, &collider);
    std::erase_if(sweeps, [&collider](const Sweep& sweep) { return sweep.collider == &collider; });
}

void PhysicsWorld::Step() {
    steppedSeconds += Time::fixedDelta;
    MoveBodies();
    MeasureSweeps();
    for (const auto& [first, second] : FindNewContacts()) {
        // An earlier contact of this step may have switched either off.
        if (!first || !second || !first->IsActiveAndEnabled() || !second->IsActiveAndEnabled()) continue;
        Notify(*first, *second);
        Notify(*second, *first);
    }
}

void PhysicsWorld::MoveBodies() {
    for (RigidBody* body : bodies) {
        // Emptied before the kinematic test, so a kinematic body does not store up acceleration
        // and jump when it is freed.
        const Vector3 acceleration = std::exchange(body->acceleration, {});
        const Vector3 angularAcceleration = std::exchange(body->angularAcceleration, {});
        if (body->isKinematic) continue;
        body->velocity = Accelerated(body->velocity, acceleration, body->linearDamping);
        body->angularVelocity = Accelerated(body->angularVelocity, angularAcceleration, body->angularDamping);
        Advance(*body, Time::fixedDelta);
    }
}

void PhysicsWorld::MeasureSweeps() {
    for (Sweep& sweep : sweeps) {
        const Vector3 center = sweep.collider->WorldCenter();
        sweep.steps = std::min(sweep.steps + 1, 2);
        // A sphere measured for the first time has no earlier centre and gets no travel. The old
        // centre must be read here, before the next line replaces it.
        sweep.travel = sweep.steps > 1 ? center - sweep.center : Vector3::zero;
        sweep.center = center;
        sweep.radius = sweep.collider->WorldRadius();
        sweep.reach = sweep.radius + sweep.travel.Length();
        sweep.body = sweep.collider->AttachedBody();
    }
}

/// Whether they touched at any moment of the step, both going straight.
bool PhysicsWorld::Meet(const Sweep& a, const Sweep& b) {
    // Goes back from the end of the step to the closest approach. A gap of 1 after a relative
    // travel of 4 was -3 at the start; 0.25 of the way back it is 0, so spheres that passed
    // through each other still meet.
    Vector3 gap = a.center - b.center;
    const Vector3 travel = a.travel - b.travel;
    if (a.steps > 1 && b.steps > 1 && travel.SqrLength() > 0)
        gap -= travel * Clamp01(Dot(gap, travel) / travel.SqrLength());
    return gap.SqrLength() <= (a.radius + b.radius) * (a.radius + b.radius);
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindNewContacts() {
    // Only triggers lead a pair, and they are few. The loops give the pairs in sorted order.
    std::vector<Pair> nowTouching;
    std::vector<Contact> contacts;
    // The old pairs and the new ones are both sorted, so one pass through the old list is enough.
    auto known = touching.begin();
    for (const Sweep& a : sweeps) {
        if (!a.collider->isTrigger) continue;
        for (const Sweep& b : sweeps) {
            if ((a.center - b.center).SqrLength() > (a.reach + b.reach) * (a.reach + b.reach)) continue;
            const bool seenFromOtherSide = b.collider->isTrigger && b.number < a.number;
            // Equal bodies rule out a collider paired with itself, two parts of one body, and two
            // colliders without any body.
            if (a.body == b.body || seenFromOtherSide || !Meet(a, b)) continue;

            const Pair& pair = nowTouching.emplace_back(a.number, b.number);
            while (known != touching.end() && *known < pair) ++known;
            if (known == touching.end() || *known != pair) contacts.push_back({a.collider, b.collider});
        }
    }
    // Replaced as a whole, so a pair that has parted counts as new when it meets again.
    touching = std::move(nowTouching);
    return contacts;
}

void PhysicsWorld::Notify(Collider& collider, Collider& other) {
    const auto tell = [&other](const Node& node) {
        for (std::size_t i = 0, count = node.Components().size(); i < count; ++i) {
            Component& component = *node.Components()[i];
            if (component.IsActiveAndEnabled()) component.Guarded([&] { component.OnTriggerEnter(other); });
        }
    };
    const RigidBody* body = collider.AttachedBody();
    tell(collider.node());
    if (body && &body->node() != &collider.node()) tell(body->node());
}

/// Steps and frames do not keep pace, so a free body would stand still in some pictures. It is drawn where it has got
/// to since its last step, and put back before the game looks again.
void PhysicsWorld::LeadForDrawing() {
    // The lead is at most one step: at time 1.05 with 1.04 stepped, it is 0.01.
    const float seconds = Clamp(static_cast<float>(Time::now - steppedSeconds), 0, Time::fixedDelta);
    for (const RigidBody* body : bodies) {
        if (body->isKinematic) continue;
        Node& node = body->node();
        const Pose stepped{node.LocalPosition(), node.LocalRotation()};
        Advance(*body, seconds);
        leading.push_back({node, stepped, {node.LocalPosition(), node.LocalRotation()}});
    }
}

void PhysicsWorld::TakeLeadBack() {
    for (const auto& [node, stepped, shown] : leading) {
        // A pose that differs from the one shown was changed after drawing, so it stands.
        if (!node || Pose{node->LocalPosition(), node->LocalRotation()} != shown) continue;
        node->SetLocalPosition(stepped.position);
        node->SetLocalRotation(stepped.rotation);
    }
    leading.clear();
}

} // namespace pelmora
