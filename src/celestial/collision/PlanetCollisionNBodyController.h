#pragma once

#include "celestial/collision/NBodyBody.h"

#include <unordered_map>

namespace pelmora {

/// What the collision would make of two bodies from where they stand now.
struct NBodyForecast {
    /// The path of one as seen from the other, drawn about the place where the other stands now.
    std::vector<Vector3> path;
    float closest = infinity; ///< The least distance between their centres.
    bool meets = false; ///< They touch, where the path ends.
};

/// The planet collision's own n-body integrator: floored Newtonian gravity, damping in a capture zone round each pair,
/// merging of bodies that touch, and a shared plane that holds them all. It steps in the physics steps once started,
/// and forecasts a body's path for the orbit designer.
class PlanetCollisionNBodyController : public Component {
public:
    float G = 1580; ///< In world units, with the Earth's mass at 100.
    float fixedDt = 0.02f; ///< Simulated seconds a physics step, before `timeScale`.
    float timeScale = 1;
    std::vector<Ref<NBodyBody>> bodies; ///< In order: the first of two equal bodies survives their merge.
    bool planar = true;
    Vector3 planeNormal = Vector3::up;
    std::unordered_map<const NBodyBody*, float> planeOffsets; ///< Each body's offset along the normal.
    bool simulationRunning = false;
    std::vector<Ref<Node>> earth; ///< Switched on when the simulation starts.
    float captureRadiusMult = 3; ///< Of the sum of two radii.
    float tidalDamping = 0.5f;
    std::vector<Ref<NBodyBody>> bodiesToRemove; ///< Merged away in the current step.

    void RegisterBodiesFromScene();
    void CachePlaneOffsets();
    void ResetSimulation();
    void StartSimulation();
    void StopSimulation() { simulationRunning = false; }
    void CleanupBodies();
    void StepSimulation(float dt);
    void ApplyToTransforms();
    void ZeroCenterOfMassVelocity();
    void RecenterPositions();
    /// Forecasts `target`'s path on copies of the bodies; gravity only. Empty for a target that is not in the list.
    void PreviewOrbitPath(int steps, float dt, const NBodyBody* target, std::vector<Vector3>* outPath,
                          std::vector<Vector3>* outVel = nullptr);
    /// Plays `target` and `frame` on copies by the rules of the step itself, captures and merges included, and at its
    /// step length, for at most `maxSteps`: until they meet, until `target` heads away beyond `reach` of `frame`, or
    /// once it has gone round `frame` without ever coming within a capture zone, after which it would only repeat.
    NBodyForecast ForecastAsSeenFrom(const NBodyBody& target, const NBodyBody& frame, int maxSteps, float reach) const;

    // What the bodies tell it about themselves.
    void Add(NBodyBody& body);
    /// Switched off: it leaves the list, but keeps its place for when it is switched on again.
    void Suspend(NBodyBody& body);
    /// Back in the list at its old place, so that the order of merges holds after a visit to Mars.
    void Rejoin(NBodyBody& body);
    void Forget(const NBodyBody& body);

private:
    void Awake() override;
    void FixedUpdate() override;
    void NormalizePlaneNormal() { planeNormal = UsableNormal(); }
    Vector3 UsableNormal() const;
    float PlaneOffsetOf(const NBodyBody& body) const;

    /// Every body that has been in the list and may come back, in the list's order.
    std::vector<Ref<NBodyBody>> roster;
};

} // namespace pelmora
