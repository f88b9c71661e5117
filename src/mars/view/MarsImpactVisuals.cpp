/*
 * Builds and animates the passing effects of an impact from particles and lines. Begin aims at a
 * place and builds the approach, SetApproach moves it, and Detonate replaces it with a blast that
 * Tick ages until Clear removes it. Aim sets the direction, surface point and tangent that the
 * other steps stand on, so it has to come before Detonate; EarthImpact calls both and has no
 * approach. One of the two initializers must have run first, as Aim already writes to the
 * materials.
 */
#include "mars/view/MarsImpactVisuals.h"

#include "engine/render/MeshRenderer.h"

namespace pelmora {
namespace {

// Outlasts the longest burst life, 10 seconds, so the grains have faded before the blast is
// removed.
constexpr float blastSeconds = 11;
constexpr float ringSeconds = 2.8f;
constexpr Color plasma{5, 2.5f, 0.8f, 0.95f};
constexpr float dustDrag = 0.3f; ///< The share of its speed that a grain of the blast loses in a second.

/// The diagonal of the box round every mesh below `holder`, in its space.
float DiagonalOf(const Node& holder) {
    std::optional<Bounds> box;
    for (const MeshRenderer* part : holder.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!part->mesh) continue;
        const Matrix4 toHolder = holder.WorldToLocal() * part->node().LocalToWorld();
        const auto [low, high] = part->mesh->bounds;
        // The bits of i choose the corner: 5 takes high x, low y and high z. All eight are needed,
        // as a turned part can reach furthest with any of them.
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner =
                toHolder.MultiplyPoint({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
            if (!box) box = {corner, corner};
            box->Enclose(corner);
        }
    }
    return box ? box->Size().Length() : 0;
}

} // namespace

float MarsImpactVisuals::SettlingPull(float speed, float drag, float seconds) {
    // With next to no drag the formula below would divide two vanishing numbers, so the plain
    // throw is used: speed 1 for 2 seconds needs a pull of 1.
    if (drag * seconds < 1e-4f) return 2 * speed / seconds;
    // Under a pull g and a drag d, the height is (v + g / d)(1 - e^(-dt)) / d - g t / d.
    const float slowed = 1 - std::exp(-drag * seconds);
    // Solved for a height of 0 at the given time. Speed 1, drag 0.3 and 7.5 seconds give slowed
    // 0.895 and a pull of 0.198, against 0.267 without drag.
    return speed * slowed / (seconds - slowed / drag);
}

float MarsImpactVisuals::BlastRadius(const MarsClimateModel::ImpactResult& result) {
    const auto size = static_cast<float>(std::max(result.Size, 0.0));
    if (!result.Meteor) return 0.024f + 0.051f * Clamp01(std::pow(size / 1000, 0.3f));
    // Both branches give 0.11 at 5 km, so the radius does not jump there; the cap of 0.5 is
    // reached at about 220 km.
    return size <= 5 ? 0.035f + 0.075f * std::sqrt(size / 5) : std::min(0.5f, 0.11f * std::pow(size / 5, 0.4f));
}

void MarsImpactVisuals::InitializeEarth(const MaterialPtr& particles, const MaterialPtr& trailSource,
                                        float planetRadius) {
    worldRadius = planetRadius;
    earthImpact = true;
    // Copies, so that the _Planet value set later does not reach the lender's own materials. This
    // path leaves assets empty, so Detonate adds no flash prefab.
    particleMaterial = particles->Copy();
    lineMaterial = (trailSource ? trailSource : particles)->Copy();
}

void MarsImpactVisuals::EarthImpact(Vector3 localDirection, float surfaceRadius, float size, bool ocean) {
    Aim(localDirection, surfaceRadius);
    oceanImpact = ocean;
    Detonate({.Meteor = true, .Size = size});
}

void MarsImpactVisuals::Initialize(std::shared_ptr<const MarsSimulationAssets> source) {
    assets = std::move(source);
    particleMaterial = Material::Transparent(assets->vfxShader, Blend::Premultiplied);
    particleMaterial->name = "Mars soft debris and ice";
    lineMaterial = (assets->trailMaterial ? assets->trailMaterial : particleMaterial)->Copy();
    lineMaterial->name = "Mars entry trail and shock front";
}

void MarsImpactVisuals::Aim(Vector3 localDirection, float surfaceRadius) {
    Clear();
    direction = localDirection.Normalized();
    surface = direction * surfaceRadius;
    tangent = Cross(direction, Vector3::up).Normalized();
    // At a pole the cross product vanishes, and the x axis serves, since it is square to the
    // direction there.
    if (tangent.SqrLength() < 0.1f) tangent = Vector3::right;
    TellShadersOfPlanet();
}

/// The dust lies in the planet's shadow at night, and thins out towards the ground instead of cutting into it.
void MarsImpactVisuals::TellShadersOfPlanet() const {
    const Vector4 planet = Vector4::From(node().Position(), surface.Length() * node().WorldScale().x);
    particleMaterial->Set("_Planet", planet);
    lineMaterial->Set("_Planet", planet);
}

void MarsImpactVisuals::Begin(Vector3 localDirection, bool meteor, double size, float surfaceRadius) {
    Aim(localDirection, surfaceRadius);
    meteorEntry = meteor;
    // 1.2 sideways for 1.8 up slants the path by about 34 degrees from the vertical.
    start = surface + direction * 1.8f + tangent * 1.2f;
    approach = node().CreateChild(meteor ? "Mars meteor entry" : "Mars nuclear delivery");
    BuildBody(size);
    trail = MakeLine("Entry plasma / exhaust", *approach, 20, meteor ? 0.006f : 0.003f);
    trail->endColor = {1, 0.15f, 0.02f, 0};
    BuildEntryGlow();
    SetApproach(0);
}

void MarsImpactVisuals::BuildBody(double size) {
    body = approach->CreateChild(meteorEntry ? "Existing asteroid prefab" : "Existing missile prefab");
    Instantiate(meteorEntry ? assets->meteorVisualPrefab : assets->missileVisualPrefab, body);
    // At their true sizes, all but the largest would be too small to see.
    const float across = meteorEntry ? std::max(0.045f, static_cast<float>(size / MarsClimateModel::RadiusKm)) : 0.025f;
    // Brings a model of whatever size to the wanted length: a diagonal of 9 and a goal of 0.045
    // give a scale of 0.005. The floor avoids dividing by zero when the prefab has no mesh.
    body->SetLocalScale(Vector3::one * (across / std::max(DiagonalOf(*body), 0.001f)));
    body->SetLocalRotation(Quaternion::LookRotation(surface - start, tangent));
}

void MarsImpactVisuals::BuildEntryGlow() {
    entryGlow = approach->CreateChild("Luminous entry head");
    auto& head = entryGlow->Add<ParticleSystem>();
    head.material = particleMaterial;
    head.useRealTime = true;
    head.particles = {{.color = {6, 2.1f, 0.4f, 0.95f}, .size = meteorEntry ? 0.028f : 0.015f, .lifetime = 10}};
}

void MarsImpactVisuals::SetApproach(float progress) {
    if (!body) return;
    progress = Clamp01(progress);
    const Vector3 position = Lerp(start, surface, progress);
    body->SetLocalPosition(position);
    entryGlow->SetLocalPosition(position);
    // Each point lies 0.9 percent of the path behind the one before, so 20 points trail over about
    // 17 percent.
    for (std::size_t i = 0; i < trail->points.size(); ++i)
        trail->points[i] = Lerp(start, surface, progress - 0.009f * static_cast<float>(i));

    // A missile burns all the way, a meteor only in the thin air.
    const float height = std::max(0.0f, position.Length() - surface.Length());
    // A meteor's brightness is 0.37 at a height of 0.006 and drops under the cut-off of 0.01 above
    // some 0.028, where trail and glow are switched off.
    const float brightness = meteorEntry ? std::exp(-height / 0.006f) : 0.4f;
    trail->startColor = plasma.WithAlpha(0.9f * brightness);
    trail->SetEnabled(brightness > 0.01f);
    entryGlow->SetActive(brightness > 0.01f);
}

void MarsImpactVisuals::Detonate(const MarsClimateModel::ImpactResult& result) {
    DropApproach();
    impactAge = 0;
    // Set before anything is spawned, since the bursts and the ring take their sizes from it.
    radius = BlastRadius(result);
    blast = node().CreateChild(result.Meteor ? "Mars impact ejecta" : "Mars nuclear flash and ejecta");
    if (assets) SpawnExisting(assets->nuclearFlashPrefab, radius * (result.Meteor ? 0.8f : 1.2f));

    constexpr Color spray{0.72f, 0.78f, 0.82f, 0.5f}, soil{0.42f, 0.33f, 0.24f, 0.55f}, rust{0.48f, 0.23f, 0.1f, 0.55f};
    Emit({"Initial thermal flash", 1, {10, 6, 2.5f, 1}, 0.9f, {0.15f, 0.3f}, 0});
    ring = MakeLine("Expanding dust and ejecta front", *blast, 65, 0.002f);
    ring->minPixelWidth = 5 + 60 * radius; // A band of dust, not a drawn circle.
    Emit({"Ballistic dust / water ejecta", 96, oceanImpact ? spray : earthImpact ? soil : rust, 0.45f, {5, 10}, 0.18f});
    if (result.VaporizedWaterKg > 0)
        Emit({"Expanding ice vapour plume", 48, {0.8f, 0.86f, 0.91f, 0.4f}, 0.4f, {4, 9}, 0.16f});
    Emit({"Hot fragments", 32, {5, 1.1f, 0.18f, 1}, 0.045f, {0.3f, 1.4f}, 0.7f});
    // Draws the ring at once, as its points would otherwise stay unset until the next Tick.
    Tick(0);
}

void MarsImpactVisuals::StandOnGround(Node& effect) const {
    effect.SetLocalPosition(surface + direction * 0.003f);
    effect.SetLocalRotation(Quaternion::LookRotation(direction, tangent));
}

void MarsImpactVisuals::SpawnExisting(const Template& source, float scale) {
    if (!source) return;
    Node& effect = Instantiate(source, blast);
    StandOnGround(effect);
    effect.SetLocalScale(Vector3::one * scale);
    // The prefab's emitters are emptied and started again under the blast's rules: no loop, real
    // time, and at most 100 particles each.
    for (ParticleSystem* emitter : effect.GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        emitter->Clear();
        emitter->loop = false;
        emitter->useRealTime = true;
        emitter->maxParticles = std::min(emitter->maxParticles, 100);
        emitter->Play();
    }
}

void MarsImpactVisuals::Emit(const Burst& burst) {
    Node& holder = blast->CreateChild(burst.label);
    StandOnGround(holder);
    auto& emitter = holder.Add<ParticleSystem>();
    emitter.material = particleMaterial;
    emitter.useRealTime = true;
    emitter.sortByDistance = true;
    emitter.burstCount = emitter.maxParticles = burst.count;
    emitter.startLifetime = burst.life;
    emitter.startSpeed = {0.4f * burst.speed * radius, burst.speed * radius};
    emitter.startSize = {0.5f * burst.size * radius, burst.size * radius};
    emitter.startColor = burst.color;
    emitter.shape = ParticleSystem::Shape::Cone;
    emitter.coneAngle = 70;
    emitter.shapeRadius = 0.12f * radius;
    // The planet's own pull, however sped up, is far too weak for these speeds, and left the dust hanging in space
    // beside the planet. The air slows the grains, so that the dust billows out, hangs and sinks back: a grain thrown
    // straight up comes down again in the middle of the burst's lives, and most grains sooner.
    emitter.drag = dustDrag;
    // StandOnGround turns the holder's z axis outwards, so a negative force pulls towards the
    // ground. Lives of 5 to 10 seconds aim at a fall after 7.5; the flash has no speed and needs
    // no pull.
    if (burst.speed > 0)
        emitter.force = {0, 0, -SettlingPull(burst.speed * radius, dustDrag, (burst.life.min + burst.life.max) / 2)};
    const auto opacity = [](float alpha) { return Color::white.WithAlpha(alpha); };
    emitter.colorOverLifetime = {{{0, opacity(0)}, {0.07f, opacity(1)}, {0.45f, opacity(0.7f)}, {1, opacity(0)}}};
    emitter.sizeOverLifetime = Curve::Linear({{0, 0.3f}, {1, 2.8f}});
    emitter.Play();
}

LineRenderer& MarsImpactVisuals::MakeLine(std::string label, Node& parent, int count, float widthInRadii) {
    auto& line = parent.CreateChild(std::move(label)).Add<LineRenderer>();
    line.useWorldSpace = false;
    line.material = lineMaterial;
    line.points.resize(static_cast<std::size_t>(count));
    // The points are local, but the width is scaled by the planet's radius, so 0.002 becomes about
    // 1.06 on Mars.
    line.startWidth = line.endWidth = widthInRadii * worldRadius;
    return line;
}

void MarsImpactVisuals::Tick(float seconds) {
    if (!blast) return;
    impactAge += seconds;
    if (impactAge > blastSeconds) return Clear();
    TellShadersOfPlanet();
    ring->SetEnabled(impactAge < ringSeconds && !oceanImpact);
    if (ring->IsEnabled()) DrawRing();
}

void MarsImpactVisuals::DrawRing() {
    const float t = Clamp01(impactAge / ringSeconds);
    // An angle seen from the planet's centre, growing from 0.2 to 2.8 blast radii.
    const float arc = radius * (0.2f + 2.6f * t);
    const Vector3 bitangent = Cross(direction, tangent);
    const auto last = static_cast<float>(ring->points.size() - 1);
    for (std::size_t i = 0; i < ring->points.size(); ++i) {
        const float turn = 2 * pi * static_cast<float>(i) / last;
        const Vector3 outward = bitangent * std::sin(turn) + tangent * std::cos(turn);
        // Sine and cosine of the arc keep the ring on the sphere, 0.006 above the ground, where a
        // flat circle would leave the curve. The last of the 65 points falls on the first and
        // closes the ring.
        ring->points[i] = (direction * std::cos(arc) + outward * std::sin(arc)) * (surface.Length() + 0.006f);
    }
    ring->startColor = ring->endColor = Lerp(Color{0.65f, 0.38f, 0.18f, 0.6f}, Color{0.6f, 0.3f, 0.12f, 0}, t);
}

void MarsImpactVisuals::DropApproach() {
    // Nodes go at the end of the frame, which is after it has been drawn.
    SetActive(approach, false);
    pelmora::Destroy(approach);
    // An empty body makes SetApproach do nothing and EntryPosition answer with the target.
    approach = body = entryGlow = nullptr;
}

void MarsImpactVisuals::Clear() {
    DropApproach();
    SetActive(blast, false);
    pelmora::Destroy(blast);
    blast = nullptr;
}

} // namespace pelmora
