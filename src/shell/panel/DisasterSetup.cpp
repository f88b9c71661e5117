/*
 * Connects five set-up controls to their launchers and to the simulation. `Start` binds one
 * handler to each control, and a handler passes the chosen value on when it is called. The nuclear
 * and water handlers change the simulation directly when no launcher is connected, and the nuclear
 * war goes there in any case. The meteor and earthquake handlers also set the scale of the water
 * wave, which they take from the earthquake's slider.
 */
#include "shell/panel/DisasterSetup.h"

#include "core/environment/SimulationManager.h"
#include "core/water/PlanetWaterWave.h"
#include "engine/scene/Log.h"

namespace pelmora {

void DisasterSetup::Start(SimulationManager* driver) {
    sim = driver;
    if (!planetWaterWave) planetWaterWave = PlanetWaterWave::Instance;
    if (nuclearWar.slider) nuclearWar.slider->wholeNumbers = true;
    meteor.Bind(*this, [this] { OnMeteorSizeDone(); });
    earthquake.Bind(*this, [this] {
        LOG_INFO("[EQ_UI] EarthquakeDoneButton CLICKED");
        OnEarthquakeDone();
    });
    nuclear.Bind(*this, [this] { OnNuclearDone(); });
    nuclearWar.Bind(*this, [this] { OnNuclearWarExecute(); });
    waterPlanet.Bind(*this, [this] { OnWaterPlanetDone(); });
}

float DisasterSetup::MapMeteorRadiusToEarthquake(float radiusKm) const {
    // The mapping is linear from one range to the other. With the default ranges a radius of
    // 250.05 km, the middle, gives a magnitude of 7.55.
    return Lerp(earthquake.range.min, earthquake.range.max, InverseLerp(meteor.range.min, meteor.range.max, radiusKm));
}

void DisasterSetup::OnMeteorSizeDone() {
    if (meteorSpawn) meteorSpawn(meteor.value);
    if (earthquake.slider) {
        // The magnitude has to be on the slider before the next step, which reads it back from
        // there. A meteor therefore replaces the magnitude that was set for an earthquake.
        earthquake.Set(MapMeteorRadiusToEarthquake(meteor.value), true);
        LOG_INFO("[UI] Meteor R={:.1f} km gives a quake of M={:.1f}", meteor.value, earthquake.value);
        ApplyEarthquakeMagnitudeAndWave();
    } else {
        Log::Warning("[UI] OnMeteorSizeDone: earthquakeSlider is null, so the wave keeps its scale.");
    }
    LOG_INFO("[UI] Meteor radius confirmed: {:.1f} km", meteor.value);
}

void DisasterSetup::OnEarthquakeDone() {
    LOG_INFO("[EQ_UI] EarthquakeDoneButton CLICKED");
    // This comes before the launcher, which takes no argument. The wave is scaled even when no
    // launcher is connected.
    ApplyEarthquakeMagnitudeAndWave();
    if (!earthquakeSpawner) return Log::Warning("[UIBinder] EarthquakeSpawnController reference is null.");
    earthquakeSpawner();
}

void DisasterSetup::ApplyEarthquakeMagnitudeAndWave() {
    if (!earthquake.slider) return Log::Warning("[EQ_UI] ApplyEarthquakeMagnitudeAndWave: earthquakeSlider is NULL");
    earthquake.Set(earthquake.slider->Value(), false);
    LOG_INFO("[EQ_UI] ApplyEarthquakeMagnitudeAndWave: magnitude={:.1f}", earthquake.value);
    if (!planetWaterWave) {
        // The wave may not have existed yet in `Start`, so it is looked up again while it is
        // unset.
        planetWaterWave = PlanetWaterWave::Instance;
        LOG_INFO("[EQ_UI] ApplyEarthquakeMagnitudeAndWave: planetWaterWave {}", planetWaterWave ? "FOUND" : "NULL");
    }
    if (!planetWaterWave) return;
    // With the default factor a magnitude of 7.5 gives a scale of 0.075.
    planetWaterWave->waveScale = earthquake.value * tsunamiScalePerMagnitude;
    LOG_INFO("[EQ_UI] ApplyEarthquakeMagnitudeAndWave: waveScale={}", planetWaterWave->waveScale);
}

void DisasterSetup::OnNuclearDone() {
    // A real warhead strikes the climate when it lands, after it has been aimed and paid for.
    if (nukeSpawn) return nukeSpawn(nuclear.value);
    // Reached only without a launcher, so the strike is not applied both here and on landing.
    if (!sim) return;
    sim->ApplyNuclearStrike(nuclear.value);
    LOG_INFO("[UI] Nuclear strike applied: total={}", nuclear.Rounded());
}

void DisasterSetup::OnNuclearWarExecute() {
    const int missiles = nuclearWar.Rounded();
    if (missiles <= 0) return Log::Warning("[UI] OnNuclearWarExecute: missile count <= 0");
    if (!sim) return Log::Warning("[UI] OnNuclearWarExecute: SimulationManager is null.");
    // The simulation can turn the war down, and then nothing is logged.
    if (sim->ApplyNuclearWar(missiles)) LOG_INFO("[UI] Nuclear WAR executed: missiles={}", missiles);
}

void DisasterSetup::OnWaterPlanetDone() {
    const int count = waterPlanet.Rounded();
    if (waterPlanetSpawn) {
        LOG_INFO("[UI] Water planet DONE clicked. count={}", count);
        waterPlanetSpawn(count);
    } else if (sim) {
        sim->ApplyWaterInventory(count);
        LOG_INFO("[UI] Water planet factor applied directly (no spawn): count={}", count);
    } else {
        Log::Warning("[UI] OnWaterPlanetDone: waterPlanetSpawn, sim: neither is set.");
    }
}

} // namespace pelmora
