#pragma once

#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// The molten shell of a colliding body. While the other body is near, the facing side is dragged, swirled and rippled
/// toward it; at a head-on contact the shell squashes along the contact axis and glows up to a peak brightness.
class PlanetMagmaDeformer : public Component {
public:
    Ref<Node> targetPlanet; ///< The other body.
    float influenceRange = 20; ///< Centre distance at and below which the shell deforms.
    float pullStrength = 100;
    float swirlStrength = 5; ///< Degrees of swirl per unit of pull.
    float noiseScale = 1.5f;
    float noiseAmount = 1;
    float wobbleSpeed = 8;
    float headOnDuration = 1.2f; ///< Seconds; at least 0.2 are played.
    float headOnMaxStrength = 0.6f; ///< At intensity 1.
    float headOnDamping = 3; ///< Exponential decay over the squash; negative counts as 0.
    float headOnAxisScaleFactor = 1; ///< Shrink along the axis per unit of squash.
    float headOnPerpScaleFactor = 0.7f; ///< Growth across it.
    std::string heatParamName = "_Brightness";
    float heatBaseValue = 3; ///< The material's own value takes its place where it has one.
    float heatPeakValue = 50;
    float heatRiseDuration = 1; ///< Seconds.

    void SetTarget(Node* target) { targetPlanet = target; }
    void TriggerHeadOnSquash(Vector3 collisionNormalWorld, float intensity);
    void TriggerHeatRise();
    bool IsSquashing() const { return headOnAnimating; }

private:
    /// Takes its mesh and material as soon as it is first active: a shell laid bare by a burst squashes in that frame.
    void Awake() override;
    void Update() override;
    void DeformMesh(float distance);
    void ResetMesh();
    void ApplyHeadOnShape(float k);
    void Upload();
    Routine HeadOnSquashRoutine(float intensity);
    Routine HeatRiseRoutine();

    Ref<MeshRenderer> mf;
    MeshPtr originalMesh;
    MeshPtr deformedMesh;
    std::vector<Vector3> baseVertices;
    std::vector<Vector3> workVertices;
    bool hasBeenDeformed = false;
    bool headOnAnimating = false;
    Vector3 headOnNormalLocal = Vector3::up;
    RoutineHandle headOnRoutine;
    MaterialPtr material;
    RoutineHandle heatRoutine;
};

} // namespace pelmora
