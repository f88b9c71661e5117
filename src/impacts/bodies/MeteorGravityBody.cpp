/*
 * Turns a meteor's contact into an impact on the ground. The place is the planned hit if there is
 * one, else what a ray towards the centre strikes, else the point at the surface radius under the
 * body.
 */
#include "impacts/bodies/MeteorGravityBody.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "impacts/pipeline/ImpactFXSpawner.h"

namespace pelmora {

void MeteorGravityBody::Init(Node* planet, Vector3 initialVelocity, float planetRadiusUnits,
                             const std::optional<LavaPainters>& newPainters) {
    Launch(planet, initialVelocity, planetRadiusUnits);
    if (newPainters) painters = *newPainters;
    if (!impactFXSpawner) impactFXSpawner = World::Find<ImpactFXSpawner>();
}

void MeteorGravityBody::OnImpact() {
    if (!impactFXSpawner) Log::Warning("[MeteorGravityBody] impactFXSpawner 가 비어있습니다.");
    if (!planetCenter) Log::Warning("[MeteorGravityBody] planetCenter 가 비어있습니다.");
    if (!impactFXSpawner || !planetCenter) return;

    const float sizeKm = std::max(meteorRadiusKm, 0.01f);
    const Vector3 center = planetCenter->Position();
    const Vector3 up = (node().Position() - center).Normalized();
    const std::optional<RaycastHit> planned = PlannedHit();
    // Starts at the body, which may still be above the ground, and reaches two radii down.
    const auto hit = planned ? planned : Physics::Raycast({node().Position(), -up}, 2 * surfaceRadiusUnits);

    const Vector3 point = hit ? hit->point : center + up * surfaceRadiusUnits;
    impactFXSpawner->SpawnImpact(point, sizeKm, node().tag);

    // The painters take the whole planned hit, so a ray's result is not passed on. At the default
    // threshold a radius of 200 km floods and 199 km does not.
    if (!planned || sizeKm < lavaGlobalThresholdKm) return;
    for (LavaMaskPainter* painter : painters)
        if (painter) painter->AddImpact(*planned);
}

} // namespace pelmora
