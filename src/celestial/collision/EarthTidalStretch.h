#pragma once

#include "celestial/collision/CollisionOutcome.h"
#include "celestial/collision/FragmentRealGravity.h"
#include "engine/math/Curve.h"

namespace pelmora {

class NBodyBody;
class PlanetCollisionNBodyController;
class QorPlanet;

/// The collision Earth's answer to the planet that closes in: it stretches along its motion, its seas boil away, and at
/// full stretch its pieces go their own ways, leading side first. At the contact it bursts instead: the layers go, the
/// molten core shows, and the pieces are blown out from the impact point, the nearest hardest. A giant or a star
/// swallows it instead: it sinks into the body and is gone. Once torn, it stays torn: no molten core comes back, and
/// once its last piece has gone its own way, nothing is left of it to touch the planet.
class EarthTidalStretch : public Component {
public:
    /// When the tides have boiled the seas away (`Tides`), and again when they tear the Earth apart (`Torn`), each
    /// once: nobody lives through either. The burst at a contact does not raise it.
    Event<CollisionOutcome> OnRuined;

    Ref<Node> tideSource;
    Ref<Node> earthVisual; ///< Stretched and turned.
    float stretch01 = 0; ///< Computed while `autoFromDistance`, an input otherwise.
    float maxStretch = 1.6f; ///< Length factor along the motion at full stretch.
    bool autoFromDistance = false;
    float rocheEnterDistance = 4000; ///< Where the stretch begins.
    float rocheMaxStretchDistance = 1000; ///< Where it is full.
    Curve stretchCurve = Curve::Linear({{0, 0}, {1, 1}});
    Ref<QorPlanet> terrainPlanet; ///< Whose seas boil away.
    bool controlWaterLevel = true;
    Curve waterEvapCurve = Curve::Linear({{0, 0}, {1, 1}});
    float minWaterLevel = 0;
    std::vector<Ref<FragmentRealGravity>> fragments; ///< Found when it wakes.
    Ref<Node> aurora, atmo, cloud, earth; ///< The layers.
    Ref<RigidBody> earthRigidbody; ///< Gives the motion while there is no n-body body.
    Ref<NBodyBody> earthNBody;
    bool autoFindTideSource = true; ///< The heaviest other body, while none is set.
    Ref<PlanetCollisionNBodyController> nbodyController;
    float baseTangentSpeed = 0;
    float extraTangentSpeedByRadius = 0.1f; ///< Far-side surplus and near-side deficit of the hand-over speed.
    float randomSpeedJitter = 0.05f;
    float fragmentRadialSpread = 500; ///< Half width of the band from the near side to the far side.
    Ref<Node> fragmentRoot; ///< `earthVisual` while unset.
    Ref<Node> detachedParent; ///< Of released pieces; the scene root while unset.
    float fragmentSpeedScale = 3;
    float delay = 0.03f; ///< Seconds between two pieces of the sequential release.
    float sinkSeconds = 4; ///< From the contact until a swallowed Earth has sunk out of sight.

    void SetTideSource(Node* source, float enterDist, float maxDist, float maxStretchOverride);
    void SetJupiter(Node* jupiterTransform) { tideSource = jupiterTransform; }
    /// Once: the burst at the contact.
    void ReleaseAllFragmentsExplosively(Vector3 impactPoint, float explosionForce);
    /// Once, in place of the burst: the Earth sinks into `body`, the pieces still on it with it, and is gone.
    void SinkInto(Node& body);
    bool IsDestroyed() const { return isDestroyed; }
    /// The tides have begun to tear it apart.
    bool IsTorn() const { return velocityInherited; }
    /// Whether a pass this close to the tides' source boils the seas away, as the stretch on the way in does.
    bool DriesAt(float distance) const;

private:
    void Awake() override;
    void LateUpdate() override;
    void TryAutoAssignTideSource();
    void ApplyStretch(float s);
    void ApplyWaterEvaporation(float s);
    /// 0 where the stretch begins, 1 where it is full.
    float StretchAt(float distance) const;
    float WaterLevelAt(float s) const;
    static constexpr float dryWaterLevel = 0.1f; ///< No sea is left below it.
    void Ruin(CollisionOutcome outcome);
    /// Ends the tidal stretch and shows what lies under the layers.
    void LayBare();
    void HandOverFragments();
    void Detach(Node& fragment) const;
    Routine ReleaseFragmentsSequentially();
    Routine ProcessExplosionStaggered(Vector3 impactPoint, float explosionForce);
    Routine FadeOutEarth();
    Routine Sink(Ref<Node> body);

    Vector3 originalScale = Vector3::one;
    float originalWaterLevel = 0;
    bool waterLevelInitialized = false;
    bool earthFadeStarted = false;
    bool velocityInherited = false;
    RoutineHandle releaseCoroutine;
    Vector3 lastTangentDir = Vector3::forward;
    bool isDestroyed = false;
    bool dried = false;
};

/// How hard a piece at `dist` from the impact is blown, 0..1, from the nearest (`near`) to the farthest (`far`).
float BlastWeight(float dist, float near, float far);

} // namespace pelmora
