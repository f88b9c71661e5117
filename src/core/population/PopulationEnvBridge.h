#pragma once

#include "core/environment/SimulationManager.h"
#include "core/population/PopulationSimulatorConfigDriven.h"

namespace pelmora {

/// Keeps the population reading the environment model. What the scene leaves unset is looked up when it is enabled.
class PopulationEnvBridge : public Component {
public:
    Ref<SimulationManager> sim;
    Ref<GameConfig> config;
    Ref<PopulationSimulatorConfigDriven> pop;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Connect() const;
};

} // namespace pelmora
