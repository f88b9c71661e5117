/*
 * Runs the tutorial as a small state machine over `steps`. `GoToStep` leaves the old step, shows
 * the new one and arms its way out: a click, a delay or a `progress` function. `LateUpdate` then
 * keeps the hole on the target, polls `progress`, and steps back when the awaited button has been
 * out of reach for too long. Finishing, skipping and giving up all go through `EndTutorial`, which
 * stores the done flag that `Start` reads.
 */
#include "shell/tutorial/TutorialManager.h"

#include "engine/input/Screen.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "wallet/rewards/DailyAttendancePopup.h"

namespace pelmora {
namespace {

constexpr float patienceSeconds = 1; ///< Long enough for a panel to slide in with the button on it.

// A target whose parent lays out its children stays where it is, since moving it last would change
// its place in the stack or grid.
void BringToFront(Node& target) {
    const Node* parent = target.Parent();
    if (parent && !parent->Get<StackLayout>() && !parent->Get<GridLayout>()) target.MoveToLast();
}

} // namespace

// Null also for an index past the end, which is how the walk finishes: with 4 steps, `GoToStep(4)`
// finds no step and calls `EndTutorial`.
const TutorialStep* TutorialManager::CurrentStep() const {
    return isRunning && currentStepIndex >= 0 && currentStepIndex < std::ssize(steps) ? &steps[currentStepIndex]
                                                                                      : nullptr;
}

void TutorialManager::Start() {
    if (Preferences::GetInt(TutorialDoneKey) == 1) {
        ShowInterface(false);
        return OfferDailyReward();
    }
    if (steps.empty()) return Log::Warning("[TutorialManager] Steps가 비어 있어 튜토리얼을 시작하지 않습니다.");
    // Has to be set before `GoToStep`: `CurrentStep` is null while it is false, and the tutorial
    // would end at once and be stored as done.
    isRunning = true;
    ShowInterface(true);
    GoToStep(0);
}

void TutorialManager::ShowInterface(bool shown) {
    SetActive(tutorialRootPanel, shown);
    SetActive(skipButton, shown);
    if (descriptionText) descriptionText->node().SetActive(shown);
    if (overlayHole && !shown) overlayHole->DisableHole();
}

// Finds the button to unhook through `CurrentStep`, so it must run before `currentStepIndex` or
// `isRunning` changes. Otherwise the listener would stay on the old button.
void TutorialManager::LeaveStep() {
    if (const TutorialStep* step = CurrentStep(); step && step->targetButton) step->targetButton->onClick.Remove(this);
    autoStepCoroutine.Stop();
    stepDone = false;
    secondsOutOfReach = 0;
}

void TutorialManager::GoToStep(int index) {
    LeaveStep();
    currentStepIndex = index;
    const TutorialStep* step = CurrentStep();
    if (!step) return EndTutorial();

    if (overlayHole) overlayHole->SetDimBackground(step->dimBackground);
    Describe(*step);
    LOG_INFO("[Tutorial] step={}", step->localizationKey);
    Focus(*step);
    if (step->target) BringToFront(step->target->node());

    // A step with neither a click nor `progress` moves on after its delay, at once if that is 0.
    // One with `progress` gets a timer only for a positive delay; without it, `LateUpdate` alone
    // moves it on.
    if (step->WaitsForClick())
        step->targetButton->onClick.Add(this, &TutorialManager::OnStepDone);
    else if (!step->progress || DelayOf(*step) > 0)
        AdvanceAfter(DelayOf(*step));
}

void TutorialManager::Describe(const TutorialStep& step) {
    const bool localized = !step.localizationKey.empty();
    if (descriptionLocalizer) {
        // Off for a plain text, or a change of language would bring the last entry back.
        descriptionLocalizer->key = step.localizationKey;
        descriptionLocalizer->SetEnabled(localized);
        if (localized) descriptionLocalizer->Refresh();
    }
    if (!localized) SetText(descriptionText, step.description);
}

void TutorialManager::Focus(const TutorialStep& step) {
    if (!overlayHole) return;
    overlayHole->FocusOnTarget(step.target,
                               step.holeRadiusOverride > 0 ? step.holeRadiusOverride : overlayHole->defaultRadius);
}

float TutorialManager::DelayOf(const TutorialStep& step) const {
    // 0 is a delay of its own, not a missing one: with a default of 2, a step set to 0 moves on at
    // once and a step at -1 waits 2 seconds.
    return step.delayBeforeNextStep >= 0 ? step.delayBeforeNextStep : nextStepDelayDefault;
}

void TutorialManager::OnStepDone() {
    const TutorialStep* step = CurrentStep();
    if (!step) return;
    // Unhooks the click, so a second press during the delay cannot advance twice. It also clears
    // `stepDone`, which is why the flag is set after it.
    LeaveStep();
    stepDone = true;
    // The hole stays closed through the delay because `stepDone` stops `LateUpdate` from focusing
    // again. Without a delay it moves straight to the next target.
    if (overlayHole && DelayOf(*step) > 0) overlayHole->DisableHole();
    AdvanceAfter(DelayOf(*step));
}

void TutorialManager::AdvanceAfter(float seconds) {
    if (seconds <= 0) return GoToStep(currentStepIndex + 1);
    autoStepCoroutine = After(seconds, [this] {
        // Brings the layout up to date first, so that `GoToStep` measures the next target where it
        // now lies.
        Canvas::UpdateLayout();
        GoToStep(currentStepIndex + 1);
    });
}

void TutorialManager::LateUpdate() {
    const TutorialStep* step = CurrentStep();
    if (!step || stepDone) return;
    Focus(*step); // Targets move: the menu slides, a list scrolls, the window changes its size.

    using enum TutorialStep::Progress;
    const TutorialStep::Progress progress = step->progress ? step->progress() : Waiting;
    if (progress == Done) return GoToStep(currentStepIndex + 1);
    const bool outOfReach = progress == Impossible || (step->WaitsForClick() && !CanBePressed(*step->targetButton));
    // One reachable frame starts the count again: 0.6 seconds out, a moment back and 0.6 out again
    // does not step back. Real time keeps it counting while the game's time stands still.
    secondsOutOfReach = outOfReach ? secondsOutOfReach + Time::realDelta : 0;
    if (secondsOutOfReach > patienceSeconds) StepBack();
}

/// As if the overlay were not there.
bool TutorialManager::CanBePressed(const Button& button) const {
    if (!button.node().IsActiveInHierarchy() || !button.IsInteractable()) return false;
    Image* overlay = overlayHole ? overlayHole->overlayImage.Get() : nullptr;
    // Off only for the hit test below. No return may come between the two switches, or the overlay
    // would go on letting presses through.
    if (overlay) overlay->takesPresses = false;
    const Vector2 point = RectOf(button.node()).ScreenRect().Center();
    // A centre outside the screen counts as out of reach, even if part of the button still shows.
    const Graphic* hit = Rect{{}, Screen::Size()}.Contains(point) ? Canvas::GraphicAt(point) : nullptr;
    if (overlay) overlay->takesPresses = true;
    // The topmost graphic may be a label or icon on the button, so anything under its node counts
    // as the button.
    return hit && hit->node().IsUnder(&button.node());
}

void TutorialManager::StepBack() {
    // From step 5, if 4 awaits no click and the button of 3 can be pressed, this returns to 3, and
    // the steps after it play again.
    for (int index = currentStepIndex - 1; index >= 0; --index)
        if (steps[index].WaitsForClick() && CanBePressed(*steps[index].targetButton)) return GoToStep(index);
    EndTutorial(); // The player has gone off somewhere else, and the overlay must not keep them there.
}

void TutorialManager::EndTutorial() {
    // Comes before `isRunning` is cleared, as `LeaveStep` needs the current step to unhook its
    // button.
    LeaveStep();
    isRunning = false;
    ShowInterface(false);
    SetText(descriptionText, "");
    Preferences::SetInt(TutorialDoneKey, 1);
    Preferences::Save();
    OfferDailyReward();
}

void TutorialManager::OfferDailyReward() {
    if (dailyLoginRewardPanel) dailyLoginRewardPanel->SetActive(DailyAttendancePopup::HasRewardAvailableToday());
}

} // namespace pelmora
