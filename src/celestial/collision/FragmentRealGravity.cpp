/*
 * Drives a fragment from its frozen state through one of two releases into free fall. Both
 * releases set the same `released` flag, so whichever comes first wins and the other does nothing.
 * From then on each physics step adds the pull of the sources and, where enabled, presses the
 * piece back into its orbital plane. The explosive release also starts the clock that
 * `OnTriggerEnter` reads to ignore early contacts.
 */
#include "celestial/collision/FragmentRealGravity.h"

#include "celestial/collision/LavaShrinkByDistance.h"
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Device.h"

namespace pelmora {

// Solves v = sqrt(G·M/r): G 1580, mass 10 and distance 158 give 10. A distance of zero or a
// negative mass gives 0 instead of an infinity or NaN.
float CircularSpeed(float G, float mass, float distance) {
    return distance > 0 ? std::sqrt(std::max(0.0f, G * mass / distance)) : 0;
}

void FragmentRealGravity::Awake() {
    InitComponents();
    // Hundreds of pieces wake together: the scene is searched for the one integrator only while none is known.
    static Ref<PlanetCollisionNBodyController> found;
    if (!found) found = World::Find<PlanetCollisionNBodyController>(Inactive::Include);
    controller = found;
    if (controller) G = controller->G;
}

// Can run repeatedly, and before `Awake`. The base scale is taken only once, or a later call would
// record an already shrunken piece; a released piece isn't frozen again.
void FragmentRealGravity::InitComponents() {
    if (!rb) rb = node().Get<RigidBody>();
    if (!myCollider) myCollider = node().Get<SphereCollider>();
    if (!baseScaleInitialized) {
        baseScale = node().LocalScale();
        baseScaleInitialized = true;
    }
    if (rb && !released) {
        rb->isKinematic = true;
        rb->velocity = {};
    }
}

float FragmentRealGravity::ControllerG() const {
    return controller ? controller->G : G;
}

// Interpolates by mass, clamped at 0 and 31780. Half of it, 15890, gives orbit scale 1.1, boost
// 1.75 and jitter 6.
void FragmentRealGravity::AutoTuneByMass(float targetMass) {
    const float m = Clamp01(targetMass / 31780);
    orbitSpeedScale = 1.15f + (1.05f - 1.15f) * m;
    releaseTangentBoost = 0.5f + 2.5f * m;
    releaseRandomJitter = 8 - 4 * m;
}

void FragmentRealGravity::InheritVelocity(Vector3 v) {
    inheritedVelocity = v;
    // Must come before the assignment below, because it zeroes the velocity of an unreleased
    // piece.
    InitComponents();
    if (rb) rb->velocity = v;
}

void FragmentRealGravity::ApplyRocheProgress(float t) {
    t = Clamp01(t);
    if (!baseScaleInitialized) {
        baseScale = node().LocalScale();
        baseScaleInitialized = true;
    }
    // Scales from the stored base, so repeated calls don't compound. With `minScale` 0.2, progress
    // 0.5 gives 0.6 of the base size.
    node().SetLocalScale(baseScale * (1 + (minScale - 1) * t));
    if (!released && t >= releaseThreshold) ReleaseNow();
}

void FragmentRealGravity::ReleaseNow() {
    if (released) return;
    released = true;
    if (!rb) rb = node().Get<RigidBody>();
    if (!rb) return;
    rb->isKinematic = false;

    const float g = ControllerG();
    const GravitySource* source = nullptr;
    // The strict comparison keeps the earlier of two equally heavy sources.
    for (const GravitySource& entry : sources)
        if (!source || entry.mass > source->mass) source = &entry;
    if (!source || !source->body) return;

    const Vector3 r = node().Position() - source->body->Position();
    const float dist = r.Length();
    const Vector3 u = r.Normalized();
    const Vector3 n = planeNormal.SqrLength() > 0 ? planeNormal.Normalized() : Vector3::up;
    // Perpendicular to both the plane normal and the outward direction, so the orbit lies in the
    // plane and its sense follows the sign of `planeNormal`.
    const Vector3 t = Cross(n, u).Normalized();
    Vector3 v = t * CircularSpeed(g, source->mass, dist) * orbitSpeedScale;
    if (releaseTangentBoost != 0) v += t * releaseTangentBoost;
    if (releaseRandomJitter > 0) v += Device::Get().random.InsideUnitSphere() * releaseRandomJitter;
    rb->velocity = v;
}

void FragmentRealGravity::ReleaseByImpact(Vector3 impactPoint, float force) {
    if (released) return;
    InitComponents();
    if (myCollider) myCollider->SetEnabled(true);
    released = isExplosionMode = true;
    releaseTime = Time::now;
    if (!rb) return;
    rb->isKinematic = false;
    rb->linearDamping = spaceDrag;

    Random& random = Device::Get().random;
    Vector3 v;
    // Takes the first source, not the heaviest as the tidal release does, so the order of the list
    // matters here.
    if (!sources.empty() && sources.front().body) {
        const GravitySource& source = sources.front();
        const Vector3 r = node().Position() - source.body->Position();
        const float d = std::max(r.Length(), 1e-5f); // A piece at the source's centre would have no direction at all.
        const Vector3 u = r / d;
        const Vector3 n = explosionLockToPlane ? planeNormal.Normalized() : Vector3::up;
        const Vector3 t = Cross(n, u).Normalized();
        const float s = CircularSpeed(G, source.mass, d);
        // With force 100 and the default ratio, 30 goes outward; the sideways part depends on the
        // circular speed alone. The scatter is at most a tenth of that speed.
        v = u * force * outwardRatio + t * s * initialTangentMultiplier + random.InsideUnitSphere() * 0.1f * s;
    } else {
        v = (node().Position() - impactPoint).Normalized() * force;
    }
    rb->velocity = v;
    rb->angularVelocity += random.InsideUnitSphere() * force * 2 * (rb->mass > 0 ? 1 / rb->mass : 1);
}

Vector3 FragmentRealGravity::GravityAt(Vector3 point) const {
    Vector3 total;
    for (const GravitySource& source : sources) {
        if (!source.body || !source.body->IsActiveInHierarchy() || source.mass <= 0) continue;
        const Vector3 r = source.body->Position() - point;
        const float dsq = r.SqrLength();
        if (maxGravityRange > 0 && dsq > maxGravityRange * maxGravityRange) continue;
        // The floor of 10 on the squared distance caps the pull near a centre: closer than about
        // 3.16 units it stops growing.
        total += r.Normalized() * (G * source.mass / std::max(dsq, 10.0f));
    }
    return total;
}

void FragmentRealGravity::FixedUpdate() {
    if (!released || !rb || rb->isKinematic) return;
    if (!isExplosionMode && tidalLockToPlane) ApplyPlaneLock();
    rb->AddAcceleration(GravityAt(node().Position()));
    if (isExplosionMode && explosionLockToPlane) ApplyPlaneLock();
}

// Needs a rigid body, which `FixedUpdate` has checked. Position and velocity are both projected;
// with only the position corrected, the leftover normal speed would carry the piece out again at
// the next step.
void FragmentRealGravity::ApplyPlaneLock() {
    const Vector3 n = planeNormal.SqrLength() < 1e-4f ? Vector3::up : planeNormal.Normalized();
    const Vector3 o = planeOrigin ? planeOrigin->Position() : Vector3::zero;
    const Vector3 position = node().Position();
    node().SetPosition(position - n * Dot(position - o, n));
    rb->velocity -= n * Dot(rb->velocity, n);
}

void FragmentRealGravity::OnTriggerEnter(Collider& other) {
    if (!destroyOnPlanetHit) return;
    // Only the explosive release sets `releaseTime`, so a tidally released piece gets no grace
    // period.
    if (released && releaseTime > 0 && Time::now - releaseTime < safeTime) return;
    if (!released && ignoreHitBeforeRelease) return;
    if ((planetLayerMask & Layers::Mask(other.node().layer)) == 0) return;
    if (auto* lava = other.node().GetInParents<LavaShrinkByDistance>()) lava->OnFragmentDestroyed();
    node().Destroy();
}

} // namespace pelmora
