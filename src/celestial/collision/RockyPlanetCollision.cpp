/*
 * Turns the first accepted trigger contact into the outcome of a collision, and until then scales
 * the fragments by the distance to the target. OnTriggerEnter sets the latch, reports the loss,
 * merges the momentum, sinks or bursts the bodies and starts the effects and the heat pulse. The
 * latch hasCollided ties the methods together: it shuts out later contacts, ends the scaling and
 * silences losses other than the contact's own. SetupReportContext has to run before the contact
 * for a report to appear.
 */
#include "celestial/collision/RockyPlanetCollision.h"

#include "celestial/collision/CollisionReportPanel.h"
#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/NBodyBody.h"
#include "celestial/collision/PlanetMagmaDeformer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "shell/audio/AudioManager.h"

namespace pelmora {
namespace {

void ExplodeFragments(Node& body, Vector3 point, float force) {
    auto* stretch = body.GetInParents<EarthTidalStretch>();
    if (stretch) stretch->ReleaseAllFragmentsExplosively(point, force);
}

/// The body sinks into the one that swallows it, whole or in what is left of its pieces.
void Sink(Node& body, Node& into) {
    if (auto* stretch = body.GetInParents<EarthTidalStretch>()) stretch->SinkInto(into);
}

void TriggerMagmaSquash(const Node& body, Vector3 normal) {
    if (auto* magma = body.GetInChildren<PlanetMagmaDeformer>()) {
        magma->TriggerHeadOnSquash(normal, 1);
        magma->TriggerHeatRise();
    }
}

} // namespace

Vector3 MergedVelocity(float massA, Vector3 velocityA, float massB, Vector3 velocityB, float keep) {
    const float total = massA + massB;
    // Masses 3 and 1 at speeds 10 and -2 have a mean of 28 / 4 = 7, and a keep of 0.5 makes it
    // 3.5. The plain mean avoids a division by zero.
    const Vector3 mean = total > 0 ? (velocityA * massA + velocityB * massB) / total : (velocityA + velocityB) / 2;
    return mean * keep;
}

float FragmentScaleGoal(float distance, float proximity, float minScale) {
    if (distance >= proximity) return 1;
    // With a proximity of 15000 and a smallest scale of 0.9, a distance of 7500 gives u = 0.5 and
    // a scale of 0.95.
    const float u = proximity != 0 ? Clamp01((distance - proximity) / (0 - proximity)) : 0;
    return 1 + (minScale - 1) * u;
}

void RockyPlanetCollision::Awake() {
    rb = node().Get<RigidBody>();
    nBody = node().Get<NBodyBody>();
    if (auto* renderer = node().GetInChildren<MeshRenderer>(Inactive::Include)) material = renderer->OwnMaterial();
    for (FragmentRealGravity* fragment : node().GetAllInChildren<FragmentRealGravity>(Inactive::Include)) {
        // Both lists share one index, so they must grow together. The scale is recorded here
        // before any shrinking.
        fragments.emplace_back(fragment);
        fragmentBaseScales.push_back(fragment->node().LocalScale());
    }
}

void RockyPlanetCollision::Start() {
    FindTargetByTag();
}

void RockyPlanetCollision::FindTargetByTag() {
    if (targetTag.empty()) return;
    const std::vector<Node*> tagged = World::FindTagged(targetTag);
    if (!tagged.empty()) targetTransform = tagged.front();
}

void RockyPlanetCollision::SetupReportContext(std::string planetId, bool isHeadOn) {
    reportPlanetId = std::move(planetId);
    reportIsHeadOn = isHeadOn;
    reportReady = true;
    // Logs the member, since the parameter has been moved from.
    LOG_INFO("[RockyPlanetCollision] ReportContext set: planetId={0}, isHeadOn={1}", reportPlanetId,
             isHeadOn ? "True" : "False");
}

void RockyPlanetCollision::LoseTheEarth(CollisionOutcome outcome) {
    // OnTriggerEnter sets the latch before it calls this, so the contact's own outcome has to be
    // let through.
    if (hasCollided && outcome != CollisionOutcome::Contact) return;
    if (reportReady && CollisionReportPanel::Instance) {
        CollisionReportPanel::Instance->ShowReport(reportPlanetId, reportIsHeadOn, outcome);
        SetActive(redDot, true);
    }
    // The people die even when no report could be shown.
    if (population) population->KillAllPopulation();
}

void RockyPlanetCollision::Update() {
    // A target that was not there at the start is looked for again each frame until one is found.
    if (!targetTransform) FindTargetByTag();
    ScaleFragments();
}

void RockyPlanetCollision::ScaleFragments() {
    if (hasCollided || !targetTransform || fragments.empty()) return;
    const float g = FragmentScaleGoal(Distance(node().Position(), targetTransform->Position()), proximityDistance,
                                      minFragmentScale);
    // The share of the remaining gap closed in this frame: 0.1 at a speed of 5 and a frame of 0.02
    // seconds. The clamp keeps a long frame from overshooting.
    const float w = Clamp01(Time::delta * scaleLerpSpeed);
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        // A released piece has left for good; its scale is its own.
        if (!fragments[i] || fragments[i]->released) continue;
        Node& piece = fragments[i]->node();
        const Vector3 current = piece.LocalScale();
        // The goal is taken from the recorded scale and not the current one, so the shrinking does
        // not compound from frame to frame.
        piece.SetLocalScale(current + (fragmentBaseScales[i] * g - current) * w);
    }
}

void RockyPlanetCollision::OnTriggerEnter(Collider& other) {
    if (hasCollided) return;
    Node& body = other.node();
    if (body.tag != targetTag && body.tag != "RockyPlanet") return;
    RigidBody* otherBody = other.AttachedBody();
    if (!otherBody) return;
    // Set only after the tests above, so that a rejected contact does not use up the one
    // collision.
    hasCollided = true;

    const auto* otherScript = body.GetInParents<RockyPlanetCollision>();
    const Vector3 n = (body.Position() - node().Position()).Normalized();
    // The launch marks only one of the two bodies, so the mark counts from either side.
    const bool headOn = launchedAsHeadOn || (otherScript && otherScript->launchedAsHeadOn);
    // The report waits for an accepted contact: a stray piece brushing the trigger is no collision.
    LoseTheEarth(CollisionOutcome::Contact);
    if (AudioManager::Instance) AudioManager::Instance->PlayDeepImpactSfx();

    if (headOn) {
        // MergeMomentum returns early for a body that is not tagged as a rocky planet, so this is
        // where such a body loses its speed.
        if (rb) rb->velocity *= 0.0001f;
        if (nBody) nBody->velocity *= 0.0001f;
    }
    MergeMomentum(body, otherBody, headOn);

    auto* sphere = dynamic_cast<SphereCollider*>(&other);
    // Only a sphere is asked for its closest point; another shape gives the centre of its node as
    // the point of impact.
    const Vector3 p = sphere ? sphere->ClosestPoint(node().Position()) : body.Position();
    // A swallower on either side takes the other body in whole, and only when neither swallows do
    // both burst from the same point.
    if (swallowsTheEarth) {
        Sink(body, node());
    } else if (otherScript && otherScript->swallowsTheEarth) {
        Sink(node(), body);
    } else {
        ExplodeFragments(body, p, explosionForce);
        ExplodeFragments(node(), p, explosionForce);
    }
    if (headOn) {
        SpawnImpactExplosionFromEither(otherScript, p, n);
        // Each body gets the normal that points from itself toward the other, hence the opposite
        // signs.
        TriggerMagmaSquash(node(), n);
        TriggerMagmaSquash(body, -n);
    }
    ApplyHeatEffect(p);
}

// Gives both bodies one common velocity. Only the side tagged as a rocky planet does so, which
// keeps the Earth's own script from merging the same contact again. Mass and velocity come from
// the NBodyBody where there is one, else from the rigid body, and the result goes to both so that
// they agree.
void RockyPlanetCollision::MergeMomentum(Node& other, RigidBody* otherBody, bool headOn) {
    auto* otherNBody = other.Get<NBodyBody>();
    if (node().tag != "RockyPlanet" || (!nBody && !rb)) return;
    const float mA = nBody ? nBody->mass : rb ? rb->mass : 1;
    const float mB = otherNBody ? otherNBody->mass : otherBody->mass;
    const Vector3 vA = nBody ? nBody->velocity : rb ? rb->velocity : Vector3{};
    const Vector3 vB = otherNBody ? otherNBody->velocity : otherBody->velocity;
    const Vector3 v = MergedVelocity(mA, vA, mB, vB, headOn ? 0 : 0.5f);
    if (nBody) nBody->velocity = v;
    if (rb) {
        rb->isKinematic = false;
        rb->velocity = v;
    }
    if (otherNBody) otherNBody->velocity = v;
    otherBody->isKinematic = false;
    otherBody->velocity = v;
}

void RockyPlanetCollision::SpawnImpactExplosionFromEither(const RockyPlanetCollision* other, Vector3 point,
                                                          Vector3 normal) const {
    // Each effect is taken from this body first and from the other if this one has none. The
    // lifetime follows the explosion's owner and serves the shock wave too, whichever side that
    // came from.
    const bool own = static_cast<bool>(impactExplosionPrefab);
    const Template* explosion = own ? &impactExplosionPrefab : other ? &other->impactExplosionPrefab : nullptr;
    const Template* shockwave = impactShockwavePrefab ? &impactShockwavePrefab
                                : other               ? &other->impactShockwavePrefab
                                                      : nullptr;
    const float lifetime =
        !own && other && other->impactExplosionPrefab ? other->impactExplosionLifetime : impactExplosionLifetime;
    const Quaternion rotation = Quaternion::LookRotation(normal, Vector3::up);
    // The pointer may lead to an empty template of the other body, so both are tested.
    if (explosion && *explosion) {
        Node& made = Instantiate(*explosion, point, rotation);
        if (lifetime > 0) made.Destroy(lifetime);
    }
    if (shockwave && *shockwave) {
        Node& made = Instantiate(*shockwave, point, rotation);
        made.SetLocalScale(Vector3::one * 100);
        if (lifetime > 0) made.Destroy(lifetime);
    }
}

void RockyPlanetCollision::ApplyHeatEffect(Vector3 point) {
    if (!material || !IsActiveAndEnabled()) return;
    // The point is kept as a direction in the body's own space, so the spot stays in place on the
    // surface as the body turns.
    const Vector3 q = node().PointToLocal(point).Normalized();
    if (material->Has(shaderImpactPointParams)) material->Set(shaderImpactPointParams, Vector4::From(q, 0));
    // An older pulse would write the same radius at the same time.
    heatRoutine.Stop();
    heatRoutine = StartRoutine(AnimateHeatRadius());
}

Routine RockyPlanetCollision::AnimateHeatRadius() {
    for (float elapsed = 0; elapsed < heatDuration;) {
        elapsed += Time::delta;
        // Half a sine wave: with a peak of 6 over 4 seconds the radius is about 4.24 after 1
        // second and 6 after 2. The last frame can run past the end, where the sine is negative
        // and the clamp holds it at 0.
        if (material && material->Has(shaderImpactRadiusParams))
            material->Set(shaderImpactRadiusParams, maxHeatRadius * Clamp01(std::sin(elapsed / heatDuration * pi)));
        co_await Wait::NextFrame();
    }
    if (material && material->Has(shaderImpactRadiusParams)) material->Set(shaderImpactRadiusParams, 0.0f);
}

} // namespace pelmora
