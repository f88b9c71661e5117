#include "MainSceneTest.h"
#include "core/environment/SimulationManager.h"
#include "engine/space/AtmosphereShell.h"

namespace pelmora {
namespace {

// The atmosphere driver bounds its pressure; the Earth's sky is handed the model's own, so that a hundred times
// today's air and CO2 look unlike twice as much.
TEST_F(MainSceneTest, TheEarthsSkyTakesTheModelsPressureAndCO2BeyondTheDriversBounds) {
    auto& shell = *Ref(World::FindNode("Earth"))->At("Atmosphere").Get<AtmosphereShell>();
    auto& driver = Built<SimulationManager>();
    driver.SetPressureFactor(100);
    driver.SetCO2Factor(100);
    RunFrames(2);
    EXPECT_GT(shell.pressure, 90);
    EXPECT_GT(shell.carbon, 90);
}

} // namespace
} // namespace pelmora
