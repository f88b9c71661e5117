#pragma once

#include "celestial/collision/CollisionOutcome.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

namespace pelmora {

class FragmentRealGravity;
class NBodyBody;

/// Turns the first contact between the colliding planet and the Earth into the outcome: the report, the sound, the
/// merged or stopped motion, the burst of both bodies, and for a head-on shot the explosion, the shock wave and the
/// squash and glow of both molten shells. It sits on both bodies. Every contact that it accepts leaves the Earth torn
/// apart, molten or swallowed, so the Earth's side takes its people with it. A body that swallows the Earth, a giant or
/// a star, has it sink into it instead of bursting.
class RockyPlanetCollision : public Component {
public:
    std::string targetTag = "EarthPlanet"; ///< Of the body this one is meant to strike.
    float explosionForce = 150;
    float maxHeatRadius = 6; ///< Peak of the heat spot on the material.
    float heatDuration = 4; ///< Seconds of one pulse.
    std::string shaderImpactRadiusParams = "_ImpactRadius";
    std::string shaderImpactPointParams = "_ImpactPoint";
    float proximityDistance = 15000; ///< Nearer than this to the target, the fragments shrink.
    float minFragmentScale = 0.9f; ///< At distance 0.
    float scaleLerpSpeed = 5; ///< Per second.
    Template impactExplosionPrefab;
    Template impactShockwavePrefab;
    float impactExplosionLifetime = 10; ///< Seconds; the effects stay when not positive.
    bool launchedAsHeadOn = false;
    Ref<Node> redDot; ///< Switched on with the report.
    Ref<PopulationSimulatorConfigDriven> population; ///< The people on this body, all killed by the collision.
    bool swallowsTheEarth = false; ///< A giant's or a star's: the Earth that meets it sinks into it.

    bool HasCollided() const { return hasCollided; }
    void SetLaunchedAsHeadOn(bool value) { launchedAsHeadOn = value; }
    void SetupReportContext(std::string planetId, bool isHeadOn);
    /// The Earth is lost, at the contact or to the tides before it: the report tells how once a launch has set it up,
    /// and the people on this body die. What the tides do after a contact is the contact's to tell.
    void LoseTheEarth(CollisionOutcome outcome);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void FindTargetByTag();
    void ScaleFragments();
    void MergeMomentum(Node& other, RigidBody* otherBody, bool headOn);
    void SpawnImpactExplosionFromEither(const RockyPlanetCollision* other, Vector3 point, Vector3 normal) const;
    void ApplyHeatEffect(Vector3 point);
    Routine AnimateHeatRadius();

    std::string reportPlanetId = "UNKNOWN";
    bool reportIsHeadOn = false;
    bool reportReady = false;
    Ref<RigidBody> rb;
    Ref<NBodyBody> nBody;
    MaterialPtr material; ///< The first renderer's own, on which the heat spot is drawn.
    bool hasCollided = false;
    RoutineHandle heatRoutine;
    Ref<Node> targetTransform;
    std::vector<Ref<FragmentRealGravity>> fragments;
    std::vector<Vector3> fragmentBaseScales;
};

/// The momentum-weighted mean velocity of two bodies, times `keep`: 0.5 for an orbital contact, 0 for a head-on one.
/// Massless bodies meet at their plain mean.
Vector3 MergedVelocity(float massA, Vector3 velocityA, float massB, Vector3 velocityB, float keep);

/// The fragments' scale factor at a distance from the target: from 1 at `proximity` down to `minScale` at 0.
float FragmentScaleGoal(float distance, float proximity, float minScale);

} // namespace pelmora
