/*
 * Drives the planet model by the simulation clock and turns meteors, earthquakes, nuclear war and
 * arriving water into changes of it. A tick fades the disasters, recomputes the targets, relaxes
 * the temperatures toward them and then tells the listeners. Impacts, quakes and strikes only
 * store heat in the model, which shows at its next computation, while water and sudden surface
 * heating recompute at once. The factor setters pass through to the model, whose own event fires
 * instead of this one's. References left unset are looked up on waking, and the methods cope with
 * a model that is still absent.
 */
#include "core/environment/SimulationManager.h"

#include "core/water/PlanetWaterLevelAdapter.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"

namespace pelmora {
namespace {

constexpr float giantImpactKm = 300;
constexpr int maxMissiles = 100'000;

// Below the giant size heat grows with the cube of the radius up to 50 km, then stays flat: 25 km
// gives 16.9 K on land and 10.1 K at sea. From 300 km on land and sea count alike, and 400 km
// gives 550 K.
float MeteorHeat(float radiusKm, bool isOceanHit) {
    if (radiusKm >= giantImpactKm) return Lerp(300, 800, InverseLerp(giantImpactKm, 500, radiusKm));
    const float size = Clamp01(std::max(radiusKm, 0.1f) / 50);
    const float volume = size * size * size;
    return isOceanHit ? 3 + 57 * volume : 5 + 95 * volume;
}

// The interfaces don't derive from `Component`, so this casts across to the object's component
// side, which a `Ref` can hold. The result is null when nothing is found or the implementer is no
// component. Users cast back to the interface.
template <class Interface>
Component* FindImplementer() {
    return dynamic_cast<Component*>(World::Find<Interface>());
}

} // namespace

void SimulationManager::Trace(const std::string& line) const {
    if (logDebug) LOG_INFO("{}", line);
}

void SimulationManager::Warn(std::string_view text) const {
    if (logDebug) Log::Warning("{}", text);
}

// Unlike `Warn`, this speaks even when `logDebug` is off.
bool SimulationManager::HasConfig(std::string_view warning) const {
    if (!config) Log::Warning("{}", warning);
    return config;
}

void SimulationManager::Awake() {
    if (!config) config = World::Find<GameConfig>();
    // Written straight to the field, so nothing is recomputed or announced until the next
    // computation.
    if (config && config->massFactor <= 0) config->massFactor = defaultMassFactor;
    if (config && config->radiusFactor <= 0) config->radiusFactor = defaultRadiusFactor;
    if (!impactFX) impactFX = FindImplementer<IImpactClearer>();
    if (waterAdapters.empty())
        std::ranges::copy(World::FindAll<PlanetWaterLevelAdapter>(), std::back_inserter(waterAdapters));
    if (!simTime) simTime = SimTimeController::Find();
    if (!nuclearWarController) nuclearWarController = FindImplementer<INuclearWar>();
    if (!nuclearWarController) Warn("[SIM] NuclearWarController not found in scene.");
}

void SimulationManager::Start() {
    if (recomputeOnStart && config) RecomputeAndBroadcast();
}

void SimulationManager::Update() {
    if (!config || !simTime) return;
    const double days = simTime->DeltaSimDays();
    // While the clock stands still nothing is stepped or announced.
    if (std::abs(days) < 1e-9) return;
    // The order matters: the targets read the faded disaster heat and CO2, and the relaxation
    // reads the new targets. The sea level therefore follows the temperature from before this
    // tick's relaxation.
    config->StepDisasterWithSimTime(days);
    config->ComputeDerived();
    config->StepClimateWithSimTime(days);
    Broadcast();
}

void SimulationManager::RecomputeAndBroadcast() {
    if (!HasConfig("[SIM] No GameConfig assigned (RecomputeAndBroadcast).")) return;
    config->ComputeDerived();
    if (simTime) config->StepClimateWithSimTime(simTime->DeltaSimDays());
    Broadcast();
}

void SimulationManager::Broadcast() {
    config ? OnEnvironmentComputed(*config) : Log::Warning("[SIM] Broadcast skipped: No GameConfig.");
}

void SimulationManager::SetMassFactor(float value) {
    if (!HasConfig("[SIM] No GameConfig assigned (SetMassFactor).")) return;
    config->SetMassFactor(value);
    // The model has clamped the value by now, so the log shows what took effect rather than what
    // was asked.
    Trace(Format("[SIM] SetMassFactor={0:0.00}", config->massFactor));
}

void SimulationManager::SetRadiusFactor(float value) {
    if (!HasConfig("[SIM] No GameConfig assigned (SetRadiusFactor).")) return;
    config->SetRadiusFactor(value);
    Trace(Format("[SIM] SetRadiusFactor={0:0.00}", config->radiusFactor));
    auto* impacts = dynamic_cast<IImpactClearer*>(impactFX.Get());
    impacts ? impacts->ClearAllImpacts()
            : Warn("[SIM] ImpactFXSpawner not assigned, cannot clear impacts on radius change.");
}

void SimulationManager::SetSurfaceTempScale(float value) {
    if (!HasConfig("[SIM] No GameConfig assigned (SetSurfaceTempScale).")) return;
    config->SetSurfaceTempScale(value);
    // The setter moves only the target, so Ts is the present temperature, which has yet to relax
    // toward it.
    Trace(Format("[SIM] SetSurfaceTempScale={0:0.000}, Ts={1:0.0} K", config->surfaceTempScale, config->surfaceTemp_K));
}

void SimulationManager::SetSeaTempScale(float value) {
    if (!HasConfig("[SIM] No GameConfig assigned (SetSeaTempScale).")) return;
    config->SetSeaTempScale(value);
    Trace(Format("[SIM] SetSeaTempScale={0:0.000}, Tsea={1:0.0} K", config->seaTempScale, config->seaTemp_K));
}

void SimulationManager::SetPressureFactor(float value) {
    if (!HasConfig("[SIM] No GameConfig assigned (SetPressureFactor).")) return;
    config->SetPressureFactor(value);
    Trace(
        Format("[SIM] SetPressureFactor={0:0.000}, atm={1:0.0} hPa", config->pressureFactor, config->atmPressure_hPa));
}

void SimulationManager::SetCO2Factor(float value) {
    if (!HasConfig("[SIM] No GameConfig assigned (SetCO2Factor).")) return;
    config->SetCO2Factor(value);
    Trace(Format("[SIM] SetCO2Factor={0:0.000}, CO2={1:0.0} ppm", config->CO2Factor, config->co2_ppm));
}

void SimulationManager::ApplyMeteorImpactHeat(float meteorRadiusKm, bool isOceanHit) {
    if (!config) return;
    const float heat = MeteorHeat(meteorRadiusKm, isOceanHit);
    config->AddDisasterHeat(heat);
    const bool isGiant = meteorRadiusKm >= giantImpactKm;
    Trace(Format(isGiant ? "[SIM] *** MEGA IMPACT *** R={0:0.0}km, " : "[SIM] Meteor heat applied: R={0:0.0}km, ",
                 meteorRadiusKm) +
          Format(isGiant ? "isOcean={0}, dT_big={1:0.0}K, disasterExtraHeat_K={2:0.0}K"
                         : "isOcean={0}, dT={1:0.0}K, disasterExtraHeat_K={2:0.0}K",
                 isOceanHit, heat, config->disasterExtraHeat_K));
}

void SimulationManager::ApplyEarthquake(float magnitude) {
    magnitude = Clamp(magnitude, 0, 12);
    // Magnitude 8 gives 15 K and 12 gives 30 K. At 4 or below nothing is applied.
    const float heat = 30 * InverseLerp(4, 12, magnitude);
    if (!config || heat <= 0) return;
    config->AddDisasterHeat(heat);
    Trace(Format("[SIM] Earthquake applied: M={0:0.0}, dT={1:0.0}K, disasterExtraHeat_K={2:0.0}K", magnitude, heat,
                 config->disasterExtraHeat_K));
}

void SimulationManager::ApplyNuclearStrike(float totalYieldMt) {
    if (!config) return;
    config->AddNuclearEvent(totalYieldMt);
    Trace(Format("[SIM] Nuclear strike applied: totalYield={0:0} Mt, ", totalYieldMt) +
          Format("disasterExtraHeat_K={0:0.0}K, ", config->disasterExtraHeat_K) +
          Format("hot={0:0.0}, cold={1:0.0}", config->disasterHeatHot_K, config->disasterHeatCold_K));
}

bool SimulationManager::ApplyNuclearWar(int missileCount) {
    if (!config) {
        Log::Warning("[SIM] ApplyNuclearWar: No GameConfig assigned.");
        return false;
    }
    if (missileCount <= 0) {
        Warn("[SIM] ApplyNuclearWar: missileCount <= 0, skipped.");
        return false;
    }

    const int missiles = std::min(missileCount, maxMissiles);
    if (auto* war = dynamic_cast<INuclearWar*>(nuclearWarController.Get())) {
        // The war must run before the climate is touched, since it may still be refused.
        if (!war->ExecuteWar(missiles)) return false; // Nothing was fired, so nothing strikes the climate.
    } else {
        Warn("[SIM] ApplyNuclearWar: NuclearWarController is null. Only climate effect will be applied.");
    }

    const float perMissile = std::max(0.01f, nuclearWarYieldPerMissileMt);
    // With the defaults 3000 missiles of 5 Mt reach the cap of 15000 Mt. Capping the total here
    // also limits the CO2, which `AddNuclearEvent` takes from the yield it is given.
    const float cap = std::max(1.0f, config->nuclearMaxYield_Mt);
    float total = perMissile * static_cast<float>(missiles);
    if (total > cap) {
        Trace(Format("[SIM] ApplyNuclearWar: totalYieldMt={0:0} Mt ", total) +
              Format("> nuclearMaxYield_Mt={0:0} Mt, clamp", cap) + " (the total is capped).");
        total = cap;
    }
    ApplyNuclearStrike(total);
    Trace(Format("[SIM] Nuclear WAR applied: missiles={0}, ", missiles) +
          Format("perMissile={0:0.##} Mt, totalYield={1:0} Mt", perMissile, total));
    return true;
}

void SimulationManager::ApplyWaterInventory(int waterCount) {
    if (!config) return;
    // A count of 0 or less still brings one unit.
    const int units = Clamp(waterCount, 1, 40);
    // The lock must be lifted before the recompute, which would otherwise skip the added water. If
    // the sea still lies at or below the lock level, for instance on a boiling planet, the
    // recompute locks it again and drops the water.
    config->permanentlyDry = false;
    config->waterInventoryFactor += static_cast<float>(units);
    Trace(Format("[SIM] Water inventory added: +{0} units", units) + " ->" +
          Format(" total={1:0.0}, ", units, config->waterInventoryFactor) +
          Format("extraSeaLevel?{0:0.0} m", config->waterInventoryFactor * config->waterInventoryPerUnit_m));
    // Done before the adapters are called, so that the model's sea level already counts the new
    // water.
    config->ComputeDerived();

    for (PlanetWaterLevelAdapter* adapter : waterAdapters) {
        if (!adapter) continue;
        adapter->allowHighWaterLevelExperiment = true;
        adapter->ApplySeaLevelFromConfigImmediate(units);
    }
    Broadcast();
    for (Node* button : MenuBtn) SetActive(button, true);
}

void SimulationManager::RaiseSurfaceTemperature(float surfaceTempK) {
    if (!config) return;
    // From 288 K a call with 1288 K raises the surface by 1000 K and the sea by 800 K, within its
    // limits.
    const float rise = std::min(surfaceTempK, config->maxSurfaceTemp_K) - config->surfaceTemp_K;
    // Written as a negation so that NaN is turned away too.
    if (!(rise > 0)) return;
    // The relaxation notices this direct write at its next step and continues from the new
    // temperature.
    config->surfaceTemp_K += rise;
    config->seaTemp_K =
        Clamp(config->seaTemp_K + GameConfig::seaShareOfWarming * rise, config->minSeaTemp_K, config->maxSeaTemp_K);
    config->ComputeDerived();
    Broadcast();
}

void SimulationManager::LoadScene() {
    // An unset `resetMars` is tested first, because calling an empty `std::function` throws.
    if (!resetMars || !resetMars()) World::LoadScene("MainScene");
}

} // namespace pelmora
