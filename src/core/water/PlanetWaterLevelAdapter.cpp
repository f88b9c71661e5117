/*
 * Drives the planet's water level from the temperature and simulated time. In the ordinary case a
 * signed fill moves by melting or evaporation and is converted to a level, with water from meteors
 * on top. Hard boiling, molten rock and the locked dry state bypass the fill and work on the
 * planet's current level. The order in Update decides which of them acts, and all of them end in
 * Write, which also records what the next small change is compared with.
 */
#include "core/water/PlanetWaterLevelAdapter.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"

namespace pelmora {
namespace {

constexpr float levelPerWaterUnit = 0.001f;
constexpr float evaporationRampC = 50; ///< From its start to its full rate.

} // namespace

void PlanetWaterLevelAdapter::Awake() {
    FindReferences();
    LOG_INFO("{}", Format("[WaterAdapter] OnValidate on {0}, waterLevelBase={1}", node().name, waterLevelBase));
    // Must be set before the first level is applied, because the dry lock tests it.
    lastTempC = TemperatureC();
    if (!planet) return;
    // Only once: later the level also holds added water, which would be counted twice.
    InitFillFromCurrentWaterLevel();
    ApplyWaterLevelFromFill(true);
}

void PlanetWaterLevelAdapter::OnEnable() {
    FindReferences();
}

void PlanetWaterLevelAdapter::FindReferences() {
    if (!planet) planet = node().Get<QorPlanet>();
    if (!config) config = World::Find<GameConfig>();
    if (!simTime) simTime = SimTimeController::Find();
    if (!earthOcean) earthOcean = World::FindNode("Earth_Ocean");
    _superHotTerrainLayer = superHotTerrainLayerName.empty() ? -1 : Layers::Named(superHotTerrainLayerName);
}

float PlanetWaterLevelAdapter::TemperatureC() const {
    return config ? ToCelsius(config->surfaceTemp_K) : 15;
}

void PlanetWaterLevelAdapter::InitFillFromCurrentWaterLevel() {
    const float level = planet->waterLevel;
    // The two halves have different scales: 0.56675 is halfway from today's sea to full melt and
    // gives 0.5, while 0.27925 is half of today's sea and gives -0.5. ApplyWaterLevelFromFill
    // converts back the same way.
    waterFill01 = level >= waterLevelBase ? InverseLerp(waterLevelBase, waterLevelMax, level)
                                          : InverseLerp(0, waterLevelBase, level) - 1;
}

void PlanetWaterLevelAdapter::Update() {
    // Without a clock, ten real seconds count as one year.
    const double years = simTime ? simTime->DeltaSimDays() / daysPerYear : Time::delta * 0.1;
    if (!planet || std::abs(years) < 1e-9) return;
    lastTempC = TemperatureC();

    if (enableHardBoil && lastTempC >= hardBoilStartC) {
        ApplyHardBoil();
        // While water remains, boiling is all that happens. Once it is gone, the step goes on, so
        // that molten rock can rise in its place.
        if (planet->waterLevel > 0) return;
    }
    if (enableSuperHotOverride && node().layer == _superHotTerrainLayer && lastTempC >= superHotStartC) {
        ApplySuperHotOverride();
    } else if (IsLockedDry()) {
        // A step of 0.1 year drains a tenth of what is left. The limit of 1 keeps a step of
        // several years from taking the level below 0.
        const float drained = planet->waterLevel * (1 - static_cast<float>(std::min(std::abs(years), 1.0)));
        Write(drained < dryWaterLevelThreshold ? 0 : drained);
    } else {
        MoveFill(years);
        ApplyWaterLevelFromFill(false);
    }
}

void PlanetWaterLevelAdapter::MoveFill(double years) {
    double perYear = 0;
    // With the defaults, 125 °C is half the full rate, 0.5 / 5 = 0.1 a year, so today's sea lasts
    // ten years. Melting at 29 °C adds 0.5 / 20 = 0.025 a year. At `meltStartC` and below nothing
    // moves, so cooling does not freeze the sea again.
    if (lastTempC >= evapStartC)
        perYear = -Clamp01((lastTempC - evapStartC) / evaporationRampC) / std::max(1e-4, evapTimeYears);
    else if (!climateDryLocked && lastTempC > meltStartC)
        perYear = InverseLerp(meltStartC, meltFullC, lastTempC) / std::max(1e-4, meltTimeYears);
    waterFill01 = Clamp(waterFill01 + static_cast<float>(years * perYear), -1, 1);
}

void PlanetWaterLevelAdapter::ApplyWaterLevelFromFill(bool force) {
    float own =
        waterFill01 >= 0 ? Lerp(waterLevelBase, waterLevelMax, waterFill01) : waterLevelBase * (waterFill01 + 1);
    // The fill is limited before the meteors' water is added, so that water can lift the level
    // above `waterLevelMax`.
    if (!allowHighWaterLevelExperiment) own = Clamp(own, 0, waterLevelMax);
    const float level = Capped(own + externalWaterWL);

    // A low level alone does not lock the planet dry; it must also be about hot enough to
    // evaporate.
    if (level < dryWaterLevelThreshold && !allowHighWaterLevelExperiment && lastTempC >= evapStartC - 0.01f)
        climateDryLocked = true;
    const bool isDue = Time::realNow - lastApplyTime >= minApplyIntervalSeconds;
    // Small changes are held back until the interval has passed. The fill has moved already, so
    // nothing is lost by waiting.
    if (force || isDue || std::abs(level - lastAppliedWL) >= minDeltaWL) Write(level);
}

void PlanetWaterLevelAdapter::ApplyHardBoil() {
    const float boiled = SmoothStep(InverseLerp(hardBoilStartC, hardBoilFullC, lastTempC));
    // This works on the current level, so it compounds with every update: at 1050 °C half the
    // water goes each time.
    const float level = Capped(planet->waterLevel * (1 - boiled));
    const bool isDry = level < dryWaterLevelThreshold;
    climateDryLocked |= isDry;
    Write(isDry ? 0 : level);
}

void PlanetWaterLevelAdapter::ApplySuperHotOverride() {
    const float molten = SmoothStep(InverseLerp(superHotStartC, superHotFullC, lastTempC));
    // `molten` acts twice, on the target and on the approach to it. With the defaults, from a
    // level of 0 at 2150 °C it is 0.5, the target is 1 and the result is 0.5.
    Write(Capped(Lerp(planet->waterLevel, Lerp(superHotWaterLevel, 1, molten), molten)));
}

void PlanetWaterLevelAdapter::ApplyWaterFromMeteor(int waterCount, bool allowFromDry) {
    if (!planet || (planet->waterLevel <= 0 && !allowFromDry && IsLockedDry())) return;
    // The count is held to 1..40, so one call brings 0.001 to 0.04, and a count of 0 still adds
    // one unit.
    externalWaterWL += static_cast<float>(Clamp(waterCount, 1, 40)) * levelPerWaterUnit;
    // With the defaults, added water stops at 1.2 - 0.575 = 0.625, so a full fill plus all of it
    // just reaches the ceiling.
    if (!allowHighWaterLevelExperiment)
        externalWaterWL = Clamp(externalWaterWL, 0, waterLevelMaxFromMeteor - waterLevelMax);
    ApplyWaterLevelFromFill(true);
}

float PlanetWaterLevelAdapter::Capped(float level) const {
    return allowHighWaterLevelExperiment ? level : Clamp(level, 0, waterLevelMaxFromMeteor);
}

void PlanetWaterLevelAdapter::Write(float level) {
    const bool oceanAgrees = !earthOcean || earthOcean->IsActive() == (level > 0);
    // An inactive ocean node forces 0 on the planet, while `lastAppliedWL` below still records the
    // level that was asked for.
    planet->SetWaterLevel(oceanAgrees ? level : 0);
    lastAppliedWL = level;
    lastApplyTime = Time::realNow;
}

} // namespace pelmora
