/*
 * Chooses the planet's mesh by quality level and remembers the choice. `Start` takes the level
 * from the preferences, the component's own setting or the hardware, and `SetQuality` takes it
 * from a caller; both go through `ApplyQuality`, save where needed and then raise
 * `QualityChanged`. `currentQuality` is updated even when no mesh can be applied.
 */
#include "shell/quality/PlanetQualityChanger.h"

#include "engine/scene/Log.h"
#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"

namespace pelmora {
namespace {

// The numbers are stored in the preferences and index the mesh sources in `ApplyQuality`, so their
// order has to stay.
enum Level { Low, Medium, High, Ultra };

} // namespace

void PlanetQualityChanger::Awake() {
    if (!planet) planet = node().Get<QorPlanet>();
}

void PlanetQualityChanger::Start() {
    const bool hasLegacy = Preferences::Has(LEGACY_UI_PREF_KEY_QUALITY);
    if (loadFromPrefsOnStart && Preferences::Has(PREF_KEY_QUALITY)) {
        ApplyQuality(Preferences::GetInt(PREF_KEY_QUALITY, currentQuality));
    } else if (loadFromPrefsOnStart && hasLegacy) {
        ApplyQuality(Preferences::GetInt(LEGACY_UI_PREF_KEY_QUALITY, currentQuality));
        // Copies the older key's level to the present key, which is looked at first from then on.
        SaveQuality();
    } else if (hasLegacy || !autoDetectOnFirstRun) {
        ApplyQuality(currentQuality);
    } else {
        ApplyQuality(AutoDetectQualityFromHardware());
        SaveQuality();
    }
    QualityChanged(currentQuality);
}

void PlanetQualityChanger::SetQuality(int level) {
    ApplyQuality(level);
    SaveQuality();
    QualityChanged(currentQuality);
}

int PlanetQualityChanger::AutoDetectQualityFromHardware() {
    const Device& device = Device::Get();
    const int memory = device.graphicsMemoryMb;
    const bool modernShaders = device.shaderLevel >= 45;
    // A desktop with 8000 MB and 8 processors gets Ultra at shader level 45 and High below it. A
    // mobile device with 6000 MB gets High at 45, otherwise Medium.
    if (!device.isMobile && memory >= 8000 && device.processorCount >= 8) return modernShaders ? Ultra : High;
    if (memory >= 6000 && (device.isMobile ? modernShaders : device.processorCount >= 4)) return High;
    return memory >= 3000 ? Medium : Low;
}

void PlanetQualityChanger::ApplyQuality(int level) {
    // A stored level outside the range is brought to the nearest end: 7 becomes Ultra.
    currentQuality = Clamp(level, Low, Ultra);
    if (!planet) return Log::Error("[PlanetQualityChanger] There is no planet to change.");
    const std::array sources{&lowMesh, &mediumMesh, &highMesh, &ultraMesh};
    const MeshSource& source = *sources.at(static_cast<std::size_t>(currentQuality));
    const MeshPtr mesh = source ? source() : nullptr;
    if (!mesh) return Log::Warning("[PlanetQualityChanger] There is no mesh for level {}.", currentQuality);
    // All three must match: a different planet, or a mesh replaced from elsewhere, has to be set
    // again. Otherwise the costly rebuild is skipped.
    if (appliedPlanet == planet && appliedMesh == mesh && planet->mesh == mesh) return;

    planet->SetMesh(mesh);
    // A hidden planet rebuilds when it returns: until then nothing listens that could put its craters back.
    if (planet->node().IsActiveInHierarchy()) planet->Rebuild();
    appliedPlanet = planet;
    appliedMesh = mesh;
    LOG_INFO("[PlanetQualityChanger] Applied level {}.", currentQuality);
}

void PlanetQualityChanger::SaveQuality() const {
    // The fallback of -1 is no level, so a missing key is always written, even for Low.
    if (Preferences::GetInt(PREF_KEY_QUALITY, -1) == currentQuality) return;
    Preferences::SetInt(PREF_KEY_QUALITY, currentQuality);
    if (Preferences::Save()) LOG_INFO("[PlanetQualityChanger] Saved level {}.", currentQuality);
}

} // namespace pelmora
