/*
 * Pulls pieces apart along the axis from the Earth to the tide source. Each FixedUpdate waits for
 * the wake distance, lets ActivateBreakup free the rigid body, and then accelerates the piece away
 * from the Earth's centre, toward the source on the near side and away from it on the far side.
 * The setup has to supply both nodes first, and nothing here puts an activated piece back to
 * sleep.
 */
#include "celestial/collision/RochePieces.h"

#include "engine/scene/Time.h"
#include "engine/storage/Device.h"

namespace pelmora {
namespace {

struct Split {
    Vector3 along, side;
};

// The axis must be of unit length. Velocity (3, 4, 0) on axis (1, 0, 0) splits into (3, 0, 0) and
// (0, 4, 0), which add up to the velocity again.
Split SplitAlong(Vector3 velocity, Vector3 axis) {
    const Vector3 along = axis * Dot(velocity, axis);
    return {along, velocity - along};
}

} // namespace

float RocheRamp(float distance, float enterDistance, float maxStretchDistance) {
    const auto [lo, hi] = std::minmax(enterDistance, maxStretchDistance);
    // With distances 80000 and 40000, a distance of 60000 gives -20000 / -40000 = 0.5.
    return lo == hi ? 0 : Clamp01((distance - hi) / (lo - hi));
}

void RochePieceController::SetupRoche(Node* earth, Node* source, float enterDistance, float maxStretchDistance,
                                      float maxStrength) {
    earthCenter = earth;
    tideSource = source;
    rocheEnterDistance = enterDistance;
    rocheMaxStretchDistance = maxStretchDistance;
    maxTidalStrength = maxStrength;
}

void RochePieceController::ActivateBreakup() {
    if (!rb) rb = node().Get<RigidBody>();
    activated = true;
    if (!rb) return;
    rb->isKinematic = false;
    // The piece starts from rest, and a repeated call stops it again.
    rb->velocity = rb->angularVelocity = {};
}

void RochePieceController::FixedUpdate() {
    if (!earthCenter || !tideSource || !rb) return;
    const float D = Distance(earthCenter->Position(), tideSource->Position());
    if (!activated) {
        if (!autoActivateByDistance || D > rocheEnterDistance) return;
        ActivateBreakup();
    }
    const Vector3 a = (tideSource->Position() - earthCenter->Position()).Normalized();
    auto [along, side] = SplitAlong(rb->velocity, a);
    // A damping of 5 with a step of 0.02 keeps 0.9 of the sideways speed. The clamp stops a large
    // product from reversing it.
    if (constrainSideways) side *= 1 - Clamp01(sideDamp * Time::fixedDelta);
    if (minAxisSpeed > 0 && Dot(along, a) < minAxisSpeed) along = a * minAxisSpeed;
    rb->velocity = side + along;

    const float g = RocheRamp(D, rocheEnterDistance, rocheMaxStretchDistance);
    const float x = Dot(node().Position() - earthCenter->Position(), a);
    // A piece at the Earth's centre feels nothing; the pull grows with its offset along the axis,
    // up to the wake distance.
    const float k = rocheEnterDistance != 0 ? Clamp01(std::abs(x) / rocheEnterDistance) : 0;
    rb->AddAcceleration(a * ((x < 0 ? -1.0f : 1.0f) * g * maxTidalStrength * k));
}

void EarthPieceParticleController::Setup(Node* earth, Node* source, float enterDistance, float force) {
    earthCenter = earth;
    tideSource = source;
    rocheEnterDistance = enterDistance;
    tidalForce = force;
}

void EarthPieceParticleController::ActivateBreakup() {
    // The kick below is random and must be given only once.
    if (activated) return;
    if (!rb) rb = node().Get<RigidBody>();
    activated = true;
    if (!rb) return;
    rb->isKinematic = false;
    if (!earthCenter || !tideSource) return;
    const Vector3 a = (tideSource->Position() - earthCenter->Position()).Normalized();
    // The cross product with a random direction gives a random sideways direction, square to the
    // axis.
    const Vector3 side = Cross(a, Device::Get().random.OnUnitSphere()).Normalized();
    rb->velocity = a * baseAxisSpeed + side * spreadSpeed;
}

void EarthPieceParticleController::FixedUpdate() {
    if (!earthCenter || !tideSource || !rb) return;
    if (!activated) {
        if (Distance(earthCenter->Position(), tideSource->Position()) <= rocheEnterDistance) ActivateBreakup();
        return;
    }
    const Vector3 a = (tideSource->Position() - earthCenter->Position()).Normalized();
    const float x = Dot(node().Position() - earthCenter->Position(), a);
    const float reach = maxOffsetForTide != 0 ? Clamp01(std::abs(x) / maxOffsetForTide) : 0;
    rb->AddAcceleration(a * ((x < 0 ? -1.0f : 1.0f) * reach * tidalForce));
    if (sideDamp > 0) {
        const auto [along, side] = SplitAlong(rb->velocity, a);
        rb->velocity = along + side * (1 - Clamp01(sideDamp * Time::fixedDelta));
    }
}

} // namespace pelmora
