#pragma once

#include "core/environment/SimulationManager.h"
#include "engine/scene/Template.h"
#include "impacts/war/CountryRuntimeData.h"

namespace pelmora {

class Collider;
class EarthOrCameraRotate;
class FramingSwitcher;
class GeoImpactCalculator;
class ImpactFXSpawner;
class NuclearWarResultPanel;
class PopulationSimulatorConfigDriven;
class SlideLerp;

/// A nuclear war among the nuclear states: who fights, who fires at whom, what each hit kills, and the missiles that
/// show it. Damage is booked at launch; the report follows the last landing. It sits on the frame that turns with the
/// Earth, whose centre is the Earth's and whose scale is 1.
class NuclearWarController : public Component, public INuclearWar {
public:
    static constexpr int cost = 100;

    // The campaign.
    Ref<Node> earthCenter; ///< The frame of every point; the world while unset.
    float earthRadius = 1; ///< In `earthCenter`'s units.
    float baseKillRate = 0.06f; ///< Of the defender's people, by one direct hit.
    float warIntensity = 1;
    float baseInterceptChance = 0.15f; ///< For each unit of `defenseFactor`.
    float maxInterceptChance = 0.9f; ///< No cap at 0 or less.
    Countries nuclearCountries; ///< The built-in states while empty at waking.
    Ref<NuclearWarResultPanel> resultPanel;
    Ref<PopulationSimulatorConfigDriven> populationSim;
    Ref<FramingSwitcher> framing;
    Ref<EarthOrCameraRotate> cameraController; ///< Turned to look down on the warring states.
    Ref<SlideLerp> slideLerp; ///< The war's side menu.
    float neighborMaxRadiusKm = 1500;
    float neighborMaxFraction = 0.3f; ///< Of the direct deaths, for a neighbour at the point of impact.
    Ref<GeoImpactCalculator> geoCalc; ///< Its city table gives the countries; without it no neighbour suffers.
    Countries allCountries;
    bool lockEarthTouchDuringWar = true; ///< No pick reaches the Earth while the missiles fly.
    Ref<Node> ShopPanel;

    // The missiles.
    Template shockwaveRingPrefab;
    Template missilePrefab; ///< Expected to carry a `NukeMissileTrail`.
    float missileFlightTime = 4; ///< Seconds; at least 0.1.
    float missileHeightRatio = 0.05f; ///< Of `earthRadius`, all along the flight.
    float missileArcHeightRatio = 0.03f; ///< Of `earthRadius`, more at mid-flight.
    float shockwaveLifetime = 10; ///< Seconds; 0 or less keeps the rings.
    float shockwaveScale = 1;
    std::vector<Ref<Node>> MenuBtn; ///< Shown again after the report.
    float minLaunchInterval = 0.05f, maxLaunchInterval = 0.25f; ///< Seconds between two launches.
    Ref<ImpactFXSpawner> nuclearCloudSpawner; ///< These two are looked up at the first explosion.
    Ref<SimulationManager> nuclearCloudSimulation; ///< Gives each missile's yield.

    /// Refuses, before taking the coins, while a war is under way or when none can be fought.
    bool ExecuteWar(int requestedMissiles) override;
    bool IsWarRunning() const { return reportScheduled; }
    const Countries& Participants() const { return participants; }
    int LastMissileCount() const { return lastMissileCount; }

    CountryPtr PickAttackerByStock();
    CountryPtr PickDefender(const CountryPtr& attacker);
    void LaunchAndHit(CountryRuntimeData& attacker, CountryRuntimeData& defender);
    bool TryIntercept(CountryRuntimeData& defender);
    std::int64_t ApplyDirectDamage(CountryRuntimeData& target);
    void ApplyNeighborSplashByImpact(Vector3 impactWorldPos, std::int64_t directDeaths,
                                     std::string_view primaryCountryId);
    void ReportResult(const Countries& warringStates);
    void SetEarthTouchEnabled(bool enabled);
    /// Without the city table, of the nuclear states alone.
    void BuildAllCountriesFromGeoDb();
    bool IsAllCountriesReady() const;

    Vector3 GetRandomImpactPositionOnCountry(const CountryRuntimeData& country) const;
    Vector3 GeoToWorld(float latDeg, float lonDeg) const;
    void SpawnMissileTrail(Vector3 from, Vector3 to, const CountryRuntimeData& attacker,
                           const CountryRuntimeData& defender, bool intercepted);

private:
    void Awake() override;
    void Start() override;
    bool CanFight(int requestedMissiles) const;
    void PickRandomParticipants(int count);
    /// Over the middle of the warring states, where most arcs begin and end.
    void FaceParticipants();
    int PrepareStockForWar(int requestedMissiles);
    void CacheEarthColliders();
    Vector3 ToWorld(Vector3 local) const;
    Vector3 ToLocal(Vector3 world) const;
    Quaternion FrameRotation() const;

    Routine ExecuteWarSequential(int missilesToFire);
    Routine Fly(Ref<Node> missile, Vector3 from, Vector3 to, bool intercepted);
    void SpawnExplosionFX(Vector3 position);
    void SpawnShockwaveRing(Vector3 position, Vector3 normal);
    void OnMissileFxFinished();
    void EndWar();

    Countries participants, lastParticipants;
    std::vector<std::pair<CountryPtr, int>> remainingStock; ///< In the order of the participants.
    int lastMissileCount = 0;
    int pendingMissileFx = 0; ///< Shown and not yet landed.
    bool launching = false;
    bool reportScheduled = false; ///< From an accepted war to its report.
    std::vector<Ref<Collider>> earthColliders;
};

} // namespace pelmora
