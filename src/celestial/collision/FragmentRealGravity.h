#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"

namespace pelmora {

class PlanetCollisionNBodyController;
class SphereCollider;

/// A loose piece of a planet of the collision stage. It stays frozen in place until a tidal or explosive release, then
/// falls toward its sources, and is gone when it strikes a planet, feeding that planet's lava.
class FragmentRealGravity : public Component {
public:
    /// One body that pulls the fragments.
    struct GravitySource {
        Ref<Node> body;
        float mass = 1;
    };

    float G = 1580; ///< The integrator's, once this wakes.
    std::vector<GravitySource> sources; ///< The stage gives every fragment the planet first and the Earth second.
    float maxGravityRange = 5000; ///< A source farther away pulls nothing; no limit when not positive.
    bool tidalLockToPlane = true;
    bool explosionLockToPlane = true; ///< Also picks the plane normal of the blast's tangent.
    float outwardRatio = 0.3f; ///< Of the blast force, along the outward direction.
    float initialTangentMultiplier = 1.2f; ///< Of the circular speed, at the explosive release.
    float spaceDrag = 0.01f; ///< Linear damping from the explosive release on.
    float minScale = 0.2f; ///< At full Roche progress.
    float releaseThreshold = 1;
    Vector3 planeNormal = Vector3::up;
    Ref<Node> planeOrigin; ///< The world origin while unset.
    bool destroyOnPlanetHit = true;
    LayerMask planetLayerMask = 0;
    bool ignoreHitBeforeRelease = true;
    float orbitSpeedScale = 3; ///< Of the circular speed, at the tidal release.
    float releaseTangentBoost = 0; ///< Extra speed along the motion at the tidal release.
    float releaseRandomJitter = 0;
    Vector3 inheritedVelocity; ///< Handed over by the tidal stretch.
    bool released = false;
    float safeTime = 0.5f; ///< Seconds after an explosive release in which contacts are ignored.

    void AutoTuneByMass(float targetMass);
    void InheritVelocity(Vector3 v);
    void ApplyRocheProgress(float t);
    /// The tidal release: onto a circular orbit round the heaviest source.
    void ReleaseNow();
    /// The explosive release: out from the impact, with an orbital part.
    void ReleaseByImpact(Vector3 impactPoint, float force);
    void SetSources(std::vector<GravitySource> list) { sources = std::move(list); }
    bool IsExplosive() const { return isExplosionMode; }

    /// The pull of every usable source on a point, as an acceleration.
    Vector3 GravityAt(Vector3 point) const;

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void InitComponents();
    void ApplyPlaneLock();
    float ControllerG() const;

    Ref<RigidBody> rb;
    Ref<SphereCollider> myCollider;
    Ref<PlanetCollisionNBodyController> controller;
    Vector3 baseScale;
    bool baseScaleInitialized = false;
    bool isExplosionMode = false;
    double releaseTime = 0;
};

/// The speed of a circular orbit of radius `distance` round a mass.
float CircularSpeed(float G, float mass, float distance);

} // namespace pelmora
