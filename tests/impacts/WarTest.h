#pragma once

#include "core/cities/GeoImpactCalculator.h"
#include "core/environment/SimulationManager.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/physics/Collider.h"
#include "impacts/war/NuclearWarController.h"
#include "impacts/war/NuclearWarResultPanel.h"
#include "shell/menu/ReportWindow.h"
#include "shell/menu/SimpleToggleView.h"
#include "support/WorldTest.h"
#include "wallet/store/DataController.h"

namespace pelmora {

/// A turned Earth of radius 1000 with a war frame, two nuclear states that strike only their capitals, a neighbour of
/// each, and a report window that shows another page.
class WarTest : public WorldTest {
protected:
    WarTest();

    /// Two states of these stocks, which never intercept.
    static Countries TwoStates(int usaStock, int rusStock);
    /// In place of the nuclear states, and in the country list.
    void UseStates(Countries states);
    void RunUntilReported();
    std::int64_t WarPopulation(std::string_view code) const;
    /// Of the missiles in the air or the rings on the ground, in the war frame.
    std::vector<Vector3> LocalPositions(std::string_view name) const;

    Ref<Node> earth, frame, shop, otherPage, warPage, window;
    Ref<PlanetSpinBySimDay> spin;
    Ref<Collider> pickCollider;
    Ref<DataController> wallet;
    Ref<GameConfig> config;
    Ref<SimulationManager> driver;
    Ref<PopulationSimulatorConfigDriven> population;
    Ref<NuclearWarResultPanel> panel;
    Ref<NuclearWarController> war;
};

} // namespace pelmora
