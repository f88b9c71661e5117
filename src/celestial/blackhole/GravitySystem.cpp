/*
 * Runs a small n-body simulation in fixed steps over a list of registered bodies. Each step drops
 * dead references, moves all bodies from one snapshot of positions, lets black holes swallow
 * fragments, and then removes what has strayed too far. The later passes therefore test the new
 * positions. They take a body off the list before they destroy its node.
 */
#include "celestial/blackhole/GravitySystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Log.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace pelmora {
namespace {

// Stops the fragment's physics, collisions and gravity before destroying the node, so that nothing
// of it acts for as long as the node may still exist.
void Swallow(GravityBody& fragment) {
    Node& node = fragment.node();
    if (auto* body = node.Get<RigidBody>()) {
        body->isKinematic = true;
        body->velocity = body->angularVelocity = {};
    }
    if (auto* collider = node.Get<Collider>()) collider->SetEnabled(false);
    fragment.canMove = fragment.canAttractOthers = false;
    node.Destroy();
}

} // namespace

// Divides by (r² + s²) to the power 1.5, which keeps the pull finite at close range. At distance 3
// with softening 4 the divisor is 125, so a G·mass of 125 gives a pull of 3. Coinciding points
// without softening give zero instead of a division by 0.
Vector3 SoftenedPull(Vector3 from, Vector3 to, float gravityTimesMass, float softening) {
    const Vector3 d = to - from;
    const float squared = d.SqrLength() + softening * softening;
    return squared > 0 ? d * (gravityTimesMass / (squared * std::sqrt(squared))) : Vector3{};
}

void GravitySystem::Awake() {
    // The first instance to wake stays. A later one returns before it collects any bodies.
    if (Instance && Instance != this) {
        Log::Warning("[GravitySystem] Duplicate instance, destroying this one.");
        return Destroy();
    }
    Instance = this;
    if (autoCollectOnAwake) CollectBodies();
    Validate();
}

void GravitySystem::RegisterBody(GravityBody* body) {
    // A body can arrive both from `CollectBodies` and from its own OnEnable; a second entry would
    // double its pull and move it twice a step.
    if (body && std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.emplace_back(body);
}

void GravitySystem::UnregisterBody(GravityBody* body) {
    if (body) std::erase(bodies, body);
}

void GravitySystem::CollectBodies() {
    bodies.clear();
    for (GravityBody* body : World::FindAll<GravityBody>()) bodies.emplace_back(body);
    LOG_INFO("[GravitySystem] Collected {0} GravityBody objects.", bodies.size());
}

// `RemoveFarBodies` compares with the squared distance stored here, so a change to
// `destroyDistance` takes effect only after another call.
void GravitySystem::Validate() {
    destroyDistance = std::max(destroyDistance, 0.0f);
    destroyDistSqr = destroyDistance * destroyDistance;
    blackHoleConsumeRadius = std::max(blackHoleConsumeRadius, 0.0f);
}

float GravitySystem::ConsumeRadius(const GravityBody& blackHole) const {
    if (consumeRadiusMassFactor <= 0) return blackHoleConsumeRadius;
    // With a base radius of 10, a factor of 2 and a mass of 27, the radius is 10 + 2 * 3 = 16. The
    // floor keeps a zero or negative mass from shrinking it.
    return blackHoleConsumeRadius + consumeRadiusMassFactor * std::cbrt(std::max(blackHole.mass, 1e-4f));
}

void GravitySystem::Prune() {
    std::erase_if(bodies, [](const Ref<GravityBody>& body) { return !body; });
}

void GravitySystem::FixedUpdate() {
    // Pruning comes first because `Integrate` dereferences each entry without a check.
    Prune();
    if (bodies.empty()) return;
    // A body that a pass disables or destroys leaves `bodies` at once, so the passes walk a copy.
    std::vector<GravityBody*> live(bodies.begin(), bodies.end());
    Integrate(live, Time::fixedDelta * timeScale);
    if (enableMoonFragmentConsumption) ConsumeFragments();
    if (destroyDistance > 0) RemoveFarBodies();
}

void GravitySystem::Integrate(const std::vector<GravityBody*>& live, float seconds) const {
    std::vector<Vector3> positions;
    positions.reserve(live.size());
    // All pulls are taken from positions stored before anything moves, so the result does not
    // depend on the order of the list.
    for (GravityBody* body : live) {
        body->acceleration = {};
        positions.push_back(body->node().Position());
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (!live[i]->canMove) continue;
        for (std::size_t j = 0; j < live.size(); ++j)
            if (j != i && live[j]->canAttractOthers)
                live[i]->acceleration += SoftenedPull(positions[i], positions[j], G * live[j]->mass, softeningLength);
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        GravityBody& body = *live[i];
        if (!body.canMove) continue;
        // The velocity is updated first and the new one moves the body (semi-implicit Euler),
        // which holds orbits better than using the old velocity. From rest, an acceleration of 2
        // over 0.5 s gives a velocity of 1 and a move of 0.5.
        body.velocity += body.acceleration * seconds;
        body.node().SetPosition(positions[i] + body.velocity * seconds);
    }
}

void GravitySystem::ConsumeFragments() {
    std::vector<GravityBody*> holes;
    for (GravityBody* body : bodies)
        if (body && body->bodyType == GravityBody::BodyType::BlackHole) holes.push_back(body);
    if (holes.empty()) return;

    // Walking backwards lets an entry be erased without skipping the one that follows it.
    for (std::size_t i = bodies.size(); i-- > 0;) {
        if (i >= bodies.size()) continue; // Swallowing may take others along.
        GravityBody* fragment = bodies[i];
        if (!fragment) {
            bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (fragment->bodyType != GravityBody::BodyType::MoonFragment) continue;
        const Vector3 at = fragment->node().Position();
        const auto taker = std::ranges::find_if(holes, [&](const GravityBody* hole) {
            const float radius = ConsumeRadius(*hole);
            return (hole->node().Position() - at).SqrLength() <= radius * radius;
        });
        if (taker == holes.end()) continue;
        // Off the list first, so the fragment's own unregistering finds nothing to erase and
        // cannot shift the indices in the middle of the swallow.
        bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(i));
        Swallow(*fragment);
    }
}

void GravitySystem::RemoveFarBodies() {
    for (std::size_t i = bodies.size(); i-- > 0;) {
        if (i >= bodies.size()) continue;
        GravityBody* body = bodies[i];
        if (body && body->node().Position().SqrLength() <= destroyDistSqr) continue;
        bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(i));
        if (body) body->node().Destroy();
    }
}

} // namespace pelmora
