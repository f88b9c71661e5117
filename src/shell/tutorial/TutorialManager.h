#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/tutorial/TutorialOverlayHoleController.h"

namespace pelmora {

struct TutorialStep {
    enum class Progress { Waiting, Done, Impossible };

    std::string description; ///< Shown when there is no key.
    std::string localizationKey;
    Ref<UiRect> target; ///< Without one, the hole stays as it was.
    Ref<Button> targetButton;
    bool waitForClickOnTarget = false;
    float holeRadiusOverride = 0; ///< 0 for the overlay's own.
    bool dimBackground = true;
    float delayBeforeNextStep = -1; ///< In scaled seconds; -1 for the manager's default.
    /// For a step that waits for something other than a button. A delay is then the longest that it waits.
    std::function<Progress()> progress;

    bool WaitsForClick() const { return waitForClickOnTarget && targetButton; }
};

/// Walks a new player through its steps once, and after that and on every later start offers the daily reward.
/// When the player has put a step's button out of reach, it goes back to the last one that can be pressed.
class TutorialManager : public Component {
public:
    static constexpr std::string_view TutorialDoneKey = "TutorialDone_v1";

    std::vector<TutorialStep> steps;
    Ref<Node> tutorialRootPanel;
    Ref<TutorialOverlayHoleController> overlayHole;
    Ref<Label> descriptionText;
    Ref<Node> skipButton;
    Ref<LocalizedText> descriptionLocalizer;
    float nextStepDelayDefault = 0;
    Ref<Node> dailyLoginRewardPanel;

    bool IsRunning() const { return isRunning; }
    int CurrentStepIndex() const { return currentStepIndex; }
    /// Null while none is on screen.
    const TutorialStep* CurrentStep() const;
    void OnClickSkip() { EndTutorial(); }

private:
    void Start() override;
    void LateUpdate() override;
    void ShowInterface(bool shown);
    void GoToStep(int index);
    void LeaveStep();
    void Describe(const TutorialStep& step);
    void Focus(const TutorialStep& step);
    float DelayOf(const TutorialStep& step) const;
    void OnStepDone();
    void AdvanceAfter(float seconds);
    bool CanBePressed(const Button& button) const;
    void StepBack();
    void EndTutorial();
    void OfferDailyReward();

    int currentStepIndex = -1;
    bool isRunning = false;
    bool stepDone = false; ///< Only its delay is left.
    float secondsOutOfReach = 0;
    RoutineHandle autoStepCoroutine;
};

} // namespace pelmora
