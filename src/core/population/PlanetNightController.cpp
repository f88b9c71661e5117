/*
 * Switches the planet material's "_HasNight" between 1 and 0 when the reported population crosses
 * the threshold, and writes nothing while the state stays the same.
 */
#include "core/population/PlanetNightController.h"

#include "engine/scene/Log.h"
#include "engine/text/Format.h"

namespace pelmora {

void PlanetNightController::Awake() {
    if (!planet) planet = node().Get<QorPlanet>();
}

void PlanetNightController::OnPopulationChanged(double population) {
    const bool dark = population <= nightOffPopulationThreshold;
    if (!planet || !planet->material || dark == nightDisabled) return;
    // Stored before the property check, so a material without "_HasNight" is warned about once per
    // crossing and not on every report.
    nightDisabled = dark;
    if (!planet->material->Has("_HasNight")) return Log::Warning("[PlanetNight] Material has no _HasNight property");
    planet->material->Set("_HasNight", dark ? 0.0f : 1.0f);
    LOG_INFO("{}", Format("[PlanetNight] _HasNight = {0}", dark ? 0 : 1));
}

} // namespace pelmora
