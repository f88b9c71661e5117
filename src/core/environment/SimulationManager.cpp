#include "core/environment/SimulationManager.h"

#include "core/water/PlanetWaterLevelAdapter.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"

namespace pelmora {
namespace {

constexpr float giantImpactKm = 300;
constexpr int maxMissiles = 100'000;

float MeteorHeat(float radiusKm, bool isOceanHit) {
    if (radiusKm >= giantImpactKm) return Lerp(300, 800, InverseLerp(giantImpactKm, 500, radiusKm));
    const float size = Clamp01(std::max(radiusKm, 0.1f) / 50);
    const float volume = size * size * size;
    return isOceanHit ? 3 + 57 * volume : 5 + 95 * volume;
}

template <class Interface>
Component* FindImplementer() {
    return dynamic_cast<Component*>(World::Find<Interface>());
}

} // namespace

template <class... Values>
void SimulationManager::Trace(std::string_view pattern, const Values&... values) const {
    if (logDebug) LOG_INFO("[SIM] {}", Format(pattern, values...));
}

void SimulationManager::Warn(std::string_view text) const {
    if (logDebug) Log::Warning("[SIM] {}", text);
}

bool SimulationManager::HasConfig(std::string_view caller) const {
    if (!config) Log::Warning("[SIM] No GameConfig assigned ({}).", caller);
    return config;
}

void SimulationManager::Awake() {
    if (!config) config = World::Find<GameConfig>();
    if (config && config->massFactor <= 0) config->massFactor = defaultMassFactor;
    if (config && config->radiusFactor <= 0) config->radiusFactor = defaultRadiusFactor;
    if (!impactFX) impactFX = FindImplementer<IImpactClearer>();
    if (waterAdapters.empty())
        std::ranges::copy(World::FindAll<PlanetWaterLevelAdapter>(), std::back_inserter(waterAdapters));
    if (!simTime) simTime = SimTimeController::Find();
    if (!nuclearWarController) nuclearWarController = FindImplementer<INuclearWar>();
    if (!nuclearWarController) Warn("NuclearWarController not found in scene.");
}

void SimulationManager::Start() {
    if (recomputeOnStart && config) RecomputeAndBroadcast();
}

void SimulationManager::Update() {
    if (!config || !simTime) return;
    const double days = simTime->DeltaSimDays();
    if (std::abs(days) < 1e-9) return;
    config->StepDisasterWithSimTime(days);
    config->ComputeDerived();
    config->StepClimateWithSimTime(days);
    Broadcast();
}

void SimulationManager::RecomputeAndBroadcast() {
    if (!HasConfig("RecomputeAndBroadcast")) return;
    config->ComputeDerived();
    if (simTime) config->StepClimateWithSimTime(simTime->DeltaSimDays());
    Broadcast();
}

void SimulationManager::Broadcast() {
    config ? OnEnvironmentComputed(*config) : Log::Warning("[SIM] Broadcast skipped: No GameConfig.");
}

void SimulationManager::SetMassFactor(float value) {
    if (!HasConfig("SetMassFactor")) return;
    config->SetMassFactor(value);
    Trace("SetMassFactor={0:0.00}", config->massFactor);
}

void SimulationManager::SetRadiusFactor(float value) {
    if (!HasConfig("SetRadiusFactor")) return;
    config->SetRadiusFactor(value);
    Trace("SetRadiusFactor={0:0.00}", config->radiusFactor);
    auto* impacts = dynamic_cast<IImpactClearer*>(impactFX.Get());
    impacts ? impacts->ClearAllImpacts() : Warn("ImpactFXSpawner not assigned, cannot clear impacts on radius change.");
}

void SimulationManager::SetSurfaceTempScale(float value) {
    if (!HasConfig("SetSurfaceTempScale")) return;
    config->SetSurfaceTempScale(value);
    Trace("SetSurfaceTempScale={0:0.000}, Ts={1:0.0} K", config->surfaceTempScale, config->surfaceTemp_K);
}

void SimulationManager::SetSeaTempScale(float value) {
    if (!HasConfig("SetSeaTempScale")) return;
    config->SetSeaTempScale(value);
    Trace("SetSeaTempScale={0:0.000}, Tsea={1:0.0} K", config->seaTempScale, config->seaTemp_K);
}

void SimulationManager::SetPressureFactor(float value) {
    if (!HasConfig("SetPressureFactor")) return;
    config->SetPressureFactor(value);
    Trace("SetPressureFactor={0:0.000}, atm={1:0.0} hPa", config->pressureFactor, config->atmPressure_hPa);
}

void SimulationManager::SetCO2Factor(float value) {
    if (!HasConfig("SetCO2Factor")) return;
    config->SetCO2Factor(value);
    Trace("SetCO2Factor={0:0.000}, CO2={1:0.0} ppm", config->CO2Factor, config->co2_ppm);
}

void SimulationManager::ApplyMeteorImpactHeat(float meteorRadiusKm, bool isOceanHit) {
    if (!config) return;
    const float heat = MeteorHeat(meteorRadiusKm, isOceanHit);
    config->AddDisasterHeat(heat);
    Trace(meteorRadiusKm >= giantImpactKm
              ? "*** MEGA IMPACT *** R={0:0.0}km, isOcean={1}, dT_big={2:0.0}K, disasterExtraHeat_K={3:0.0}K"
              : "Meteor heat applied: R={0:0.0}km, isOcean={1}, dT={2:0.0}K, disasterExtraHeat_K={3:0.0}K",
          meteorRadiusKm, isOceanHit, heat, config->disasterExtraHeat_K);
}

void SimulationManager::ApplyEarthquake(float magnitude) {
    magnitude = Clamp(magnitude, 0, 12);
    const float heat = 30 * InverseLerp(4, 12, magnitude);
    if (!config || heat <= 0) return;
    config->AddDisasterHeat(heat);
    Trace("Earthquake applied: M={0:0.0}, dT={1:0.0}K, disasterExtraHeat_K={2:0.0}K", magnitude, heat,
          config->disasterExtraHeat_K);
}

void SimulationManager::ApplyNuclearStrike(float totalYieldMt) {
    if (!config) return;
    config->AddNuclearEvent(totalYieldMt);
    Trace("Nuclear strike applied: totalYield={0:0} Mt, disasterExtraHeat_K={1:0.0}K, hot={2:0.0}, cold={3:0.0}",
          totalYieldMt, config->disasterExtraHeat_K, config->disasterHeatHot_K, config->disasterHeatCold_K);
}

bool SimulationManager::ApplyNuclearWar(int missileCount) {
    if (!config) {
        Log::Warning("[SIM] ApplyNuclearWar: No GameConfig assigned.");
        return false;
    }
    if (missileCount <= 0) {
        Warn("ApplyNuclearWar: missileCount <= 0, skipped.");
        return false;
    }

    const int missiles = std::min(missileCount, maxMissiles);
    if (auto* war = dynamic_cast<INuclearWar*>(nuclearWarController.Get())) {
        if (!war->ExecuteWar(missiles)) return false; // Nothing was fired, so nothing strikes the climate.
    } else {
        Warn("ApplyNuclearWar: NuclearWarController is null. Only climate effect will be applied.");
    }

    const float perMissile = std::max(0.01f, nuclearWarYieldPerMissileMt);
    const float cap = std::max(1.0f, config->nuclearMaxYield_Mt);
    float total = perMissile * static_cast<float>(missiles);
    if (total > cap) {
        Trace("ApplyNuclearWar: totalYieldMt={0:0} Mt > nuclearMaxYield_Mt={1:0} Mt, clamping the total.", total, cap);
        total = cap;
    }
    ApplyNuclearStrike(total);
    Trace("Nuclear WAR applied: missiles={0}, perMissile={1:0.##} Mt, totalYield={2:0} Mt", missiles, perMissile,
          total);
    return true;
}

void SimulationManager::ApplyWaterInventory(int waterCount) {
    if (!config) return;
    const int units = Clamp(waterCount, 1, 40);
    config->permanentlyDry = false;
    config->waterInventoryFactor += static_cast<float>(units);
    Trace("Water inventory added: +{0} units -> total={1:0.0}, extraSeaLevel?{2:0.0} m", units,
          config->waterInventoryFactor, config->waterInventoryFactor * config->waterInventoryPerUnit_m);
    config->ComputeDerived();

    for (PlanetWaterLevelAdapter* adapter : waterAdapters) {
        if (!adapter) continue;
        adapter->allowHighWaterLevelExperiment = true;
        adapter->ApplySeaLevelFromConfigImmediate(units);
    }
    Broadcast();
    for (Node* button : MenuBtn) SetActive(button, true);
}

void SimulationManager::LoadScene() {
    if (!resetMars || !resetMars()) World::LoadScene("MainScene");
}

} // namespace pelmora
