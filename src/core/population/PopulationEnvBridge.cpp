/*
 * Hands the population simulator its config on being enabled, and again whenever the simulation
 * manager reports a computed environment.
 */
#include "core/population/PopulationEnvBridge.h"

#include "engine/scene/World.h"

namespace pelmora {

void PopulationEnvBridge::OnEnable() {
    if (!sim) sim = World::Find<SimulationManager>();
    // The manager's own config comes before a search of the world, so the population reads the
    // same one the manager holds.
    if (!config && sim) config = sim->config;
    if (!config) config = World::Find<GameConfig>();
    if (!pop) pop = World::Find<PopulationSimulatorConfigDriven>();
    if (sim) sim->OnEnvironmentComputed.Add(this, [this](GameConfig&) { Connect(); });
    Connect();
}

void PopulationEnvBridge::OnDisable() {
    // The callback captures this component, so the subscription is dropped when it is disabled.
    if (sim) sim->OnEnvironmentComputed.Remove(this);
}

void PopulationEnvBridge::Connect() const {
    if (pop) pop->configProvider = config;
}

} // namespace pelmora
