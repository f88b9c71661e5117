/*
 * Moves a body towards its planet's centre, in free fall until the trigger contact and in a
 * slowing sink after it. `Launch` sets the planet, so it comes before `SetPlannedHit`, which
 * stores the aim in the planet's own space. While there is an aim, position and velocity turn with
 * the planet before each step, which keeps the path over the same ground.
 */
#include "impacts/bodies/FallingBody.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

namespace pelmora {

void FallingBody::Launch(Node* planet, Vector3 initialVelocity, float planetRadiusUnits) {
    planetCenter = planet;
    surfaceRadiusUnits = planetRadiusUnits;
    velocity = initialVelocity;
    launched = true;
    impacted = false;
}

void FallingBody::SetPlannedHit(const RaycastHit& hit) {
    plannedHit = hit;
    plannedLocalPoint = planetCenter->PointToLocal(hit.point);
    lastPlanetRotation = planetCenter->Rotation();
}

std::optional<RaycastHit> FallingBody::PlannedHit() const {
    std::optional<RaycastHit> hit = plannedHit;
    if (hit && planetCenter) hit->point = planetCenter->PointToWorld(plannedLocalPoint);
    return hit;
}

// An earlier impact or a cancelled pick may restart the spin in mid-flight.
void FallingBody::TurnWithPlanet() {
    const Quaternion rotation = planetCenter->Rotation();
    if (rotation == lastPlanetRotation) return;
    // The turn since the last call is the new rotation times the inverse of the old one, which
    // `exchange` replaces in the same step.
    const Quaternion turn = (rotation * std::exchange(lastPlanetRotation, rotation).Inverse()).Normalized();
    const Vector3 center = planetCenter->Position();
    node().SetPosition(center + turn * (node().Position() - center));
    velocity = turn * velocity;
}

void FallingBody::Update() {
    if (!launched || !planetCenter) return;
    if (plannedHit) TurnWithPlanet();

    const Vector3 position = node().Position();
    const Vector3 toCenter = planetCenter->Position() - position;
    const float distance = toCenter.Length();
    if (distance < 1e-4f) return;
    const Vector3 down = toCenter / distance;

    if (impacted) {
        // Sinks at 10 units a second or more, since the shrinking velocity alone would soon bring
        // it to a halt.
        node().SetPosition(position + down * (std::max(0.5f * velocity.Length(), 10.0f) * Time::delta));
        velocity *= 0.95f;
    } else {
        // With the default fields the pull is 80 at distance 1000 and 80 * 1000² / 2000² = 20 at
        // distance 2000.
        const float pull = surfaceAccel * surfaceRadiusUnits * surfaceRadiusUnits / (distance * distance);
        velocity = ClampLength(velocity + down * (pull * Time::delta), maxSpeed);
        node().SetPosition(position + velocity * Time::delta);
    }
    if (velocity.SqrLength() > 1e-4f) node().SetRotation(Quaternion::LookRotation(velocity.Normalized()));
}

void FallingBody::OnTriggerEnter(Collider& other) {
    if (impacted || other.node().tag != "EarthTrigger") return;
    impacted = true;
    node().Destroy(lingerSeconds);
    OnImpact();
}

void AddFallingCollider(Node& node, float radius) {
    node.Add<SphereCollider>().radius = radius;
    node.Add<RigidBody>().isKinematic = true;
}

} // namespace pelmora
