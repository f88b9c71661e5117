/*
 * Fires an accepted war's missiles one after another and flies each as its own routine.
 * ExecuteWarSequential draws an attacker and a defender, hands them to LaunchAndHit and pauses.
 * SpawnMissileTrail counts a missile and starts Fly, which ends in an explosion unless it was
 * intercepted and then calls OnMissileFxFinished. Salvo and flights share `pendingMissileFx`,
 * `launching` and `reportScheduled`, so that whichever finishes last ends the war, and ends it
 * once.
 */
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Device.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "impacts/war/NuclearWarController.h"
#include "impacts/war/WarFormulas.h"
#include "shell/audio/AudioManager.h"

// The visible side of the war: the salvo, the missiles' flights and their explosions.
namespace pelmora {
namespace {

constexpr float headingLookAhead = 0.02f; ///< Of the flight.
constexpr float ringSizeOfEarth = 0.08f;
constexpr float defaultYieldMt = 5;

} // namespace

Vector3 NuclearWarController::ToWorld(Vector3 local) const {
    return earthCenter ? earthCenter->PointToWorld(local) : local;
}

Vector3 NuclearWarController::ToLocal(Vector3 world) const {
    return earthCenter ? earthCenter->PointToLocal(world) : world;
}

Quaternion NuclearWarController::FrameRotation() const {
    return earthCenter ? earthCenter->Rotation() : Quaternion{};
}

Vector3 NuclearWarController::GeoToWorld(float latDeg, float lonDeg) const {
    return ToWorld(ToDirection({latDeg, lonDeg}) * earthRadius);
}

Vector3 NuclearWarController::GetRandomImpactPositionOnCountry(const CountryRuntimeData& country) const {
    const Vector3 direction =
        RandomDirectionOnCountry(country.latitude, country.longitude, country.strikeRadiusKm, Device::Get().random);
    return ToWorld(direction * earthRadius);
}

Routine NuclearWarController::ExecuteWarSequential(int missilesToFire) {
    // While this is set, a landing that brings the count to 0 does not end the war, since more
    // launches may follow.
    launching = true;
    for (int i = 0; i < missilesToFire; ++i) {
        const CountryPtr attacker = PickAttackerByStock();
        if (!attacker) {
            Log::Warning("[NuclearWarController] 남은 재고가 없어 발사를 멈춥니다. No attacker left.");
            break;
        }
        const CountryPtr defender = PickDefender(attacker);
        LaunchAndHit(*attacker, *defender);
        // The spent missile comes off the attacker's stock before the next attacker is drawn.
        for (auto& [state, stock] : remainingStock)
            if (state == attacker) --stock;
        // The pause follows the last launch too, so a missile may land before `launching` is
        // cleared.
        co_await Wait::Seconds(Device::Get().random.Range(minLaunchInterval, maxLaunchInterval));
    }
    // From here on the last landing ends the war. With nothing in the air, as when no missile was
    // launched or `missilePrefab` is unset, no landing will come and the check below ends it.
    launching = false;
    // Every missile has landed already when they fly shorter than the pauses between them.
    if (reportScheduled && pendingMissileFx <= 0) EndWar();
}

void NuclearWarController::SpawnMissileTrail(Vector3 from, Vector3 to, const CountryRuntimeData& attacker,
                                             const CountryRuntimeData& defender, bool intercepted) {
    // Returns before the count goes up, so a war without a prefab waits for no landing.
    if (!missilePrefab) return Log::Warning("[NuclearWar FX] missilePrefab is null: 미사일을 보일 수 없습니다.");
    Node& missile = Instantiate(missilePrefab, from, {}, earthCenter);
    missile.name = attacker.countryId + " > " + defender.countryId;
    ++pendingMissileFx;
    StartRoutine(Fly(missile, from, to, intercepted));
}

// The missile flies in the Earth's frame, so that it stays over its path however the Earth turns.
Routine NuclearWarController::Fly(Ref<Node> missile, Vector3 from, Vector3 to, bool intercepted) {
    if (!missile) co_return;
    // Both ends are fixed in the local frame once; each later ToWorld applies the Earth's turn at
    // that moment.
    const Vector3 start = ToLocal(from), end = ToLocal(to);
    const Vector3 startDirection = start.Normalized(), endDirection = end.Normalized();
    const MissileArc arc{earthRadius, missileHeightRatio, missileArcHeightRatio};
    // Direction and height are worked apart: the direction swings round the globe from start to
    // end, while the arc gives the distance from the centre. A straight line between the points
    // would cut through the ground.
    const auto pointAt = [&](float t) {
        return Slerp(startDirection, endDirection, t) * arc.Radius(start.Length(), end.Length(), t);
    };
    // The floor keeps the division below away from 0 and from negative times.
    const float duration = std::max(missileFlightTime, 0.1f);
    // With 4 seconds of flight and frames of 0.02 s, `t` grows by 0.005, so the flight takes about
    // 200 frames. If the node is destroyed on the way, the loop stops and the landing is still
    // carried out.
    for (float t = 0; t < 1 && missile; t += Time::delta / duration) {
        const Vector3 here = pointAt(t);
        const Vector3 step = pointAt(std::min(t + headingLookAhead, 1.0f)) - here;
        missile->SetPosition(ToWorld(here));
        // Two points this close give no usable direction, so the missile keeps its last heading.
        if (step.Length() > 1e-5f)
            missile->SetRotation(FrameRotation() * Quaternion::LookRotation(step, here.Normalized()));
        co_await Wait::NextFrame();
    }
    // Taken afresh because the Earth may have turned since `to` was given. The arc still ends
    // `missileHeightRatio` of the radius above the ground, so the missile drops to the surface
    // here.
    const Vector3 landing = ToWorld(end);
    if (missile) {
        missile->SetPosition(landing);
        missile->Destroy(1);
    }
    // The explosion comes before the count, because the count may end the war and open the report
    // at once.
    if (!intercepted) SpawnExplosionFX(landing);
    OnMissileFxFinished();
}

void NuclearWarController::SpawnExplosionFX(Vector3 position) {
    const Vector3 normal = earthCenter ? (position - earthCenter->Position()).Normalized() : Vector3::up;
    if (!nuclearCloudSpawner) nuclearCloudSpawner = World::Find<ImpactFXSpawner>();
    if (!nuclearCloudSimulation) nuclearCloudSimulation = World::Find<SimulationManager>();
    // Read at each explosion, so a changed yield holds for the missiles still to land.
    const float yieldMt = nuclearCloudSimulation ? nuclearCloudSimulation->nuclearWarYieldPerMissileMt : defaultYieldMt;
    if (nuclearCloudSpawner) nuclearCloudSpawner->SpawnNuclearCloud(position, yieldMt, true);
    SpawnShockwaveRing(position, normal);
    PlaySound(&AudioManager::PlayMeteorImpactSfx);
}

void NuclearWarController::SpawnShockwaveRing(Vector3 position, Vector3 normal) {
    if (!shockwaveRingPrefab)
        return Log::Warning("[NuclearWar FX] shockwaveRingPrefab is null: 충격파 고리가 없습니다.");
    Node& ring = Instantiate(shockwaveRingPrefab, position, Quaternion::LookRotation(normal, Vector3::forward));
    LOG_INFO("[NuclearWar FX] Shockwave Spawned: {} at ({:.1f}, {:.1f}, {:.1f})", ring.name, position.x, position.y,
             position.z);
    // Placed in world space first, then attached with its pose kept, so that the ring turns with
    // the Earth from the spot where it appeared.
    if (earthCenter) ring.SetParent(earthCenter, KeepPose::World);
    if (shockwaveScale <= 0) shockwaveScale = 1;
    // Set after attaching, as a scale within the Earth's frame: a radius of 1 and a
    // `shockwaveScale` of 1 give 0.08.
    ring.SetLocalScale(Vector3::one * (earthRadius * ringSizeOfEarth * shockwaveScale));
    if (shockwaveLifetime > 0) ring.Destroy(shockwaveLifetime);
}

} // namespace pelmora
