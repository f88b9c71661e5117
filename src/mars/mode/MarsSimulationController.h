#pragma once

#include "core/clock/SimTimeController.h"
#include "impacts/selection/TargetPick.h"
#include "mars/mode/EarthSuspension.h"
#include "mars/mode/MarsImpactSequence.h"

#include <chrono>

namespace pelmora {

class MarsLoadingIndicator;
class MarsSimulationUI;

/// Swaps the scene between the Earth and Mars, and runs Mars while it is shown: its climate, its calendar and the
/// experiments. The planet and its menu are built at the first visit, and kept.
class MarsSimulationController : public Component {
public:
    static inline Ref<MarsSimulationController> Instance;
    static constexpr int ExperimentCost = 100; ///< Coins for an impact.

    /// Does nothing without the canvas child "MarsFuncionMenu", or a second time.
    static void Install(Node* canvasRoot);

    bool IsMars() const { return isMars; }
    /// At the first visit, and while a reset builds the planet again.
    bool IsLoading() const { return isLoading; }
    bool IsSelecting() const { return pick.IsArmed(); }
    bool IsImpactPlaying() const { return sequence.IsPlaying(); }
    const MarsClimateModel& Model() const { return model; }
    /// Null until Mars has been loaded.
    MarsPlanetView* Planet() const { return planet; }
    MarsSimulationUI* UI() const { return ui; }

    /// On Mars it opens the menu.
    void EnterMars();
    void EnterEarth();
    void ReturnToEarthMenu();
    /// False on the Earth, whose reset is the caller's.
    bool ResetMars();

    void BeginSelection();
    void CancelSelection();
    /// `point` is in the planet's frame.
    bool SelectDirection(Vector3 point);
    void ConfirmImpact();
    void DismissAutomaticImpactReport() { sequence.Dismiss(); }
    /// These two are free. False on the Earth, and for a value that is no number.
    bool ApplyHeating(float wattsM2) { return ApplyToClimate(&MarsClimateModel::SetHeating, wattsM2); }
    bool ApplyAtmosphere(float hPa) { return ApplyToClimate(&MarsClimateModel::SetImportedPressure, hPa); }

private:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Darkens the screen and keeps presses from it for as long as it lives, however the routine that holds it ends.
    struct Overlay {
        Ref<MarsSimulationController> owner;

        explicit Overlay(MarsSimulationController& controller);
        Overlay(const Overlay&) = delete;
        Overlay& operator=(const Overlay&) = delete;
        ~Overlay() { Show(false); }
        void Show(bool shown) const;
    };

    void Initialize(Node& root);
    Routine LoadAndEnterMars();
    Routine RebuildPlanet();
    Routine Load();
    void DiscardLoad();
    void ActivateMars();
    void SelectAt(Vector2 screenPoint);
    bool TryPayExperiment(std::string_view reason);
    bool ApplyToClimate(void (MarsClimateModel::*set)(double), float value);
    void UpdateImpactSequence();

    MarsClimateModel model;
    Ref<MarsPlanetView> planet;
    Ref<MarsSimulationUI> ui;
    Ref<Node> canvas;
    Ref<EarthOrCameraRotate> orbit;
    Ref<SimTimeController> clock;
    Ref<Label> date;
    Ref<MarsLoadingIndicator> loading;
    Event<> earthClick; ///< What the Earth's button did before Mars was installed.

    bool isMars = false;
    bool isLoading = false;
    bool isLoaded = false; ///< Whole: the planet, the menu and the calendar.
    RoutineHandle rebuilding; ///< Of the planet, after a reset.
    EarthSuspension earth;
    std::string savedDate;
    std::chrono::sys_days marsEpoch;
    double nextRefresh = 0; ///< Of the menu, in real seconds.

    TargetPick pick{TargetPick::Gesture::Tap};
    Vector3 selectedDirection;
    std::int64_t lastPurchaseFrame = -1;
    MarsImpactSequence sequence;
};

/// The day nearest to that date which lies in the years 1 to 9999.
std::chrono::sys_days CalendarDay(int year, int month, int day);
/// As "yyyy-MM-dd". It stops at the end of 9999.
std::string DateAfter(std::chrono::sys_days epoch, double elapsedDays);

} // namespace pelmora
