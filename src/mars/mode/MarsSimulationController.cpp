/*
 * Moves the scene from the Earth to Mars and back, and drives Mars frame by frame while it is
 * shown. A press on the Mars selector starts a routine that loads the planet and the menu if need
 * be, then hands the scene over. The Earth's selector is rewired to leave Mars first and then do
 * what it did before. Both worlds share one canvas, side menu and date label, so what is taken on
 * the way in is given back on the way out. The flags for shown, loading and loaded decide what a
 * press does.
 */
#include "mars/mode/MarsSimulationController.h"

#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Device.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "mars/mode/MarsLoadingIndicator.h"
#include "mars/mode/MarsSimulationUI.h"
#include "shell/menu/TopBarMenuController.h"

namespace pelmora {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1, lastDay = chrono::year(9999) / 12 / 31;
constexpr double refreshSeconds = 0.2;

/// Shows it in full colour and without its small print. Its own image only catches the presses.
void DressSelector(Node& selector) {
    if (auto* area = selector.Get<Image>()) {
        area->SetEnabled(true);
        area->color = Color::clear;
    }
    for (Label* label : selector.GetAllInChildren<Label>(Inactive::Include)) {
        // A label of size 24 is hidden, while one of 36 stays and turns white.
        if (label->Style().size <= 30)
            label->node().SetActive(false);
        else
            label->color = Color::white;
    }
    if (auto* icon = selector.Find<Image>("Icon")) icon->color = Color::white;
}

} // namespace

chrono::sys_days CalendarDay(int year, int month, int day) {
    // The year is tested before a date is made of it: year 0 gives 0001-01-01, and year 12000
    // gives 9999-12-31 whatever the month.
    if (year < 1) return firstDay;
    if (year > 9999) return lastDay;
    return chrono::year(year) / month / day;
}

std::string DateAfter(chrono::sys_days epoch, double elapsedDays) {
    // Only whole days count: 1.9 days after 2024-03-01 is 2024-03-02. The cap is the room left in
    // the calendar, so 5 days after 9999-12-30 become 1.
    const chrono::year_month_day day = epoch + std::min(chrono::days(FloorToInt(elapsedDays)), lastDay - epoch);
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

void MarsSimulationController::Install(Node* canvasRoot) {
    if (!canvasRoot || !canvasRoot->Find("MarsFuncionMenu")) return;
    // Inactive ones count too, as a second controller would take the first one's handler for the
    // Earth's own.
    if (canvasRoot->GetInChildren<MarsSimulationController>(Inactive::Include)) return;
    canvasRoot->CreateChild("MarsSimulation").Add<MarsSimulationController>().Initialize(*canvasRoot);
}

void MarsSimulationController::Initialize(Node& root) {
    Instance = this;
    canvas = root;
    orbit = World::Find<EarthOrCameraRotate>();
    clock = SimTimeController::Instance;
    date = root.Find<Label>("TopBar/Slider/DayText");

    Button& earthSelector = *Ref(root.Find<Button>("EarthFuncionMenu"));
    // Taken out, not added to: ReturnToEarthMenu has to leave Mars before these handlers run, and
    // calls them itself.
    earthClick = std::exchange(earthSelector.onClick, {});
    earthSelector.onClick.Add(this, &MarsSimulationController::ReturnToEarthMenu);
    Button& marsSelector = *Ref(root.Find<Button>("MarsFuncionMenu"));
    marsSelector.onClick.Add(this, &MarsSimulationController::EnterMars);
    loading = MarsLoadingIndicator::Create(root);
    DressSelector(marsSelector.node());
}

void MarsSimulationController::OnDestroy() {
    // The planet is created in the world and not under this node, so it has to be removed by hand.
    if (planet) planet->node().Destroy();
}

void MarsSimulationController::EnterMars() {
    // A second press during a load would start another routine that builds the same planet.
    if (isLoading) return;
    if (isMars)
        ui->OpenMenu();
    else if (orbit && clock)
        StartRoutine(LoadAndEnterMars());
}

MarsSimulationController::Overlay::Overlay(MarsSimulationController& controller) : owner(controller) {
    Show(true);
}

void MarsSimulationController::Overlay::Show(bool shown) const {
    // The destructor comes here too, and by then the controller itself may be gone.
    if (!owner) return;
    owner->isLoading = shown;
    if (owner->loading) owner->loading->Show(shown);
}

Routine MarsSimulationController::LoadAndEnterMars() {
    const Overlay overlay(*this);
    // Gives the overlay a frame to appear before the heavy work starts.
    co_await Wait::NextFrame();

    if (!isLoaded) co_await Load();
    // Load tells of failure through this flag alone. The overlay goes with this routine, and the
    // next press tries again.
    if (!isLoaded) co_return;
    ActivateMars();
    co_await Wait::NextFrame();
}

Routine MarsSimulationController::Load() {
    DiscardLoad();
    std::shared_ptr<const MarsSimulationAssets> assets;
    {
        // The overlay keeps turning while the relief is sampled from the height map, which takes longer than a frame.
        auto request = Resources::LoadAsync<MarsSimulationAssets>(MarsSimulationAssets::resource);
        while (!request.Ready()) co_await Wait::NextFrame();
        assets = request.Take();
    }
    if (!assets || !assets->IsComplete()) {
        Log::Error("[Mars] Missing prepared assets. Run Tools/Mars/Prepare Mars Assets.");
        co_return;
    }
    co_await Wait::NextFrame();

    Node& object = World::Create("Mars Pelmora");
    object.SetActive(false);
    planet = object.Add<MarsPlanetView>();
    // Within this routine, as the view's own would wait for its node, which stays off until Mars is shown.
    co_await planet->Initialize(assets);
    co_await Wait::NextFrame();

    ui = node().Add<MarsSimulationUI>();
    co_await ui->InitializeSteps(*this, *canvas);
    marsEpoch = CalendarDay(clock->Year(), clock->Month(), clock->Day());
    // Set last: if building the menu throws, it stays false, and the next visit clears the remains
    // and starts over.
    isLoaded = true;
}

/// Removes what a load that failed halfway has left.
void MarsSimulationController::DiscardLoad() {
    if (planet) std::exchange(planet, nullptr)->node().Destroy();
    if (ui) std::exchange(ui, nullptr)->Destroy();
}

void MarsSimulationController::ActivateMars() {
    // Read before the first LateUpdate on Mars writes the Martian calendar into the same label.
    if (date) savedDate = date->Text();
    if (DisasterSelectionManager::Instance) DisasterSelectionManager::Instance->CancelAll();
    TopBarMenuController::CloseIfPresent();
    isMars = true;
    earth.Begin(*canvas, clock->node(), *orbit, planet->node());

    planet->node().SetActive(true);
    planet->UpdateEnvironment(model, 0, false);
    ui->SetMarsTabs(true);
    ui->OpenMenu();
    // Zero lies before the next reading of the clock, so the first LateUpdate refreshes the menu
    // without waiting.
    nextRefresh = 0;
}

void MarsSimulationController::EnterEarth() {
    if (!isMars) return;
    sequence.Cancel();
    CancelSelection();
    isMars = false;
    ui->SetMarsTabs(false);
    planet->node().SetActive(false);
    earth.End(*orbit);
    SetText(date, savedDate);
}

void MarsSimulationController::ReturnToEarthMenu() {
    // Does nothing on the Earth, where the button therefore works as it did before.
    EnterEarth();
    earthClick();
}

bool MarsSimulationController::ResetMars() {
    if (!isMars) return false;
    sequence.Cancel();
    CancelSelection();
    model.Reset();
    // A reset counts from the device's date, whereas the first load took the simulation clock's.
    marsEpoch = std::clamp<chrono::sys_days>(Device::Get().LocalDate(), firstDay, lastDay);
    // Stopped before the new one starts, since the old routine's overlay hides itself on its way
    // out and would otherwise hide the new one's.
    rebuilding.Stop();
    rebuilding = StartRoutine(RebuildPlanet());
    ui->ResetControls();
    nextRefresh = 0;
    return true;
}

Routine MarsSimulationController::RebuildPlanet() {
    const Overlay overlay(*this);
    co_await planet->ResetView();
}

void MarsSimulationController::LateUpdate() {
    if (!isMars) return;
    // Simulated days in this frame: at 2 days a second, a frame of 0.02 s advances 0.04 days.
    const double days = clock->SimulationDaysPerSecond() * Time::delta;
    // Before the step and the refresh below, so that an impact shows in this frame's climate and
    // figures.
    UpdateImpactSequence();
    model.Step(days);
    planet->UpdateEnvironment(model, days, !IsSelecting() && !IsImpactPlaying());
    SetText(date, DateAfter(marsEpoch, model.ElapsedDays()));
    if (Time::realNow < nextRefresh) return;
    // At most five refreshes a second, in real time, however fast the simulated days pass.
    nextRefresh = Time::realNow + refreshSeconds;
    ui->Refresh();
}

} // namespace pelmora
