/*
 * Sets a falling body of water going and, when it strikes, hands its count to the simulation and
 * sets the Earth's spin again. `Init` finds the scene objects that `OnImpact` uses, so it has to
 * run before the strike.
 */
#include "celestial/waterplanet/WaterPlanetBody.h"

#include "core/environment/SimulationManager.h"
#include "core/water/PlanetWaterLevelAdapter.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "shell/menu/SimpleToggleView.h"

namespace pelmora {

void WaterPlanetBody::Init(Node* planet, Vector3 initialVelocity, float planetRadiusUnits) {
    Launch(planet, initialVelocity, planetRadiusUnits);
    planetSpin = World::Find<PlanetSpinBySimDay>();
    spinToggle = World::Find<SimpleToggleView>();
    // Keeps a simulation that was set beforehand, while the two spin lookups above replace
    // whatever was there.
    if (!sim) sim = World::Find<SimulationManager>();
    LOG_INFO("{}",
             Format("[WaterPlanetBody] Init: planet={0}, R={1:0.0}, v={2:0.0}, count={3}",
                    planet ? planet->name : "null", planetRadiusUnits, initialVelocity.Length(), waterPlanetCount));
}

// The parts do not depend on each other: without a simulation no water is added, but the spin is
// still set. A count below 1 lands as 1.
void WaterPlanetBody::OnImpact() {
    const int count = std::max(1, waterPlanetCount);
    LOG_INFO("[WaterPlanetBody] HIT EarthTrigger. count={0}", count);
    if (sim) {
        sim->ApplyWaterInventory(count);
        LOG_INFO("[WaterPlanetBody] ApplyWaterInventory({0}) via SimulationManager", count);
    } else {
        Log::Warning("[WaterPlanetBody] sim(SimulationManager)가 없어 물을 더할 수 없습니다.");
    }
    // The switch knows the rate that the player chose; without one the Earth turns at the body's own.
    if (planetSpin && (!spinToggle || spinToggle->IsOn()))
        planetSpin->degreesPerSimDay = spinToggle ? spinToggle->ChosenRate() : onRotationDegPerDay;

    std::string names;
    for (const PlanetWaterLevelAdapter* adapter : waterAdapters)
        if (adapter) names += (names.empty() ? "" : ", ") + adapter->node().name;
    if (!names.empty()) LOG_INFO("[WaterPlanetBody] Water adapters: {0}", names);
}

} // namespace pelmora
