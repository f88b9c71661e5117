/*
 * Runs one impact as a timeline that `Update` advances by real time. `Begin` stores the impactor,
 * borrows the orbit camera and starts preparing the terrain and the visuals. `Update` then moves
 * the impactor in, applies the impact to the climate model once at `ApproachSeconds`, and at
 * `TotalSeconds` hands the camera back and says whether a report is due. `impactApplied` divides
 * approach from aftermath, and `impactCameraActive` tells whether the camera is still on loan.
 */
#include "mars/mode/MarsImpactSequence.h"

#include "engine/scene/Time.h"
#include "shell/audio/AudioManager.h"

namespace pelmora {
namespace {

constexpr float worldRadius = MarsPlanetView::WorldRadius;
constexpr float cameraEaseSeconds = 0.8f;
constexpr float holdSeconds = 4.98f; ///< Just short of the ground.

} // namespace

void MarsImpactSequence::Begin(const Impactor& impactor, MarsPlanetView& view, EarthOrCameraRotate& rig) {
    planet = view;
    orbit = rig;
    pending = impactor;
    pendingSurfaceRadius = view.SurfaceRadius(pending.direction);
    sequenceAge = 0;
    impactApplied = false;
    playing = reportAfterImpact = true;
    // Needs `planet` and `orbit`, which are set above.
    BorrowCamera();
    view.PrepareImpact(pending.direction, pending.meteor, pending.size);
    view.ImpactVisuals().Begin(pending.direction, pending.meteor, pending.size, pendingSurfaceRadius);
}

MarsImpactSequence::Outcome MarsImpactSequence::Update(MarsClimateModel& model) {
    if (!playing) return Outcome::Nothing;
    sequenceAge += Time::realDelta;
    if (!impactApplied) {
        // Waits for the terrain with the impactor at 4.98 / 5 = 0.996 of its way. Once ready, at
        // 60 frames a second, the age goes to 4.997 and then 5.013, where it detonates.
        if (!planet->ImpactTerrainReady()) sequenceAge = std::min(sequenceAge, holdSeconds);
        planet->ImpactVisuals().SetApproach(sequenceAge / ApproachSeconds);
    }
    if (impactCameraActive) SteerCamera();
    // Returning here keeps detonation and end in separate frames: a frame that jumps from 4 s to
    // 12 s with the terrain ready detonates first, and the next one ends the sequence.
    if (sequenceAge >= ApproachSeconds && !impactApplied)
        return Detonate(model) ? Outcome::Detonated : Outcome::Nothing;
    if (sequenceAge < TotalSeconds) return Outcome::Nothing;
    playing = false;
    RestoreImpactCamera();
    return reportAfterImpact ? Outcome::ReportDue : Outcome::Nothing;
}

bool MarsImpactSequence::Detonate(MarsClimateModel& model) {
    // Set before the model is asked, so a refusal is not tried again each frame.
    impactApplied = true;
    // Rounding takes a pole a hair past 90 degrees, where the model would refuse what has been paid for.
    const float latitude = Clamp(SafeAsin(pending.direction.y) * radToDeg, -90, 90);
    if (!model.Impact(pending.meteor, pending.size, latitude)) return false;
    planet->ShowImpact(pending.direction, model.LastImpact());
    PlaySound(&AudioManager::PlayMeteorImpactSfx);
    return true;
}

void MarsImpactSequence::BorrowCamera() {
    if (!impactFocus) impactFocus = planet->node().CreateChild("Mars impact camera focus");
    impactFocus->SetLocalPosition({});
    preImpactFollow = std::exchange(orbit->vcam->target, impactFocus);
    preImpactDistance = orbit->distance;
    // The close-up goes down to 0.8 radii, so the minimum has to be lower than that.
    preImpactMin = std::exchange(orbit->distMin, 0.3f * worldRadius);
    impactCameraActive = true;
}

/// Keeps both the impactor and its target in view, and closes in until the crater fills a good part of it.
void MarsImpactSequence::SteerCamera() {
    const float ease = SmoothStep(sequenceAge / cameraEaseSeconds);
    const Vector3 target = pending.direction * pendingSurfaceRadius;
    const Vector3 toImpactor = impactApplied ? Vector3{} : planet->ImpactVisuals().EntryPosition() - target;
    impactFocus->SetLocalPosition((target + toImpactor / 2) * ease);

    const float craterKm = MarsPlanetView::CraterRadiusKm(pending.meteor, pending.size);
    // In planet radii: a crater radius of a tenth of the planet's gives 3 * 0.1 + 0.8 = 1.1. After
    // detonation `toImpactor` is zero, so this alone sets the distance.
    const float closest = 3 * craterKm / static_cast<float>(MarsClimateModel::RadiusKm) + 0.8f;
    orbit->distance = Lerp(preImpactDistance, std::max(toImpactor.Length() * 1.45f, closest) * worldRadius, ease);
}

void MarsImpactSequence::RestoreImpactCamera() {
    // The flag makes a second call harmless: after `Dismiss`, the end of the sequence does not
    // move the camera again.
    if (!std::exchange(impactCameraActive, false)) return;
    orbit->vcam->target = preImpactFollow;
    orbit->distance = preImpactDistance;
    orbit->distMin = preImpactMin;
}

void MarsImpactSequence::Dismiss() {
    reportAfterImpact = false;
    RestoreImpactCamera();
}

void MarsImpactSequence::Cancel() {
    Dismiss();
    playing = impactApplied = false;
    if (!planet) return;
    planet->CancelImpactPreparation();
    planet->ImpactVisuals().Clear();
}

} // namespace pelmora
