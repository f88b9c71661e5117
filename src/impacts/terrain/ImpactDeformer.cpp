/*
 * Keeps a list of impacts and turns it into vertex offsets on the planet's mesh. Queueing an
 * impact only stores it and marks the planet's deformation dirty; the mesh moves later, by one of
 * two paths. After a full rebuild the undeformed vertices are captured and the whole list is
 * applied again. Otherwise TryApplyDeformation adds just the impacts that are new since the last
 * pass and reshades the ground around them. Both paths share the captured vertices and
 * appliedImpactCount, so the capture must come before any impact is applied.
 */
#include "impacts/terrain/ImpactDeformer.h"

#include "core/water/PlanetWaterWave.h"
#include "engine/render/MeshRenderer.h"
#include "impacts/terrain/ImpactCraterShape.h"
#include "impacts/terrain/LocalShading.h"

namespace pelmora {
namespace {

constexpr double earthGravity = 9.81;
constexpr float earthRadiusKm = 6371;
constexpr float dentReach = 3; ///< In a dent's radii.

float CraterRadiusKm(float meteorSizeKm) {
    return static_cast<float>(ImpactCraterShape::RadiusKm(meteorSizeKm, earthGravity));
}

// The small slack keeps rounding from rejecting vertices right at the edge. From pi on, the reach
// covers the whole sphere and the cosine would rise again, so nothing is rejected.
float RejectionDot(float reach) {
    return reach >= 0 && reach < pi ? std::cos(reach) - 1e-5f : -infinity;
}

/// Just above the molten core, so that no crater opens onto it.
float MeteorFloor(const QorPlanet& planet) {
    const MeshRenderer* core = planet.lavaMeshFilter;
    if (!core || !core->mesh) return planet.radius * 0.976f;
    // Half the box's diagonal is the radius times the square root of 3 for a sphere, hence the
    // division.
    const float meshRadius = (core->mesh->bounds.Size() / 2).Length() / std::numbers::sqrt3_v<float>;
    return core->node().LocalScale().x * meshRadius + planet.radius * 0.001f;
}

} // namespace

float ImpactDeformer::CraterAngle(float meteorSizeKm) {
    // The share runs from 0 at 0.1 km to 1 at 500 km. For 1 km it is about 0.27, which gives 0.73
    // degrees; the real crater of about 12 km spans only 0.11 degrees, so the enlarged one is
    // used.
    const float share = Clamp01((std::log10(std::max(meteorSizeKm, 0.1f)) + 1) / 3.69897f);
    return std::max(CraterRadiusKm(meteorSizeKm) / earthRadiusKm, 10 * share * share * degToRad);
}

void ImpactDeformer::OnEnable() {
    planet = node().Get<QorPlanet>();
    if (planet) planet->OnAfterRebuild.Add(this, &ImpactDeformer::HandleAfterRebuild);
}

// The impacts are kept, but the captured state is given up, so after enabling again they return
// with the next full rebuild.
void ImpactDeformer::OnDisable() {
    cachedMesh = nullptr;
    if (planet) planet->OnAfterRebuild.Remove(this);
}

// The list only grows until ClearAllImpacts, because a rebuild must be able to replay it from the
// start. Callers check `planet` first.
void ImpactDeformer::Queue(const Impact& impact) {
    impacts.push_back(impact);
    planet->DirtyDeformation();
}

void ImpactDeformer::QueueDeform(Vector3 worldNormal, float strength, std::optional<float> radiusDegOverride,
                                 bool triggerWave) {
    if (!planet) return;
    const Vector3 direction = node().DirectionToLocal(worldNormal).Normalized();
    const float radius = radiusDegOverride.value_or(defaultRadiusDeg) * degToRad;
    // The reach is three radii, where a dent with the default falloff has shrunk to exp(-81) of
    // its depth.
    Queue({direction, strength, radius, RejectionDot(dentReach * radius)});
    if (triggerWave && PlanetWaterWave::Instance) PlanetWaterWave::Instance->TriggerWave(direction, 1);
}

void ImpactDeformer::Deform(Vector3 worldNormal, double pseudoSpeed) {
    // The sign flips, so a positive speed digs and a negative one raises a mound. A speed of 1
    // already asks for a whole planet radius, which Displaced cuts to maxOffset; more speed then
    // mainly widens the flat bottom.
    QueueDeform(worldNormal, -static_cast<float>(Clamp(pseudoSpeed, -10, 10)), std::nullopt, true);
}

void ImpactDeformer::QueueMeteorCrater(Vector3 worldNormal, float meteorSizeKm, float strength) {
    if (!planet) return;
    const float angle = CraterAngle(meteorSizeKm);
    Queue({node().DirectionToLocal(worldNormal).Normalized(), -std::abs(strength), angle, RejectionDot(angle), true,
           CraterRadiusKm(meteorSizeKm)});
}

void ImpactDeformer::QueueCrackLine(Vector3 worldNormalCenter, float scale, float lengthDeg, int segments,
                                    float strength, float craterRadiusDeg, bool triggerWave) {
    // The fourth power makes small scales almost vanish: halfway, at 7.55, the size is 0.5^4 =
    // 0.0625.
    const float size = std::pow(InverseLerp(0.1f, 15.0f, scale), 4.0f);
    const Vector3 center = worldNormalCenter.Normalized();
    Vector3 axis = Cross(center, Vector3::up);
    // Near a pole the centre is almost parallel to up and the cross product vanishes, so another
    // axis is needed.
    if (axis.SqrLength() < 1e-4f) axis = Cross(center, Vector3::forward);

    const auto gaps = static_cast<float>(segments - 1);
    for (int i = 0; i < segments; ++i) {
        // Spreads the dents evenly about the centre: 5 segments over 20 degrees land at -10, -5,
        // 0, 5 and 10. A single segment lands on the centre itself.
        const float degrees = lengthDeg / std::max(gaps, 1.0f) * (static_cast<float>(i) - gaps / 2);
        QueueDeform(Quaternion::AngleAxis(degrees, axis.Normalized()) * center, size * strength, size * craterRadiusDeg,
                    triggerWave);
    }
}

void ImpactDeformer::ClearAllImpacts(bool rebuildNow) {
    impacts.clear();
    // appliedImpactCount still counts the cleared impacts. With no cached mesh TryApplyDeformation
    // declines before using it, and the next capture sets it back to 0.
    cachedMesh = nullptr;
    if (rebuildNow && planet) planet->DirtyMesh();
}

// The capture runs even without impacts, so that a first impact can later take the quick path.
// Seams are mended after the recalculation, which would overwrite mended normals.
void ImpactDeformer::HandleAfterRebuild(QorPlanet& /*rebuilt*/, Mesh& mesh) {
    CaptureBaseMesh(mesh);
    if (impacts.empty()) return;
    ApplyPendingImpacts(mesh);
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    MendSeams(mesh, SeamsOf(planet->mesh));
    Finish(mesh);
}

bool ImpactDeformer::TryApplyDeformation(QorPlanet& /*deformed*/, Mesh& mesh) {
    // Declines unless the captured vertices still belong to this mesh. A changed falloff or
    // maxOffset also declines, since the impacts already summed were placed with the old values.
    if (!IsActiveAndEnabled() || &mesh != cachedMesh || mesh.positions.size() != vertices.size() ||
        falloff != cachedFalloff || maxOffset != cachedMaxOffset)
        return false;
    const std::vector<std::uint32_t> moved = ApplyPendingImpacts(mesh);
    if (moved.empty()) return true;
    ReshadeAround(mesh, moved, SeamsOf(planet->mesh));
    Finish(mesh);
    return true;
}

void ImpactDeformer::CaptureBaseMesh(Mesh& mesh) {
    vertices.clear();
    for (const Vector3 position : mesh.positions) vertices.push_back({position});
    grid.Fill(mesh.positions);
    meteorFloor = MeteorFloor(*planet);
    mesh.extras.assign(vertices.size(), {});
    mesh.MarkChanged(Mesh::Extras);

    cachedMesh = &mesh;
    cachedFalloff = falloff;
    cachedMaxOffset = maxOffset;
    appliedImpactCount = 0;
}

std::vector<std::uint32_t> ImpactDeformer::ApplyPendingImpacts(Mesh& mesh) {
    std::vector<std::uint32_t> moved;
    // Earlier impacts are already in each vertex's sums, so applying them again would double them.
    for (const Impact& impact : std::span(impacts).subspan(appliedImpactCount)) {
        const float reach = impact.radiusRad * (impact.meteor ? 1 : dentReach);
        const auto profile = [&](float u) {
            return ImpactCraterShape::Offset(u, impact.radiusRad, impact.craterRadiusKm);
        };
        // Scales the profile so that its centre sinks by exactly the strength. With a profile of
        // -0.015 at the centre and a strength of -0.02 the factor is 1.33.
        const float craterScale = -impact.strength / std::max(-profile(0), 1e-6f);

        grid.ForEachNear(impact.dirLocal, impact.rejectBelowDot, [&](std::uint32_t i, float dot) {
            const float angle = SafeAcos(dot);
            if (angle > reach) return;
            if (impact.meteor) {
                const float u = angle / std::max(impact.radiusRad, 1e-6f);
                vertices[i].craterOffset += profile(u) * craterScale;
                // Overlapping craters keep the larger weight instead of adding up. It is 1 out to
                // 0.7 radii and fades to 0 at the edge.
                mesh.extras[i].x = std::max(mesh.extras[i].x, 1 - SmoothStep((u - 0.7f) / 0.3f));
            } else {
                const float u = angle / std::max(impact.radiusRad, 1e-4f);
                vertices[i].dentOffset += impact.strength * std::exp(-u * u * falloff);
            }
            mesh.positions[i] = Displaced(vertices[i]);
            // A vertex reached by two impacts is listed twice; ReshadeAround marks vertices by
            // index, so this does no harm.
            moved.push_back(i);
        });
    }
    appliedImpactCount = impacts.size();
    return moved;
}

Vector3 ImpactDeformer::Displaced(const Vertex& vertex) const {
    const float length = vertex.base.Length();
    // A black hole shrinks the radius to nothing.
    const float floor = (meteorFloor - length) / std::max(planet->radius, 1e-6f);
    // The floor limits craters, not dents. With radius 1 and a floor at 0.976, a crater of -0.04
    // stops at -0.024; a dent of -0.05 on top makes -0.074, which the clamp holds at -0.05.
    // Vertices without a crater skip the floor, or those lying below it would be lifted.
    const float offset = (vertex.craterOffset == 0 ? 0 : std::max(vertex.craterOffset, floor)) + vertex.dentOffset;
    if (std::abs(offset) <= 1e-6f) return vertex.base;
    return vertex.base.Normalized() * (length + planet->radius * Clamp(offset, -maxOffset, maxOffset));
}

void ImpactDeformer::Finish(Mesh& mesh) const {
    mesh.MarkChanged(Mesh::Positions);
    mesh.MarkChanged(Mesh::Extras);
    mesh.RecalculateBounds();
    if (planet->meshCollider) planet->meshCollider->mesh = planet->GeneratedMesh();
}

} // namespace pelmora
