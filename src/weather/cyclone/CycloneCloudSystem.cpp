/*
 * Moves storms over the planet by the simulated calendar, counts their casualties and hands their
 * shapes to the cloud layer's shader. Update collects elapsed days for each storm, and Step spends
 * them in steps of at most StepDays that also feed the damage model; Finish closes a storm's
 * report and removes it. The layer's events call Apply, which fills centers, shapes and variations
 * in the order of storms, and ApplyToPart, which picks from those arrays for one part of the
 * layer. Apply therefore has to run after a change of storms and before the parts are drawn.
 */
#include "weather/cyclone/CycloneCloudSystem.h"

#include "core/cities/GeoCityDatabase.h"
#include "core/clock/SimTimeController.h"
#include "core/planet/QorPlanet.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/space/CloudSphere.h"
#include "weather/cyclone/CycloneReportPanel.h"

namespace pelmora {
namespace {

constexpr std::string_view countName = "_Qel_CycloneCount";

// Eases in and out for x from 0 to 1: 0.25 gives about 0.16. Outside that range the result runs
// away: 2 gives -4.
float Smooth(float x) {
    return x * x * (3 - 2 * x);
}

// Rounding can push a cosine just past 1, where acos gives NaN.
float Angle(float cosine) {
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

} // namespace

// Two discs on a sphere meet when the angle between their centres is at most the sum of their
// radii: for 0.3 and 0.2 that is 0.5, or 0.51 with the allowance.
bool StormReaches(Vector4 center, Vector3 axis, float cosHalfAngle) {
    // Its disc ends where the cosine from its centre falls below w; a hundredth of a radian spares the rounding.
    return Angle(Dot(axis, center.Xyz())) <= Angle(cosHalfAngle) + Angle(center.w) + 0.01f;
}

void CycloneCloudSystem::Initialize(QorPlanet* surface, CloudSphere* layer, CycloneReportPanel* panel) {
    Instance = this;
    planet = surface;
    clouds = layer;
    reports = panel;
    const auto* cities = World::Find<GeoCityDatabase>(Inactive::Include);
    damage.emplace(cities ? cities->geonamesCsv : nullptr);
    population = World::Find<PopulationSimulatorConfigDriven>(Inactive::Include);
    if (!clouds) return;
    clouds->OnSetProperties.Add(this, &CycloneCloudSystem::Apply);
    clouds->OnDrawPart.Add(this, [this](ShaderValues& values, Vector3 axis, float cosHalfAngle) {
        ApplyToPart(values, axis, cosHalfAngle);
    });
}

void CycloneCloudSystem::OnDestroy() {
    StopDrawing();
    if (Instance == this) Instance = nullptr;
}

void CycloneCloudSystem::StopDrawing() {
    if (!clouds) return;
    // Otherwise the material would keep the last count that Apply set.
    if (lastMaterial) lastMaterial->Set(countName, 0.0f);
    clouds->drawInParts = false;
}

float CycloneCloudSystem::Range(float a, float b) {
    return a + (b - a) * Clamp01(static_cast<float>(random.NextDouble()));
}

void CycloneCloudSystem::Spawn(Vector3 planetLocalDirection, int category) {
    // Storms are added at the end, so index 0 is the oldest.
    if (storms.size() == Limit) Finish(0, true);
    Storm storm;
    storm.latLon = CycloneTrack::Coordinates(planetLocalDirection);
    storm.category = std::clamp(category, 1, 5);
    storm.sizeScale = Range(0.92f, 1.08f);
    storm.phase = Range(0, 2 * pi);
    storm.variation.x = Range(0, 2 * pi);
    storm.variation.y = Range(0.92f, 1.1f);
    storm.variation.z = Range(0.91f, 1.09f);
    storm.variation.w = Range(1.2f, 2.2f);
    // Step uses the model without a test and relies on this, even when Initialize has not run.
    if (!damage) damage.emplace();
    storm.report = damage->Begin(storm.category, storm.latLon.latitude, storm.latLon.longitude, storm.sizeScale);
    storms.push_back(storm);
    if (reports) reports->Publish(storm.report);
}

void CycloneCloudSystem::ClearStorms() {
    storms.clear();
    if (damage) damage->Reset();
    if (reports) reports->Clear();
    StopDrawing();
}

bool CycloneCloudSystem::IsOcean(Vector3 localDirection) const {
    if (!planet) return true;
    const PlanetSurface surface = planet->Surface();
    const std::optional<float> height = surface.Height(localDirection);
    // Without a height the place counts as sea, so missing data never wears a storm out.
    return !height || *height <= surface.WaterLine(localDirection);
}

void CycloneCloudSystem::Update() {
    const SimTimeController* clock = SimTimeController::Instance;
    if (!planet || !clouds || storms.empty() || !clock || clock->DeltaSimDays() <= 0) return;
    const double delta = clock->DeltaSimDays();
    // The swirl follows the calendar up to 0.04 a real second, so fast time does not make it race:
    // with a Boost of 0 the phase gains at most 0.04 * 14 = 0.56 a second.
    const float spin = std::min(static_cast<float>(delta), Time::realDelta * 0.04f);

    // How many may die before the population reaches its minimum, in one variable that the storms
    // of a frame share. The bound of 9.2e18 lies just below the largest 64-bit integer, past which
    // the cast would be undefined.
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    if (population)
        budget =
            static_cast<std::int64_t>(std::clamp(population->Population() - population->minPopulation, 0.0, 9.2e18));
    std::int64_t dead = 0, injured = 0;

    // Backwards, because Finish erases: the storms that move down have been handled already.
    for (std::size_t i = storms.size(); i-- > 0;) {
        Storm& storm = storms[i];
        storm.pendingDays += delta;
        storm.appearance = std::min(1.0f, storm.appearance + Time::realDelta / 1.2f);
        storm.phase += spin * (14 + 10 * storm.Boost());
        Step(storm, budget, dead, injured);
        if (storm.age >= LifeDays - 0.0001f || storm.landDays >= 2) Finish(i, false);
    }
    if (population && (dead > 0 || injured >= 1))
        population->ApplyDisasterCasualties("Cyclone", dead, std::max<std::int64_t>(0, injured), 0, 0, 0);
}

// At most two steps a frame, so a fast calendar costs no more; the storm falls behind instead.
void CycloneCloudSystem::Step(Storm& storm, std::int64_t& fatalBudget, std::int64_t& dead, std::int64_t& injured) {
    for (int taken = 0; taken < 2; ++taken) {
        if (storm.pendingDays + 1e-7 < static_cast<double>(StepDays)) return;
        const float step = std::min(StepDays, LifeDays - storm.age);
        if (step <= 0) return;

        const CycloneTrack::Place before = storm.latLon;
        const CycloneTrack::Place mid = CycloneTrack::Advance(before, step / 2);
        storm.latLon = CycloneTrack::Advance(before, step);
        storm.pendingDays -= step;
        storm.age = std::min(LifeDays, storm.age + step);
        // Land wears a storm five times as fast as sea restores it: one day ashore takes five days
        // at sea to undo.
        if (IsOcean(CycloneTrack::Direction(mid)))
            storm.landDays = std::max(0.0f, storm.landDays - 0.2f * step);
        else
            storm.landDays += step;

        CycloneDamageModel::Report& report = *storm.report;
        // The report holds running totals, so just the growth goes to the frame's sums: from 40 to
        // 55 dead adds 15. Adding the totals would charge earlier steps again.
        const std::int64_t deadBefore = report.Dead, injuredBefore = report.Injured;
        damage->Sample(report, mid.latitude, mid.longitude, step, storm.LandFactor() * storm.AgeFactor(), fatalBudget);
        report.TrackKm += CycloneDamageModel::DistanceKm(before.latitude, before.longitude, storm.latLon.latitude,
                                                         storm.latLon.longitude);
        report.Latitude = storm.latLon.latitude;
        report.Longitude = storm.latLon.longitude;
        report.Days = storm.age;
        dead += report.Dead - deadBefore;
        injured += report.Injured - injuredBefore;

        // Update repeats this test and removes the storm, since the reference held here would not
        // survive the erase.
        if (storm.age >= LifeDays - 0.0001f || storm.landDays >= 2) return;
    }
}

void CycloneCloudSystem::Finish(std::size_t index, bool replaced) {
    const CycloneDamageModel::ReportPtr report = storms.at(index).report;
    report->Finished = true;
    report->Replaced = replaced;
    if (reports) reports->Complete(report);
    storms.erase(storms.begin() + static_cast<std::ptrdiff_t>(index));
}

void CycloneCloudSystem::Apply(Material& material) {
    lastMaterial = &material;
    material.Set(countName, static_cast<float>(storms.size()));
    // Every pixel of a draw pays for each of its storms, so each part of the layer is given only those that reach it.
    clouds->drawInParts = !storms.empty() && planet;
    if (storms.empty() || !planet) return;

    const Node& cloudNode = clouds->node();
    for (std::size_t i = 0; i < storms.size(); ++i) {
        const Storm& storm = storms[i];
        // Draws the storm ahead of its last step by the days still pending, so it glides between
        // steps instead of jumping; latLon itself stays. A backlog of more than one step is cut to
        // one.
        const auto glide = static_cast<float>(std::clamp(storm.pendingDays, 0.0, static_cast<double>(StepDays)));
        const CycloneTrack::Place drawn = CycloneTrack::Advance(storm.latLon, glide);
        // Tracks are in the planet's frame, but the centres are needed in the cloud node's.
        const Vector3 world = planet->node().DirectionToWorld(CycloneTrack::Direction(drawn));
        const Vector3 local = cloudNode.DirectionToLocal(world).Normalized();
        const float r = storm.AngularRadius();
        const float visibility = Smooth(Clamp01(storm.appearance)) * Smooth(storm.AgeFactor()) * storm.LandFactor();
        // The fourth component is the cosine of the drawn edge, 12 percent beyond the radius;
        // StormReaches reads it back.
        centers.at(i) = Vector4::From(local, std::cos(1.12f * r));
        shapes.at(i) = {r, storm.latLon.latitude < 0 ? -1.0f : 1.0f, storm.phase, visibility};
        variations.at(i) = storm.variation;
    }
    material.Set("_Qel_CycloneCenters", centers);
    material.Set("_Qel_CycloneShapes", shapes);
    material.Set("_Qel_CycloneVariations", variations);
}

void CycloneCloudSystem::ApplyToPart(ShaderValues& values, Vector3 axis, float cosHalfAngle) const {
    std::array<Vector4, Limit> near{}, nearShapes{}, nearVariations{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < storms.size(); ++i) {
        if (!StormReaches(centers.at(i), axis, cosHalfAngle)) continue;
        near.at(count) = centers.at(i);
        nearShapes.at(count) = shapes.at(i);
        // The index moves on with the last of the three writes, so they stay together: if storms 0
        // and 2 reach the part, they land in slots 0 and 1.
        nearVariations.at(count++) = variations.at(i);
    }
    // Set even at 0, since the material holds the count of all storms.
    values.Set(countName, static_cast<float>(count));
    if (count == 0) return;
    values.Set("_Qel_CycloneCenters", near);
    values.Set("_Qel_CycloneShapes", nearShapes);
    values.Set("_Qel_CycloneVariations", nearVariations);
}

} // namespace pelmora
