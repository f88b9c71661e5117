/*
 * Turns a warhead's contact into sound, casualties, a cloud and an optional ring. The ground is
 * the planned place as it lies now, or the body's own position without one; cloud and ring stand
 * off from it along the planet's outward direction.
 */
#include "impacts/bodies/NukeGravityBody.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "shell/audio/AudioManager.h"

namespace pelmora {
namespace {

constexpr float ktPerMt = 1000; ///< The yield is set in kilotons; the cloud takes megatons.

} // namespace

void NukeGravityBody::Init(Node* planet, Vector3 initialVelocity, float planetRadiusUnits) {
    Launch(planet, initialVelocity, planetRadiusUnits);
    if (!impactFXSpawner) impactFXSpawner = World::Find<ImpactFXSpawner>();
    LOG_INFO("[NukeGravityBody] Init: planet={}, R={:.1f}, v={:.1f}, nukeNum={:.2f}", planet ? planet->name : "",
             surfaceRadiusUnits, velocity.Length(), nukeNum);
}

void NukeGravityBody::OnImpact() {
    const std::optional<RaycastHit> planned = PlannedHit();
    const Vector3 ground = planned ? planned->point : node().Position();
    const Vector3 up = planetCenter ? (ground - planetCenter->Position()).Normalized() : explosionUp;
    const Vector3 burst = ground + up * explosionForwardOffset;

    PlaySound(&AudioManager::PlayMeteorImpactSfx);
    if (impactFXSpawner) {
        impactFXSpawner->NukeCompleted("Nuclear", nukeNum, ground);
        // The casualties above take the yield as it is, the cloud a thousandth of it: 500 kt
        // becomes 0.5 Mt.
        impactFXSpawner->SpawnNuclearCloud(burst, nukeNum / ktPerMt, false, cloudScreenShare);
    }
    if (!explosionRingPrefab) return;
    Node& ring = Instantiate(explosionRingPrefab, burst, Quaternion::LookRotation(up));
    // A yield of 1000 scales the prefab's own size by 0.1; one below 1 counts as 1, which keeps
    // the ring from shrinking to nothing.
    ring.SetLocalScale(ring.LocalScale() * (std::max(nukeNum, 1.0f) * 0.0001f));
    if (explosionLifetime > 0) ring.Destroy(explosionLifetime);
}

} // namespace pelmora
