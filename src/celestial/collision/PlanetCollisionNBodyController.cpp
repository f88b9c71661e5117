/*
 * Steps the collision and forecasts it. Each physics step drops dead or inactive bodies, copies
 * the others into slots, lets these interact, integrates them, writes the results back and then
 * moves the nodes. The forecasts run the same formulas on copies, so the bodies stay where they
 * are. Two lists carry the state: the active bodies, whose order settles ties in a merge, and a
 * roster that remembers the places of bodies that may return. Plane offsets are measured along the
 * plane normal, so that must be made unit before they are cached.
 */
#include "celestial/collision/PlanetCollisionNBodyController.h"

#include "celestial/collision/NBodyMath.h"

namespace pelmora {
namespace {

bool Contains(const std::vector<Ref<NBodyBody>>& list, const NBodyBody* body) {
    return std::ranges::any_of(list, [body](const Ref<NBodyBody>& entry) { return entry.Get() == body; });
}

void Erase(std::vector<Ref<NBodyBody>>& list, const NBodyBody* body) {
    std::erase_if(list, [body](const Ref<NBodyBody>& entry) { return entry.Get() == body; });
}

// A null body becomes a slot that is not present, which keeps slot indexes in line with the list;
// a negative mass counts as 0.
NBodySlot SlotOf(const NBodyBody* body) {
    if (!body) return {};
    return {body->position, body->velocity, std::max(body->mass, 0.0f), body->radius, body->isLocked, true, {}};
}

/// The bodies' mean of `of`, each weighted by its mass; none while they have no mass between them.
template <class Bodies>
std::optional<Vector3> MassWeightedMean(const Bodies& bodies, Vector3 NBodyBody::*of) {
    float mass = 0;
    Vector3 sum;
    for (const auto& body : bodies)
        if (body) mass += body->mass, sum += (*body).*of * body->mass;
    if (mass <= 0) return std::nullopt;
    // Masses 100 and 300 with velocities 4 and 0 along an axis give 400 / 400 = 1.
    return sum / mass;
}

} // namespace

void PlanetCollisionNBodyController::Awake() {
    // A list filled beforehand is kept with its order; the children are used only when it is
    // empty.
    if (bodies.empty())
        for (NBodyBody* body : node().GetAllInChildren<NBodyBody>()) bodies.emplace_back(body);
    roster = bodies;
    NormalizePlaneNormal();
    CachePlaneOffsets();
}

Vector3 PlanetCollisionNBodyController::UsableNormal() const {
    return UsablePlaneNormal(planeNormal);
}

// Takes `bodies` as the caller has filled it; no search is made. The roster is replaced too, so a
// body left out of the list can no longer rejoin.
void PlanetCollisionNBodyController::RegisterBodiesFromScene() {
    roster = bodies;
    NormalizePlaneNormal();
    CachePlaneOffsets();
}

void PlanetCollisionNBodyController::CachePlaneOffsets() {
    // Starting afresh drops the keys of bodies that have left, which are bare pointers and must
    // not outlive them here.
    planeOffsets.clear();
    for (const auto& body : bodies)
        if (body) planeOffsets[body.Get()] = Dot(body->position, planeNormal);
}

float PlanetCollisionNBodyController::PlaneOffsetOf(const NBodyBody& body) const {
    const auto found = planeOffsets.find(&body);
    return found != planeOffsets.end() ? found->second : 0;
}

void PlanetCollisionNBodyController::ResetSimulation() {
    for (const auto& body : bodies)
        if (body) body->ResetState();
    // The offsets come from the positions, so they are read after the bodies have been reset.
    CachePlaneOffsets();
}

void PlanetCollisionNBodyController::StartSimulation() {
    for (const auto& visual : earth) SetActive(visual, true);
    CachePlaneOffsets();
    simulationRunning = true;
}

void PlanetCollisionNBodyController::FixedUpdate() {
    if (!simulationRunning) return;
    CleanupBodies();
    // A larger `timeScale` makes the step longer, not more frequent: 0.02 at a scale of 5 is one
    // step of 0.1.
    StepSimulation(fixedDt * timeScale);
    ApplyToTransforms();
}

void PlanetCollisionNBodyController::CleanupBodies() {
    // Going backwards keeps the indexes still to be visited valid after an erase. The roster is
    // left alone, so an inactive body can rejoin.
    for (auto i = std::ssize(bodies) - 1; i >= 0; --i) {
        const NBodyBody* body = bodies[static_cast<std::size_t>(i)];
        if (!body || !body->node().IsActiveInHierarchy()) bodies.erase(bodies.begin() + i);
    }
    // Refreshed before each step, so a body that was moved along the normal from outside is held
    // at its new offset rather than pulled back.
    CachePlaneOffsets();
}

void PlanetCollisionNBodyController::StepSimulation(float dt) {
    // A lone body has nothing to interact with and is not moved at all, whatever its velocity.
    if (bodies.size() < 2) return;
    // The step works on the list as it stood at its start, so that every slot stays with its body.
    const std::vector<Ref<NBodyBody>> stepped = bodies;
    std::vector<NBodySlot> slots;
    slots.reserve(stepped.size());
    for (const auto& body : stepped) slots.push_back(SlotOf(body));
    bodiesToRemove.clear();

    const NBodyRules rules{G, captureRadiusMult, tidalDamping};
    for (const NBodyMerge& merge : InteractPairs(slots, rules)) {
        // Only present slots are reported, so both references are live. The slot already holds the
        // merged velocity, which is written back below; mass and radius have to be set on the body
        // here.
        NBodyBody& survivor = *stepped[merge.survivor];
        NBodyBody* merged = stepped[merge.merged];
        survivor.mass += merged->mass;
        survivor.radius = merge.survivorRadius;
        if (!Contains(bodiesToRemove, merged)) bodiesToRemove.emplace_back(merged);
    }
    // A merged body stays where it was and leaves the simulation for good, Mars or not.
    for (const auto& gone : bodiesToRemove) {
        Erase(bodies, gone);
        // Without this, `Rejoin` would let a merged body back in.
        Erase(roster, gone);
    }

    const Vector3 normal = planeNormal;
    for (std::size_t i = 0; i < stepped.size(); ++i) {
        NBodyBody* body = stepped[i];
        if (!body || Contains(bodiesToRemove, body)) continue;
        NBodySlot& slot = slots[i];
        Integrate(slot, dt);
        if (planar) {
            // With the normal up and an offset of 3, a position of (5, 7, 2) becomes (5, 3, 2).
            slot.position = ProjectOnPlaneOf(slot.position, normal) + normal * PlaneOffsetOf(*body);
            // Without this, speed along the normal would build up unseen behind the corrected
            // position.
            slot.velocity = ProjectOnPlaneOf(slot.velocity, normal);
        }
        body->position = slot.position;
        body->velocity = slot.velocity;
    }
}

void PlanetCollisionNBodyController::ApplyToTransforms() {
    for (const auto& body : bodies)
        if (body) body->ApplyToTransform();
}

void PlanetCollisionNBodyController::PreviewOrbitPath(int steps, float dt, const NBodyBody* target,
                                                      std::vector<Vector3>* outPath, std::vector<Vector3>* outVel) {
    if (!outPath) return;
    // Cleared before the other checks, so a call that cannot forecast leaves empty paths and not
    // those of an earlier call.
    outPath->clear();
    if (outVel) outVel->clear();
    const auto found = std::ranges::find_if(bodies, [target](const auto& body) { return body.Get() == target; });
    if (bodies.size() < 2 || !target || found == bodies.end()) return;
    const auto targetIndex = static_cast<std::size_t>(found - bodies.begin());
    NormalizePlaneNormal();

    std::vector<NBodySlot> slots;
    std::vector<float> offsets;
    for (const auto& body : bodies) {
        NBodySlot slot = SlotOf(body);
        slot.present = true; // Gone bodies weigh nothing, which the gravity's mass floor allows for.
        slots.push_back(slot);
        const auto offset = body ? planeOffsets.find(body.Get()) : planeOffsets.end();
        // A body without a cached offset is held in the plane it stands in now.
        offsets.push_back(offset != planeOffsets.end() ? offset->second : Dot(slot.position, planeNormal));
    }
    for (int step = 0; step < steps; ++step) {
        // The slots live through the whole forecast, so the last step's pull must not add to this
        // one.
        for (NBodySlot& slot : slots) slot.acceleration = {};
        for (std::size_t i = 0; i < slots.size(); ++i)
            for (std::size_t j = i + 1; j < slots.size(); ++j) AddPairGravity(slots[i], slots[j], G);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            NBodySlot& slot = slots[i];
            // Skipping a locked slot keeps its velocity as it was, where `Integrate` would set it
            // to 0.
            if (slot.locked) continue;
            Integrate(slot, dt);
            if (planar) {
                slot.position = ProjectOnPlaneOf(slot.position, planeNormal) + planeNormal * offsets[i];
                slot.velocity = ProjectOnPlaneOf(slot.velocity, planeNormal);
            }
        }
        // The first point is the position after one step, not the present one.
        outPath->push_back(slots[targetIndex].position);
        if (outVel) outVel->push_back(slots[targetIndex].velocity);
    }
}

NBodyForecast PlanetCollisionNBodyController::ForecastAsSeenFrom(const NBodyBody& target, const NBodyBody& frame,
                                                                 int maxSteps, float reach) const {
    NBodyForecast forecast;
    const auto indexOf = [this](const NBodyBody& body) {
        return std::ranges::find_if(bodies, [&body](const auto& entry) { return entry.Get() == &body; }) -
               bodies.begin();
    };
    const auto t = static_cast<std::size_t>(indexOf(target)), f = static_cast<std::size_t>(indexOf(frame));
    // A body that is not in the list gets the index `bodies.size()`. The forecast then has no path
    // and an infinite closest distance.
    if (t >= bodies.size() || f >= bodies.size() || t == f) return forecast;

    std::vector<NBodySlot> slots;
    for (const auto& body : bodies) slots.push_back(SlotOf(body));
    const Vector3 normal = UsableNormal();
    const Vector3 origin = frame.position;
    const NBodyRules rules{G, captureRadiusMult, tidalDamping};
    // Radii of 10 and 20 with a multiplier of 3 give a capture distance of 90.
    const float capture = captureRadiusMult * (target.radius + frame.radius);
    const float dt = fixedDt * timeScale;
    Vector3 apart = target.position - frame.position;
    float turned = 0; // Radians round the frame, either way.
    for (int step = 0; step < maxSteps; ++step) {
        for (NBodySlot& slot : slots) slot.acceleration = {};
        const std::vector<NBodyMerge> merges = InteractPairs(slots, rules);
        // Checked before moving, so two bodies that touch already meet with an empty path. Merges
        // with other bodies do not end the forecast.
        if (std::ranges::any_of(merges, [t, f](const NBodyMerge& m) {
                return (m.survivor == t && m.merged == f) || (m.survivor == f && m.merged == t);
            })) {
            forecast.meets = true;
            forecast.closest = std::min(forecast.closest, apart.Length());
            break;
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
            NBodySlot& slot = slots[i];
            if (!slot.present || !bodies[i]) continue;
            Integrate(slot, dt);
            if (planar) {
                slot.position = ProjectOnPlaneOf(slot.position, normal) + normal * PlaneOffsetOf(*bodies[i]);
                slot.velocity = ProjectOnPlaneOf(slot.velocity, normal);
            }
        }
        const Vector3 next = slots[t].position - slots[f].position;
        // Adds the signed angle between two successive separations, so swings back and forth
        // cancel and four quarter turns the same way make 2 pi.
        turned += std::atan2(Dot(Cross(apart, next), normal), Dot(apart, next));
        apart = next;
        forecast.path.push_back(origin + apart);
        forecast.closest = std::min(forecast.closest, apart.Length());
        // A positive dot product means the distance is growing. Beyond `reach` alone is not enough
        // to stop, as the body may still be falling back in.
        const bool headingAway = Dot(apart, slots[t].velocity - slots[f].velocity) > 0;
        if (apart.Length() > reach && headingAway) break;
        // A pass through the capture zone damps the orbit and changes the next round, so such a
        // path is followed further.
        if (std::abs(turned) >= 2 * pi && forecast.closest > capture) break;
    }
    return forecast;
}

void PlanetCollisionNBodyController::ZeroCenterOfMassVelocity() {
    const std::optional<Vector3> drift = MassWeightedMean(bodies, &NBodyBody::velocity);
    if (!drift) return;
    // Taking the same velocity from each body leaves their relative motion as it was and brings
    // the total momentum to 0.
    for (const auto& body : bodies)
        if (body) body->velocity -= *drift;
}

void PlanetCollisionNBodyController::RecenterPositions() {
    const std::optional<Vector3> center = MassWeightedMean(bodies, &NBodyBody::position);
    if (!center) return;
    for (const auto& body : bodies) {
        if (!body) continue;
        body->position -= *center;
        body->ApplyToTransform();
    }
}
// A new body goes to the end of both lists, so it loses a tie against those before it; adding it
// again changes nothing.
void PlanetCollisionNBodyController::Add(NBodyBody& body) {
    if (!Contains(bodies, &body)) bodies.emplace_back(&body);
    if (!Contains(roster, &body)) roster.emplace_back(&body);
}

void PlanetCollisionNBodyController::Suspend(NBodyBody& body) {
    Erase(bodies, &body);
}

void PlanetCollisionNBodyController::Rejoin(NBodyBody& body) {
    if (Contains(bodies, &body) || !Contains(roster, &body)) return;
    std::vector<Ref<NBodyBody>> rejoined;
    // Rebuilds the list in roster order: with a roster of A, B, C and A, C active, B comes back
    // between them.
    for (const auto& entry : roster)
        if (entry && (entry.Get() == &body || Contains(bodies, entry))) rejoined.push_back(entry);
    // `bodies` is public and may hold entries the roster lacks; they are kept, at the end.
    for (const auto& entry : bodies)
        if (!Contains(rejoined, entry)) rejoined.push_back(entry);
    bodies = std::move(rejoined);
}

// Leaves both lists, so unlike a suspended body it cannot rejoin unless it is added again.
void PlanetCollisionNBodyController::Forget(const NBodyBody& body) {
    Erase(bodies, &body);
    Erase(roster, &body);
}

} // namespace pelmora
