/*
 * Carries out what follows when something strikes the Earth: sound, dust, crater, heat,
 * casualties, report page and nuclear cloud. Impacts go through a queue that a routine works off a
 * few per frame, so that a shower of them is spread over time. Process takes each one through its
 * effects in a fixed order, while the crater follows in a routine of its own. Nuclear strikes skip
 * the queue: NukeCompleted does the counting and SpawnNuclearCloud the picture. ClearAllImpacts
 * puts an end to whatever is pending or showing.
 */
#include "impacts/pipeline/ImpactFXSpawner.h"

#include "core/cities/GeoImpactCalculator.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "impacts/launch/MeteorSpawnController.h"
#include "impacts/nuclear/NuclearCloudSystem.h"
#include "impacts/pipeline/EarthImpactPresentation.h"
#include "impacts/terrain/ImpactDeformer.h"
#include "shell/audio/AudioManager.h"
#include "shell/menu/ReportWindow.h"
#include "shell/menu/SimpleToggleView.h"

namespace pelmora {
namespace {

constexpr float deepImpactKm = 200;
constexpr float spinRestoreSeconds = 0.8f;

/// In planet radii.
float CraterStrength(float sizeKm) {
    // Negative, and deeper with size up to 64 km: 32 km gives -0.03, and 64 km or more gives
    // -0.05.
    return -0.01f - 0.04f * Clamp01(sizeKm / 64);
}

} // namespace

void ImpactFXSpawner::Awake() {
    // A simulation that is already assigned is kept. It may still be null afterwards, so its uses
    // check for it.
    if (!sim) sim = World::Find<SimulationManager>();
}

void ImpactFXSpawner::SpawnImpact(Vector3 worldHit, float meteorSizeKm, std::string sourceTag) {
    queue.push_back({worldHit, meteorSizeKm, std::move(sourceTag)});
    // One routine at a time works the queue; a running one picks up the new impact by itself.
    if (!isProcessingQueue) StartRoutine(WorkQueue());
}

Routine ImpactFXSpawner::WorkQueue() {
    isProcessingQueue = true;
    while (!queue.empty()) {
        // The clamp keeps a setting of 0 from leaving the queue full for ever, and a large one
        // from crowding a frame.
        for (int taken = 0; !queue.empty() && taken < Clamp(impactsPerFrame, 1, 4); ++taken) {
            const PendingImpact impact = std::move(queue.front());
            // Taken out before it is processed, so an impact that fails is not tried again.
            queue.pop_front();
            Guarded([&] { Process(impact); }); // A failure must not leave the queue stuck.
        }
        // The wait comes even after the last impact, so those that arrive in the meantime join
        // this loop and the limit per frame holds.
        co_await Wait::NextFrame();
    }
    isProcessingQueue = false;
}

void ImpactFXSpawner::Process(const PendingImpact& impact) {
    const float sizeKm = impact.meteorSizeKm;
    PlaySound(sizeKm >= deepImpactKm ? &AudioManager::PlayDeepImpactSfx : &AudioManager::PlayMeteorImpactSfx);
    // Without a planet an impact is only heard.
    if (!planet) return;

    const Vector3 outward = (impact.worldHit - planet->Position()).Normalized();
    // Kept in the planet's space, because the planet may turn before the crater is dug.
    const Vector3 localDirection = planet->DirectionToLocal(outward);
    const bool ocean = Presentation().IsOcean(outward);
    Presentation().Impact(outward, sizeKm, ocean);
    OnImpact(outward, sizeKm, ocean);
    StartRoutine(DigCrater(localDirection, sizeKm));
    if (sim) sim->ApplyMeteorImpactHeat(sizeKm, ocean);

    ApplyPlanetSpinLater();
    Announce(impact.sourceTag);
    // The Moon's first piece kills everyone. The others leave no one to count, and each count goes over every city.
    const bool counted = impact.sourceTag != "Moon" || !population->IsExtinct();
    // The decision to count has to be made before this line, or the Moon's first piece would find
    // everyone dead already and go uncounted.
    if (EndsAllLife(impact)) population->KillAllPopulation();
    if (counted) {
        const LatLon place = ToLatLon(localDirection);
        spawnController->OnMeteorImpact(place.latitude, place.longitude, sizeKm);
    }
    population->ApplyAsteroidDisaster(spawnController->death, spawnController->injury);
    if (impact.sourceTag == "Moon") OnMoonImpact(outward);
}

bool ImpactFXSpawner::EndsAllLife(const PendingImpact& impact) const {
    // The Moon's pieces end all life at any size; other bodies do so when their fatal radius
    // reaches the far side.
    return impact.sourceTag == "Moon" ||
           ReachesTheFarSide(spawnController->impactCalc->ComputeMeteorParams(impact.meteorSizeKm).fatalRadiusKm);
}

void ImpactFXSpawner::FloodLava(Vector3 worldDirection, float share) {
    if (!planet) return;
    const Vector2 uv = PolarUv(planet->DirectionToLocal(worldDirection));
    for (LavaMaskPainter* painter : lavaPainters)
        if (painter) painter->Flood(uv, LavaReachForShare(share));
}

Routine ImpactFXSpawner::DigCrater(Vector3 localDirection, float sizeKm) {
    if (deformDelay > 0) co_await Wait::Seconds(deformDelay);
    // Turned back into a world direction only now, after the delay, so the crater lands on the
    // ground that was hit.
    if (impactDeformer)
        impactDeformer->QueueMeteorCrater(planet->DirectionToWorld(localDirection), sizeKm, CraterStrength(sizeKm));
}

void ImpactFXSpawner::NukeCompleted(std::string_view sourceTag, float yield, Vector3 groundPoint) {
    if (sim) sim->ApplyNuclearStrike(yield);
    Announce(sourceTag);
    // Without a planet the point is taken as it stands.
    const LatLon place = ToLatLon(planet ? planet->PointToLocal(groundPoint) : groundPoint);
    spawnController->OnNukeImpact(place.latitude, place.longitude, yield);
    // The tolls are read from the controller only after it has been told of the strike.
    population->ApplyNukeDisaster(spawnController->death, spawnController->injury);
}

void ImpactFXSpawner::SpawnNuclearCloud(Vector3 groundPoint, float yieldMt, bool snapToSurface,
                                        float leastScreenShare) {
    // The cloud's planet is the one on the deformer's node, so without a deformer there is no
    // cloud.
    QorPlanet* terrain = impactDeformer ? impactDeformer->node().Get<QorPlanet>() : nullptr;
    if (!terrain) return;
    if (snapToSurface) groundPoint = NuclearCloudSystem::SurfacePoint(*terrain, groundPoint);
    const bool ocean = Presentation().IsOcean(groundPoint - terrain->node().Position());
    // The configured radius wins; the reference radius stands in when there is no simulation or no
    // configuration.
    const double radiusKm = sim && sim->config ? sim->config->radius_km : GameConfig::EarthRadiusKmRef;
    node().GetOrAdd<NuclearCloudSystem>().Spawn(terrain, groundPoint, yieldMt, static_cast<float>(radiusKm), ocean,
                                                leastScreenShare);
}

void ImpactFXSpawner::Announce(std::string_view sourceTag) {
    for (Node* button : MenuBtn) SetActive(button, true);
    // A tag other than these three leaves the page null.
    Node* page = sourceTag == "Moon"       ? moonAttackPanel.Get()
                 : sourceTag == "Asteroid" ? meteorPanel.Get()
                 : sourceTag == "Nuclear"  ? nukePanel.Get()
                                           : nullptr;
    // The pages of other bodies are about to be rewritten, so none is left up in this one's place.
    if (const ReportWindow* window = ReportWindow::Instance; window && window->viewport && !page)
        for (Node* other : window->viewport->Children()) other->SetActive(false);
    ReportWindow::Publish(page);
}

EarthImpactPresentation& ImpactFXSpawner::Presentation() {
    // Created at first use, and the deformer and the dust template are read only then. Both must
    // be set before the first impact or cloud; a later change has no effect here.
    if (!presentation) {
        presentation = node().Add<EarthImpactPresentation>();
        presentation->Initialize(impactDeformer, dustBurst);
    }
    return *presentation;
}

void ImpactFXSpawner::ApplyPlanetSpinLater() {
    After(spinRestoreSeconds, RestoreSpin);
}

void ImpactFXSpawner::RegisterImpact(Node* effect, std::string_view sourceTag) {
    if (!effect) return;
    // Drops entries that have become null, so the list does not keep growing.
    std::erase(spawnedImpacts, nullptr);
    spawnedImpacts.emplace_back(effect);
    // Only the Moon's effects are given a time limit here. Others stay listed until
    // ClearAllImpacts.
    if (autoDestroyImpacts && impactLifetime > 0 && sourceTag == "Moon") effect->Destroy(impactLifetime);
}

void ImpactFXSpawner::ScaleChildren(Node& root, float factor) {
    for (Node* child : root.Children()) {
        child->SetLocalScale(child->LocalScale() * factor);
        ScaleChildren(*child, factor);
    }
}

void ImpactFXSpawner::ClearAllImpacts() {
    // The list is emptied before the effects are destroyed, so it never holds one that is on its
    // way out.
    for (Node* effect : std::exchange(spawnedImpacts, {})) pelmora::Destroy(effect);
    StopAllRoutines();
    queue.clear();
    // The stopped routine never reaches its own reset of this flag. Left true, it would keep
    // SpawnImpact from ever starting another.
    isProcessingQueue = false;
    if (presentation) presentation->Clear();
    // Looks the cloud system up without adding one, since a system that was never needed has
    // nothing to clear.
    if (auto* clouds = node().Get<NuclearCloudSystem>()) clouds->Clear();
    for (LavaMaskPainter* painter : lavaPainters)
        if (painter) painter->ClearMask();
}

} // namespace pelmora
