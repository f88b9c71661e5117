/*
 * Copies three readings from the config to the shell each frame: pressure and CO2 as ratios to the
 * Earth's, and temperature in °C.
 */
#include "weather/drivers/AtmosphereAirBinder.h"

#include "core/environment/SimulationManager.h"

namespace pelmora {

void AtmosphereAirBinder::Update() {
    if (!env && sim) env = sim->config;
    if (!env || !shell) return;
    shell->pressure = static_cast<float>(env->atmPressure_hPa / GameConfig::earthPressure_hPa);
    shell->carbon = static_cast<float>(env->co2_ppm / GameConfig::earthCO2_ppm);
    shell->celsius = env->surfaceTemp_K - 273.15f;
}

} // namespace pelmora
