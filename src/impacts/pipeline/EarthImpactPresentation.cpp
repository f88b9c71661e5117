/*
 * Plays an impact's dust, and at sea its wave, on the planet that carries the deformer. Initialize
 * must come first: it finds the planet and loads the materials, and without a planet the later
 * calls do nothing. Impact takes its dust bursts in turn from a ring of slots, filled as they are
 * first needed, and Update advances them in real time.
 */
#include "impacts/pipeline/EarthImpactPresentation.h"

#include "engine/render/Gpu.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "impacts/terrain/ImpactDeformer.h"

namespace pelmora {

void EarthImpactPresentation::Initialize(const ImpactDeformer* deformer, Template burst) {
    terrain = deformer ? deformer->node().Get<QorPlanet>() : nullptr;
    waterWave = terrain ? terrain->node().Get<PlanetWaterWave>() : nullptr;
    burstTemplate = std::move(burst);
    // With no template the dust material stays null, so Impact never asks for a burst that could
    // not be made.
    if (!burstTemplate) return;

    dustMaterial = Resources::Load<Material>("EarthImpactDust");
    trailMaterial = Resources::Load<Material>("EarthImpactTrail");
    if (dustMaterial && Gpu::Supports(dustMaterial->shader)) return;
    // A null material is how Impact knows that there is no dust to show.
    dustMaterial = nullptr;
    Log::Error("Earth impact dust material is missing or unsupported on this graphics API.");
}

bool EarthImpactPresentation::IsOcean(Vector3 worldNormal) const {
    // A planet with next to no water level has no ocean, whatever its surface says.
    return terrain && terrain->waterLevel > 0.001f &&
           terrain->Surface().IsWater(terrain->node().DirectionToLocal(worldNormal));
}

void EarthImpactPresentation::Impact(Vector3 worldNormal, float sizeKm, bool ocean) {
    if (!terrain) return;
    const Vector3 direction = terrain->node().DirectionToLocal(worldNormal).Normalized();
    // The wave comes before the check for dust, so it runs even when the dust cannot be drawn.
    if (ocean && waterWave) waterWave->TriggerImpactWave(direction, sizeKm);
    if (!dustMaterial) return;

    PlanetSurface surface = terrain->Surface().WithoutBulge();
    surface.clampWater = true;
    NextBurst().EarthImpact(direction, surface.RadiusAt(direction), sizeKm, ocean);
}

ImpactBurst& EarthImpactPresentation::NextBurst() {
    Ref<ImpactBurst>& burst = bursts[burstCursor];
    if (!burst) {
        Node& holder = Instantiate(burstTemplate, &terrain->node());
        holder.name = "Impact dust burst " + std::to_string(burstCursor);
        burst = holder.Get<ImpactBurst>();
        // The planet's radius is in its own units, so its world scale turns it into the world
        // units that the burst expects.
        burst->InitializeEarth(dustMaterial, trailMaterial, terrain->node().WorldScale().x * terrain->radius);
    }
    // After slot 7 comes slot 0 again, whose burst is by then the oldest.
    burstCursor = (burstCursor + 1) % VisualLimit;
    return *burst;
}

void EarthImpactPresentation::Clear() {
    for (ImpactBurst* burst : bursts)
        if (burst) burst->Clear();
    burstCursor = 0;
    if (waterWave) waterWave->TriggerWave(Vector3::forward, 0);
}

void EarthImpactPresentation::Update() {
    if (!terrain || !terrain->node().IsActiveInHierarchy()) return;
    for (ImpactBurst* burst : bursts)
        if (burst) burst->Tick(Time::realDelta);
}

void EarthImpactPresentation::OnDestroy() {
    // The bursts hang under the planet and not under this component's node, so they must be
    // destroyed here.
    for (ImpactBurst* burst : bursts)
        if (burst) burst->node().Destroy();
}

} // namespace pelmora
