/*
 * Stretches the Earth along its motion as it nears a tide source, lowers its seas on the way, and
 * tears it into fragments at full stretch. One stretch value from 0 to 1, taken from the distance
 * or set from outside, drives all of this in the late update. Drying out and tearing each happen
 * once, behind their own flags. An impact or a sinking can end the process: both first lay the
 * Earth bare, which stops the staged release and the late updates, and then run a routine of their
 * own.
 */
#include "celestial/collision/EarthTidalStretch.h"

#include "celestial/collision/NBodyBody.h"
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "core/planet/QorPlanet.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Device.h"

namespace pelmora {
namespace {

Vector3 Horizontal(Vector3 v) {
    return {v.x, 0, v.z};
}

} // namespace

// Full weight over the nearest fifth of the span, none over the farthest fifth, and linear
// between. For near 10 and far 20 the limits are 12 and 18, so a distance of 15 gives 0.5. When
// all distances are equal the span is 0 and the first test returns 1.
float BlastWeight(float dist, float near, float far) {
    const float span = (far >= 0.001f ? far : 1) - near;
    const float inner = near + 0.2f * span, outer = near + 0.8f * span;
    if (dist <= inner) return 1;
    if (dist >= outer || outer == inner) return 0;
    return Clamp01((dist - outer) / (inner - outer));
}

void EarthTidalStretch::Awake() {
    // The stretch multiplies this saved scale in every frame, so it never compounds.
    if (earthVisual) originalScale = earthVisual->LocalScale();
    if (terrainPlanet) {
        originalWaterLevel = terrainPlanet->waterLevel;
        waterLevelInitialized = true;
    }
    // Fragments assigned beforehand are kept; the search, which includes inactive nodes, only
    // fills an empty list.
    if (fragments.empty()) {
        const Node* root = fragmentRoot ? fragmentRoot.Get() : earthVisual.Get();
        if (root)
            for (FragmentRealGravity* fragment : root->GetAllInChildren<FragmentRealGravity>(Inactive::Include))
                fragments.emplace_back(fragment);
    }
    if (autoFindTideSource) TryAutoAssignTideSource();
}

void EarthTidalStretch::TryAutoAssignTideSource() {
    if (tideSource) return;
    if (!nbodyController) nbodyController = World::Find<PlanetCollisionNBodyController>(Inactive::Include);
    if (!earthNBody) earthNBody = node().GetInParents<NBodyBody>();
    if (!nbodyController || !earthNBody) return;
    // Picks the heaviest body other than the Earth; on equal masses the first in the list stays.
    const NBodyBody* heaviest = nullptr;
    for (const auto& body : nbodyController->bodies)
        if (body && body != earthNBody && (!heaviest || body->mass > heaviest->mass)) heaviest = body;
    if (heaviest) tideSource = heaviest->node();
}

void EarthTidalStretch::SetTideSource(Node* source, float enterDist, float maxDist, float maxStretchOverride) {
    tideSource = source;
    // Zero or negative arguments leave the present settings alone. The stretch starts to follow
    // the distance only when both distances are given.
    if (enterDist > 0) rocheEnterDistance = enterDist;
    if (maxDist > 0) rocheMaxStretchDistance = maxDist;
    if (maxStretchOverride > 0) maxStretch = maxStretchOverride;
    if (enterDist > 0 && maxDist > 0) autoFromDistance = true;
}

void EarthTidalStretch::LateUpdate() {
    if (!earthVisual || !tideSource) return;
    float s = stretch01;
    if (autoFromDistance) s = StretchAt(Distance(node().Position(), tideSource->Position()));
    stretch01 = s;
    ApplyStretch(s);
    if (controlWaterLevel) ApplyWaterEvaporation(s);
    // This comes after the water step, so if the seas dry up in the same frame, `Tides` is
    // reported before `Torn`. The flag is set before the handover, which makes the tear happen
    // once.
    if (stretch01 >= 1 && !velocityInherited) {
        velocityInherited = true;
        HandOverFragments();
        OnRuined(CollisionOutcome::Torn);
    }
}

void EarthTidalStretch::ApplyStretch(float s) {
    const float shaped = stretchCurve.keys.empty() ? s : stretchCurve.Evaluate(s);
    Vector3 m;
    if (earthNBody)
        m = Horizontal(earthNBody->velocity);
    else if (earthRigidbody)
        m = Horizontal(earthRigidbody->velocity);
    // A body almost at rest has no usable heading, so the last one is kept, or the visual's own
    // forward if there is none yet. This keeps the stretched Earth from snapping round when its
    // speed drops to nothing.
    if (m.SqrLength() < 0.000001f) m = lastTangentDir;
    if (m.SqrLength() < 0.000001f) m = Horizontal(earthVisual->Forward());
    m = m.Normalized();
    lastTangentDir = m;
    earthVisual->SetRotation(Quaternion::LookRotation(m, Vector3::up));

    const float c = Clamp01(shaped);
    const float along = 1 + (maxStretch - 1) * c;
    // At full stretch the volume is kept: a `maxStretch` of 4 gives 4 along and 0.5 across, and 4
    // * 0.5 * 0.5 = 1. Both factors are blended linearly, so in between the volume is a little
    // larger, about 1.41 at c = 0.5.
    const float across = 1 + (1 / std::sqrt(std::max(maxStretch, 1e-6f)) - 1) * c;
    earthVisual->SetLocalScale({across * originalScale.x, across * originalScale.y, along * originalScale.z});
}

float EarthTidalStretch::StretchAt(float distance) const {
    // Equal distances would divide by 0. With enter at 1000 and maximum at 200, a distance of 600
    // gives -400 / -800 = 0.5.
    if (rocheEnterDistance == rocheMaxStretchDistance) return 0;
    return Clamp01((distance - rocheEnterDistance) / (rocheMaxStretchDistance - rocheEnterDistance));
}

float EarthTidalStretch::WaterLevelAt(float s) const {
    // An empty curve means that the water follows the stretch directly. From a level of 10 down to
    // a minimum of 2, e = 0.25 gives 8.
    const float e = Clamp01(waterEvapCurve.keys.empty() ? s : waterEvapCurve.Evaluate(s));
    return originalWaterLevel + (minWaterLevel - originalWaterLevel) * e;
}

// Answers for a given distance without changing anything, using the same curve as the real
// evaporation. It is false when the distance does not drive the stretch.
bool EarthTidalStretch::DriesAt(float distance) const {
    return controlWaterLevel && terrainPlanet && waterLevelInitialized && autoFromDistance &&
           WaterLevelAt(StretchAt(distance)) <= dryWaterLevel;
}

void EarthTidalStretch::ApplyWaterEvaporation(float s) {
    if (!terrainPlanet || !waterLevelInitialized) return;
    const float level = WaterLevelAt(s);
    terrainPlanet->SetWaterLevel(level);
    if (level <= dryWaterLevel && !earthFadeStarted) {
        earthFadeStarted = true;
        StartRoutine(FadeOutEarth());
        // Torn already, it has no seas left to tell of.
        if (!velocityInherited) OnRuined(CollisionOutcome::Tides);
    }
}

void EarthTidalStretch::HandOverFragments() {
    const auto* sourceBody = tideSource->Get<NBodyBody>();
    const float M = sourceBody ? sourceBody->mass : 31780;
    Random& random = Device::Get().random;
    for (const auto& fragment : fragments) {
        if (!fragment) continue;
        fragment->AutoTuneByMass(M);
        if (fragment->sources.empty()) continue;
        // Prefers the fragment's entry for the tide source itself and falls back on its first one.
        // The speed below uses that entry's mass, not M.
        const auto match = std::ranges::find_if(
            fragment->sources, [&](const auto& entry) { return entry.body.Get() == tideSource.Get(); });
        const FragmentRealGravity::GravitySource& S = match != fragment->sources.end() ? *match : fragment->sources[0];
        if (!S.body) continue;
        const Vector3 r = fragment->node().Position() - S.body->Position();
        const float dist = std::max(r.Length(), 0.01f);
        const Vector3 u = r / dist;
        // The tangent lies level and at right angles to the line from the source. Straight above
        // or below the source that cross product vanishes, so the forward axis takes the place of
        // up.
        Vector3 t = Cross(Vector3::up, u).Normalized();
        if (t.SqrLength() < 0.0001f) t = Cross(Vector3::forward, u).Normalized();
        const float D = Distance(node().Position(), S.body->Position());
        // Places the fragment between the near side (0) and the far side (1) of the Earth's
        // centre. With a spread of 100 and D = 1000, a fragment at 950 gets 0.25.
        const float b = fragmentRadialSpread > 0.001f
                            ? Clamp01((dist - D + fragmentRadialSpread) / (2 * fragmentRadialSpread))
                            : 0.5f;
        // At b = 0.5 the orbital part is exactly the circular speed. At b = 0.25 with an
        // `extraTangentSpeedByRadius` of 0.2 it is 0.9 of that, so inner pieces lag and outer ones
        // run ahead, which draws the debris out.
        const float w = fragmentSpeedScale * (baseTangentSpeed + CircularSpeed(fragment->G, S.mass, dist) *
                                                                     (extraTangentSpeedByRadius * (b - 0.5f) * 2 + 1));
        Vector3 v = t * w;
        if (randomSpeedJitter > 0) v += random.InsideUnitSphere() * randomSpeedJitter;
        fragment->InheritVelocity(v);
        fragment->planeOrigin = S.body;
        fragment->planeNormal = Vector3::up;
        fragment->tidalLockToPlane = true;
    }
    // The handle keeps a second release from starting and lets `LayBare` stop this one.
    if (!releaseCoroutine) releaseCoroutine = StartRoutine(ReleaseFragmentsSequentially());
}

void EarthTidalStretch::Detach(Node& fragment) const {
    fragment.SetParent(detachedParent ? detachedParent.Get() : nullptr, KeepPose::World);
}

Routine EarthTidalStretch::ReleaseFragmentsSequentially() {
    if (fragments.empty()) co_return;
    Vector3 axis = lastTangentDir.SqrLength() < 0.0001f ? node().Forward() : lastTangentDir;
    axis = axis.Normalized();
    std::vector<Ref<FragmentRealGravity>> ordered;
    for (const auto& fragment : fragments)
        if (fragment) ordered.push_back(fragment);
    const Vector3 centre = node().Position();
    // Sorted by how far each piece lies ahead along the heading, so the leading ones go first. The
    // stable sort keeps the list's order for ties.
    std::ranges::stable_sort(ordered, std::greater{},
                             [&](const auto& f) { return Dot(f->node().Position() - centre, axis); });
    for (const auto& fragment : ordered) {
        // A piece may have been destroyed during the waits since the list was sorted, so it is
        // checked again. The delay passes either way.
        if (fragment) {
            Detach(fragment->node());
            fragment->ReleaseNow();
        }
        co_await Wait::Seconds(delay);
    }
    // Its last piece has gone: what is left is no body that could meet the planet.
    if (auto* trigger = node().Get<SphereCollider>()) trigger->SetEnabled(false);
}

void EarthTidalStretch::LayBare() {
    // Both endings test this flag, so whichever comes first wins. Stopping the release and
    // disabling the component keep the staged release and the stretch from working against the
    // ending that follows.
    isDestroyed = true;
    releaseCoroutine.Stop();
    SetEnabled(false);
    for (const auto& layer : {aurora, cloud, atmo, earth}) SetActive(layer, false);
    // An Earth that the tides have begun to tear has no whole molten heart left to show.
    Node* core = node().Find("Earth_Core");
    if (core && !velocityInherited) {
        core->SetActive(true);
        core->SetLocalScale(core->LocalScale() * 1.4f);
    }
}

void EarthTidalStretch::ReleaseAllFragmentsExplosively(Vector3 impactPoint, float explosionForce) {
    if (isDestroyed) return;
    LayBare();
    StartRoutine(ProcessExplosionStaggered(impactPoint, explosionForce));
}

void EarthTidalStretch::SinkInto(Node& body) {
    if (isDestroyed) return;
    LayBare();
    StartRoutine(Sink(&body));
}

Routine EarthTidalStretch::Sink(Ref<Node> body) {
    // It leaves the integrator, which would hold it on the surface, and goes down to the body's centre.
    if (auto* own = node().Get<NBodyBody>()) own->SetEnabled(false);
    const Vector3 start = node().Position(), size = node().LocalScale();
    // The target's position is read in every frame, so a moving body is followed. Halfway through,
    // t is 0.5: the Earth is midway and at three quarters of its size. If the body disappears, the
    // loop ends and the Earth is hidden at once.
    for (float elapsed = 0; elapsed < sinkSeconds && body;) {
        elapsed += Time::delta;
        const float t = SmoothStep(Clamp01(elapsed / sinkSeconds));
        node().SetPosition(Lerp(start, body->Position(), t));
        node().SetLocalScale(size * (1 - 0.5f * t));
        co_await Wait::NextFrame();
    }
    node().SetActive(false);
}

Routine EarthTidalStretch::ProcessExplosionStaggered(Vector3 impactPoint, float explosionForce) {
    if (fragments.empty()) co_return;
    if (detachedParent) detachedParent->SetActive(true);
    // A first pass finds the nearest and farthest distances, because each fragment's weight
    // depends on the whole range.
    float near = infinity, far = 0;
    for (const auto& fragment : fragments) {
        if (!fragment) continue;
        const float dist = Distance(fragment->node().Position(), impactPoint);
        near = std::min(near, dist);
        far = std::max(far, dist);
    }
    int handled = 0;
    // The loop pauses between frames while the member list may change, so it walks a copy.
    for (const auto& fragment : std::vector(fragments)) {
        if (!fragment) continue;
        Detach(fragment->node());
        const float q = BlastWeight(Distance(fragment->node().Position(), impactPoint), near, far);
        // The force runs from about 0.3 of the full value at the edge of the blast to all of it
        // nearest the impact; q = 0.5 gives 0.65. Pieces beyond the edge are released without any
        // push.
        if (q > 0.001f)
            fragment->ReleaseByImpact(impactPoint, explosionForce * (0.3f + 0.7f * q));
        else
            fragment->ReleaseNow();
        // Four fragments a frame spread the cost of the release.
        if (++handled % 4 == 0) co_await Wait::NextFrame();
    }
}

Routine EarthTidalStretch::FadeOutEarth() {
    for (const auto& layer : {aurora, cloud, atmo}) SetActive(layer, false);
    if (!earth) co_return;
    // The goal is an absolute local scale, not a share of the starting one.
    const Vector3 start = earth->LocalScale(), goal{0.98f, 0.98f, 0.98f};
    for (float elapsed = 0; elapsed < 1;) {
        elapsed += Time::delta;
        // The node may be gone after a wait, so it is tested in each frame.
        if (earth) earth->SetLocalScale(start + (goal - start) * Clamp01(elapsed / 1));
        co_await Wait::NextFrame();
    }
    co_await Wait::Seconds(2);
    SetActive(earth, false);
}

} // namespace pelmora
