// The black hole's consumption of the planet: its part of `QorPlanet`.
#include "core/planet/QorPlanet.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Parallel.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"

namespace pelmora {
namespace {

/// So that the stretched mesh is never taken for one far away.
constexpr Bounds stretchedBounds{Vector3::one * -5000, Vector3::one * 5000};
// At or below this weight the vertices stay where they are and only their colours are written.
constexpr float leastWeight = 1e-4f;

Color Grey(float level) {
    return {level, level, level, 1};
}

} // namespace

void QorPlanet::SetBlackHole(Node* bh) {
    blackHole = bh;
    isBeingConsumed = false;
    consumedStartTime = -1;
    closestDistToBH = infinity;
    // The marker goes back to the planet even when the hole is cleared, so that a later approach
    // starts from there.
    if (!blackHoleMarker) return;
    blackHoleMarker->SetPosition(PlanetRoot().Position());
    markerStartWorld = blackHoleMarker->Position();
}

Accretion QorPlanet::AccretionSettings() const {
    return {spaghettificationStrength, eventHorizonRadius, pullForceScale, swirlStrength,
            dissolveStartMultiplier,   dissolveSnap};
}

AccretionResult QorPlanet::ProcessAccretion(Vector3& v, Vector3 bhPos, Vector3 diskAxis) const {
    return AccretionStep(v, bhPos, diskAxis, AccretionSettings());
}

bool QorPlanet::TryAccreteWorldPoint(Vector3 worldPos, Vector3& outWorldPos, float& dissolve01) const {
    // The outputs are filled before the early return, so a caller may use them whatever the
    // result.
    outWorldPos = worldPos;
    dissolve01 = 0;
    if (!blackHole) return false;
    Vector3 local = node().PointToLocal(worldPos);
    dissolve01 = ProcessAccretion(local, node().PointToLocal(blackHole->Position()), Vector3::up).dissolve;
    outWorldPos = node().PointToWorld(local);
    return true;
}

// Runs each late update while the hole pulls, after any rebuild. It moves the vertices of the
// generated mesh itself, so the pull builds up from frame to frame until a full rebuild starts
// again from the source.
void QorPlanet::PullTowardBlackHole() {
    deformationBaseState.reset(); // A crater meanwhile rebuilds the whole planet.
    const Vector3 planetPosition = PlanetRoot().Position();
    const Vector3 holePosition = blackHole->Position();
    const float distance = Distance(planetPosition, holePosition);
    distToBH_World_Debug = distance;
    closestDistToBH = std::min(closestDistToBH, distance);

    const float approach = markerApproachStartDistance;
    // Until the consumption starts, the marker is pinned to the planet; from then on `CarryMarker`
    // moves it. Without a marker this block never starts the consumption, and the weights below
    // come from proximity alone.
    if (!isBeingConsumed && blackHoleMarker) {
        blackHoleMarker->SetPosition(planetPosition);
        if (distance <= approach) {
            isBeingConsumed = true;
            consumedStartTime = Time::now;
            markerStartWorld = blackHoleMarker->Position();
            if (debugPullLog) {
                const Vector3 start = markerStartWorld;
                const std::string where = fmt::format("({:.2f}, {:.2f}, {:.2f})", start.x, start.y, start.z);
                LOG_INFO("{}", Format("[BH-MARKER] START dist={0:F1} startPos={1}", distance, where));
            }
        }
    }
    // At a rate of 0.1 a frame of 0.02 seconds takes 0.001 off. The field is written directly, so
    // the loss asks for no rebuild and reaches the vertices with the next one.
    if (isBeingConsumed && radius > 0) radius = std::max(0.0f, radius - 0.5f * consumptionRate * Time::delta);

    // 1 within the approach distance, falling to 0 at three times that: with 50000, a hole 100000
    // away gives 0.5.
    const float proximity = 1 - InverseLerp(approach, 3 * approach, distance);
    const bool consumed = isBeingConsumed;
    // The subtraction is done in double and only the small difference becomes a float, so a long
    // session costs no precision.
    const float elapsed = consumed && consumedStartTime >= 0 ? static_cast<float>(Time::now - consumedStartTime) : 0;
    const float ramp = std::max(earthStartDelaySeconds, 1e-4f);
    const float lead = std::max(lavaLeadSeconds, 0.0f);
    const float near = proximity * proximity;
    // Proximity alone gives the core at most 0.35 and the crust 0.25; the rest comes with time.
    // With a ramp and a lead of 1 second each, 1.5 seconds after a start at close range the core
    // is at 1 and the crust at 0.25 + 0.5 = 0.75.
    const float lavaWeight = Clamp01(0.35f * near + (consumed ? Clamp01(elapsed / ramp) : 0));
    const float crustWeight = Clamp01(0.25f * near + (consumed ? Clamp01((elapsed - lead) / ramp) : 0));

    const Vector3 localHole = node().PointToLocal(holePosition);
    if (consumed && blackHoleMarker) CarryMarker(localHole, crustWeight, elapsed);

    Mesh& mesh = *generatedMesh;
    // Sized before the work is shared out, since the ranges write into the array at the same time.
    mesh.colors.resize(mesh.positions.size());
    const AccretionStepper accrete(localHole, Vector3::up, AccretionSettings());
    // Each vertex is pulled on its own, so the crust is shared out among the cores.
    ForEachRange(mesh.positions.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            // A vertex that is not pulled keeps this default step, and its colour is still
            // written, so no old glow stays behind.
            AccretionResult step;
            if (crustWeight > leastWeight) {
                Vector3 pulled = mesh.positions[i];
                step = accrete(pulled);
                mesh.positions[i] += (pulled - mesh.positions[i]) * crustWeight;
            }
            mesh.colors[i] = Grey(AccretionGlow(crustWeight, step, glowStrength, glowFadeByDissolve));
        }
    });
    mesh.bounds = stretchedBounds;
    mesh.MarkChanged(Mesh::Positions);
    mesh.MarkChanged(Mesh::Colors);
    PullLava(localHole, lavaWeight);
}

void QorPlanet::CarryMarker(Vector3 localHole, float weight, float elapsed) {
    const Vector3 marker = node().PointToLocal(blackHoleMarker->Position());
    Vector3 pulled = marker;
    ProcessAccretion(pulled, localHole, Vector3::up);
    if (markerExtraLeadSeconds > 0) {
        const float ramp = std::max(earthStartDelaySeconds, 1e-4f);
        const float lead = std::max(lavaLeadSeconds, 0.0f) + markerExtraLeadSeconds;
        // The extra lead can only hold the marker back. With a ramp, a lead and an extra lead of 1
        // second each, it stands still for 2 seconds and is capped at 0.5 after 2.5.
        weight = std::min(weight, Clamp01((elapsed - lead) / ramp));
    }
    // A multiplier of 1 or more changes nothing; only values below 1 slow the marker.
    const float blend = Clamp01(Clamp01(weight) * Clamp01(markerForceMultiplier));
    blackHoleMarker->SetPosition(node().PointToWorld(marker + (pulled - marker) * blend));
}

void QorPlanet::PullLava(Vector3 localHole, float weight) {
    MeshRenderer* lava = lavaMeshFilter;
    if (!lava || !lava->mesh) return;
    // The template's sphere may be shared by others, so the pull works on a copy of its own.
    if (lava->mesh != lavaCopy) lava->mesh = lavaCopy = std::make_shared<Mesh>(*lava->mesh);
    Mesh& mesh = *lavaCopy;
    // The core has a transform of its own, while the hole and the accretion distances are in the
    // planet's units. Each vertex is therefore taken into the planet's space, pulled there and
    // brought back.
    const Matrix4 toPlanet = node().WorldToLocal() * lava->node().LocalToWorld();
    const Matrix4 fromPlanet = toPlanet.Inverse();
    const AccretionStepper accrete(localHole, Vector3::up, AccretionSettings());
    mesh.colors.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        AccretionResult step;
        if (weight > leastWeight) {
            const Vector3 local = toPlanet.MultiplyPoint(mesh.positions[i]);
            Vector3 pulled = local;
            step = accrete(pulled);
            mesh.positions[i] = fromPlanet.MultiplyPoint(local + (pulled - local) * weight);
        }
        mesh.colors[i] = Grey(AccretionGlow(weight, step, glowStrength, glowFadeByDissolve));
    }
    mesh.bounds = stretchedBounds;
    mesh.MarkChanged(Mesh::Positions);
    mesh.MarkChanged(Mesh::Colors);
}

} // namespace pelmora
