#pragma once

#include "engine/physics/Collider.h"

namespace pelmora {

/// Falls to a planet's centre under an inverse-square pull, strikes once when it touches the trigger tagged
/// "EarthTrigger", and then sinks out of sight. Its node needs a sphere collider and a rigid body.
class FallingBody : public Component {
public:
    Ref<Node> planetCenter;
    float surfaceAccel = 80; ///< Units a second squared.
    float surfaceRadiusUnits = 1000;
    float maxSpeed = 500; ///< Units a second.
    Vector3 velocity;
    float lingerSeconds = 0.8f; ///< From the contact to its destruction.

    bool IsLaunched() const { return launched; }
    bool HasImpacted() const { return impacted; }
    /// Aims it at a picked place, which it then follows as the planet turns. `planetCenter` must be set.
    void SetPlannedHit(const RaycastHit& hit);

protected:
    void Launch(Node* planet, Vector3 initialVelocity, float planetRadiusUnits);
    /// With its point where the place is now.
    std::optional<RaycastHit> PlannedHit() const;
    virtual void OnImpact() = 0;

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void TurnWithPlanet();

    std::optional<RaycastHit> plannedHit;
    Vector3 plannedLocalPoint;
    Quaternion lastPlanetRotation;
    bool launched = false;
    bool impacted = false;
};

/// Gives `node` the solid sphere and the kinematic body through which a falling body is noticed.
void AddFallingCollider(Node& node, float radius);

} // namespace pelmora
