/*
 * Takes an experiment from aiming to its report, and passes the sliders' values to the climate
 * model. BeginSelection arms the pick, a tap is turned into a direction on the planet, and
 * ConfirmImpact charges for it and starts the sequence, which LateUpdate then advances. Until the
 * payment succeeds, the selection can be moved or cancelled at no cost.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "mars/mode/MarsSimulationController.h"
#include "mars/mode/MarsSimulationUI.h"
#include "shell/menu/TopBarMenuController.h"
#include "wallet/Payment.h"
#include "wallet/store/DataController.h"

namespace pelmora {

void MarsSimulationController::BeginSelection() {
    if (!isMars) return;
    if (IsImpactPlaying()) sequence.Cancel();
    TopBarMenuController::CloseIfPresent();
    // Must come before the pick is armed: closing the menu presses its close button, whose handler
    // cancels the selection.
    ui->CloseMenu();
    selectedDirection = {};
    pick.Arm(*this, [this] { CancelSelection(); });
    ui->ShowSelectionHint(true, false);
}

void MarsSimulationController::CancelSelection() {
    pick.End();
    if (!ui) return;
    ui->HideConfirmation();
    ui->ShowSelectionHint(false, false);
}

// The pick stays armed while the popup asks, so that another tap moves the target.
void MarsSimulationController::Update() {
    if (!IsSelecting()) return;
    if (const auto tap = pick.PollTap()) SelectAt(*tap);
    // Polled after the tap, so that Escape wins when both come in one frame.
    if (Input::WasPressed(Key::Escape)) CancelSelection();
}

void MarsSimulationController::SelectAt(Vector2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Ray inWorld = camera->ScreenPointToRay(screenPoint);
    const Node& globe = planet->node();
    const Ray ray{globe.PointToLocal(inWorld.origin), globe.DirectionToLocal(inWorld.direction)};
    // In the planet's own frame the globe is a unit sphere at the origin, however it is turned or
    // scaled in the world. A tap beside it keeps the earlier target.
    if (const auto distance = IntersectSphere(ray, {}, 1)) SelectDirection(ray.At(*distance));
}

bool MarsSimulationController::SelectDirection(Vector3 point) {
    // A point on the surface has squared length 1. One near the centre gives no dependable
    // direction.
    if (!IsSelecting() || !std::isfinite(point.SqrLength()) || point.SqrLength() < 0.1f) return false;
    selectedDirection = point.Normalized();
    ui->ShowConfirmation(selectedDirection);
    return true;
}

void MarsSimulationController::ConfirmImpact() {
    // The direction is zero until a target is chosen and of unit length afterwards, so 0.9 tells
    // the two apart despite rounding.
    if (!IsSelecting() || IsImpactPlaying() || selectedDirection.SqrLength() < 0.9f) return;
    if (!TryPayExperiment(ui->Meteor() ? "Mars meteor" : "Mars nuclear")) return;
    // Ends the pick but leaves the direction, which the next line still needs.
    CancelSelection();
    sequence.Begin({selectedDirection, ui->Meteor(), ui->ImpactSize()}, *planet, *orbit);
}

bool MarsSimulationController::TryPayExperiment(std::string_view reason) {
    // A second confirmation within the same frame must not charge again.
    if (lastPurchaseFrame == Time::frame) return false;
    if (!DataController::I) {
        Log::Error("[Mars] Flask wallet is unavailable.");
        return false;
    }
    if (!PayOrOpenShop(ExperimentCost, reason, canvas->Find("ShopPanel"))) return false;
    lastPurchaseFrame = Time::frame;
    return true;
}

void MarsSimulationController::UpdateImpactSequence() {
    const MarsImpactSequence::Outcome outcome = sequence.Update(model);
    // Makes the refresh later in this same LateUpdate due at once.
    if (outcome == MarsImpactSequence::Outcome::Detonated) nextRefresh = 0;
    if (outcome == MarsImpactSequence::Outcome::ReportDue) ui->ShowResult();
}

bool MarsSimulationController::ApplyToClimate(void (MarsClimateModel::*set)(double), float value) {
    if (!isMars || !std::isfinite(value)) return false;
    (model.*set)(value);
    ui->Refresh();
    return true;
}

} // namespace pelmora
