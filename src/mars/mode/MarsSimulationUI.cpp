/*
 * Runs the Mars menu once it is built: it swaps the pages in the shared side menu, writes the
 * figures and shows the popups. The pages' changing texts are closures in one list, and Refresh
 * runs them all, while the popups and the hint are written when they are shown. A change of
 * language goes through RefreshCaptions, which covers both kinds. Labels borrowed from the Earth
 * are written over while Mars is shown and handed back when it is left.
 */
#include "mars/mode/MarsSimulationUI.h"

#include "engine/scene/World.h"
#include "mars/mode/MarsSimulationController.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/menu/SlideLerp.h"
#include "shell/menu/TabMenuController.h"

namespace pelmora {
namespace {

std::string SizeText(bool meteor, double size) {
    return FormatNumber(size, "0.0") + (meteor ? " km" : " Mt");
}

void ShowOnTop(Node& popup) {
    popup.SetActive(true);
    popup.MoveToLast();
}

} // namespace

MarsSimulationUI::BorrowedLabel MarsSimulationUI::BorrowedLabel::Of(Node& object) {
    const Ref<Label> label = object.Get<Label>();
    auto* localizer = object.Get<LocalizedText>();
    // A localizer that was already off is not recorded, so GiveBack won't switch on what the Earth
    // had left off.
    return {label, localizer && localizer->IsEnabled() ? localizer : nullptr, label->Text()};
}

void MarsSimulationUI::BorrowedLabel::Write(std::string_view text) const {
    // Left on, it could put the Earth's words back over these.
    if (localizer) localizer->SetEnabled(false);
    label->SetText(text);
}

void MarsSimulationUI::BorrowedLabel::GiveBack() const {
    // The saved text serves only labels without a localizer. The others ask theirs again, as the
    // language may have changed during the visit.
    if (!localizer) return label->SetText(earthText);
    localizer->SetEnabled(true);
    localizer->Refresh();
}

const MarsClimateModel& MarsSimulationUI::Model() const {
    return owner->Model();
}

void MarsSimulationUI::OnDestroy() {
    // DiscardLoad removes this component but keeps its node, so the kit beside it must go
    // explicitly.
    if (kit) kit->Destroy();
    for (Node* page : marsContents) pelmora::Destroy(page);
    // These hang from the canvas and would outlive the menu.
    for (Node* part : {popup, resultPopup, hintRoot}) pelmora::Destroy(part);
}

void MarsSimulationUI::OpenMenu() {
    owner->CancelSelection();
    owner->DismissAutomaticImpactReport();
    resultPopup->SetActive(false);
    if (auto* framing = World::Find<FramingSwitcher>()) framing->ToLeft();
    Ref(canvas->Find<SlideLerp>("Menu"))->Open();
    for (const char* selector : {"EarthFuncionMenu", "MarsFuncionMenu"}) canvas->At(selector).SetActive(false);
}

void MarsSimulationUI::CloseMenu() {
    // Presses the Earth's own button, so that its handlers run as well as the one that cancels a
    // selection.
    Ref(canvas->Find<Button>("Menu/CloseBtn"))->onClick();
}

void MarsSimulationUI::SetMarsTabs(bool mars) {
    for (std::size_t i = 0; i < marsContents.size(); ++i) {
        // Both sets go off before the contents are exchanged, or the page last open would stay
        // visible under the other world's.
        marsContents[i]->SetActive(false);
        earthContents[i]->SetActive(false);
        tabs->tabs[i].content = mars ? marsContents[i] : earthContents[i];
    }
    if (mars) {
        WriteOverEarthLabels();
    } else {
        menuTitle.GiveBack();
        resetDescription.GiveBack();
        resultPopup->SetActive(false);
    }
    titleIcon->sprite = mars ? Ref(canvas->Find<Image>("MarsFuncionMenu/Icon"))->sprite : earthIcon;
    // Only now, since the tab has to open the content just assigned to it.
    tabs->SelectTab(0);
    Refresh();
}

void MarsSimulationUI::WriteOverEarthLabels() const {
    menuTitle.Write(L("MARS_MARS"));
    resetDescription.Write(L("MARS_RESET_CONFIRM"));
}

void MarsSimulationUI::ResetControls() {
    canvas->At("ResetPanel").SetActive(false);
    // Without notifying, as the sliders' handlers would send the zeros on to the model, which
    // ResetMars has already reset.
    heatSlider->SetValueWithoutNotify(0);
    gasSlider->SetValueWithoutNotify(0);
    resultPopup->SetActive(false);
    SetImpactType(true);
}

void MarsSimulationUI::SetImpactType(bool isMeteor) {
    meteor = isMeteor;
    const double largest = meteor ? MarsClimateModel::MaximumMeteorKm : MarsClimateModel::MaximumYieldMt;
    impactSlider->SetRange(meteor ? 0.1f : 1, static_cast<float>(largest));
    // Each choice of type starts from its own default, 1 km or 50 Mt, even if that type was
    // already chosen.
    impactSlider->SetValueWithoutNotify(meteor ? 1 : 50);
    Refresh();
}

float MarsSimulationUI::StepOf(const Slider& slider) const {
    // A twentieth of the range: a slider from 0 to 10 moves by 0.5.
    if (&slider != impactSlider || !meteor) return (slider.Max() - slider.Min()) / 20;
    const float km = slider.Value();
    // Finer for small meteors: at 0.4 km the step is 0.1, at 7 km it is 1, at 20 km it is 5, and
    // from 50 km on it is 10.
    return km < 1 ? 0.1f : km < 10 ? 1.0f : km < 50 ? 5.0f : 10.0f;
}

void MarsSimulationUI::ShowSelectionHint(bool show, bool invalid) {
    invalidSelection = invalid;
    // The tabs' handlers are attached before the hint is built, so a cancelled selection can get
    // here first.
    if (!hint) return;
    hintRoot->SetActive(show);
    hint->SetText(L(invalid ? "MARS_INVALID_LOCATION" : "MARS_LOCATION_GUIDANCE"));
}

void MarsSimulationUI::ShowConfirmation(Vector3 direction) {
    confirmationDirection = direction;
    WriteConfirmation();
    ShowOnTop(*popup);
}

void MarsSimulationUI::WriteConfirmation() {
    // The y axis runs through the poles: y = 0.5 gives 30.0° and y = -1 gives -90.0°.
    const float latitude = SafeAsin(confirmationDirection.y) * radToDeg;
    confirmationLocation->SetText(L("MARS_LATITUDE") + FormatNumber(latitude, "0.0") + "°");
    confirmationBody->SetText(L(meteor ? "MARS_METEOR_DIAMETER" : "MARS_EXPLOSIVE_YIELD") +
                              SizeText(meteor, ImpactSize()) + "\n" + L("MARS_CONFIRM"));
}

void MarsSimulationUI::ShowResult() {
    Refresh();
    resultBody->SetText(ReportText());
    ShowOnTop(*resultPopup);
}

std::string MarsSimulationUI::ClimateStatus() const {
    // Gas is shown in units of 10¹² kg, so 3.5e12 kg reads 3.50, and an ice fraction of 0.25 reads
    // 25.00%.
    return Format("{0}{1:0.0} W/m²\n{2}{3:0.00} ×10¹² kg\n{4}{5:0.00}%", L("MARS_APPLIED_HEATING"),
                  Model().HeatingWattsM2(), L("MARS_IMPORTED_GAS"), Model().ImportedCO2Kg() / 1e12,
                  L("MARS_SOUTH_RESERVE"), Model().PolarIceFraction() * 100);
}

std::string MarsSimulationUI::ReportText() const {
    if (Model().ImpactCount() == 0) return L("MARS_NO_IMPACT");
    const MarsClimateModel::ImpactResult& last = Model().LastImpact();
    const auto line = [this](std::string_view key, const std::string& value) { return L(key) + value + "\n"; };
    // Type and size come from the impact itself, as the menu's choice may have changed since.
    return line("MARS_LATEST_IMPACT", std::to_string(Model().ImpactCount())) +
           line(last.Meteor ? "MARS_REPORT_DIAMETER" : "MARS_REPORT_YIELD", SizeText(last.Meteor, last.Size)) +
           line("MARS_ENERGY", Format("{0:0.00E+0} J", last.EnergyJ)) +
           line("MARS_RELEASED_CO2", Format("{0:0.00E+0} kg", last.ReleasedCO2Kg)) +
           line("MARS_PRESSURE_RISE", Format("{0:0.000000} hPa", last.PressureRiseHpa)) +
           line("MARS_WATER_VAPOR", Format("{0:0.00E+0} kg", last.VaporizedWaterKg)) + L("MARS_TEMPORARY_HEAT");
}

void MarsSimulationUI::Refresh() {
    for (const auto& refresh : refreshValues) refresh();
}

void MarsSimulationUI::RefreshCaptions() {
    kit->RefreshCaptions();
    // On the Earth these labels belong to their own localizers.
    if (owner->IsMars()) WriteOverEarthLabels();
    Refresh();
    // Called with its present state, just to write the hint again in the new language.
    ShowSelectionHint(hintRoot->IsActive(), invalidSelection);
    if (popup->IsActive()) WriteConfirmation();
    if (resultPopup->IsActive()) resultBody->SetText(ReportText());
}

} // namespace pelmora
