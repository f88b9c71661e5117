/*
 * Runs the tutorial over a small canvas and checks how it moves between steps, ends and lets
 * presses through. The manager shows a step's text and advances after a delay or after a press on
 * the target button. It ends by hiding its overlay, opening the daily reward and storing a mark,
 * and `HasEnded` wants all three. The tests let frames pass between actions, because steps change
 * over time and not within the click itself.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "shell/tutorial/TutorialHoleTest.h"
#include "shell/tutorial/TutorialManager.h"
#include "shell/tutorial/TutorialOverlayRaycastFilter.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

/// Two buttons under an overlay, the first in the middle of the screen.
class TutorialTest : public WorldTest {
protected:
    TutorialTest() {
        world().Build([this] {
            Node& canvas = World::Create("Canvas");
            RectOf(canvas);
            canvas.Add<Canvas>();
            for (const float x : {0.0f, 700.0f}) {
                Node& node = AddRect(canvas, "Button", Placement::At({0.5f, 0.5f}, {x, 0}, {100, 100}));
                node.Add<Image>();
                buttons.push_back(&node.Add<Button>());
            }
            Node& root = AddRect(canvas, "Tutorial");
            // The overlay's canvas sorts above the buttons, so a press reaches them only through
            // the hole.
            root.Add<Canvas>().sortingOrder = 1;
            root.Add<Image>().material = Material::Transparent("tutorial_overlay", Blend::Alpha);
            tutorial = canvas.Add<TutorialManager>();
            tutorial->tutorialRootPanel = root;
            tutorial->overlayHole = root.Add<TutorialOverlayRaycastFilter>().holeController =
                root.Add<TutorialOverlayHoleController>();
            tutorial->descriptionText = AddRect(root, "Text").Add<Label>();
            tutorial->dailyLoginRewardPanel = AddRect(canvas, "Daily");
            tutorial->dailyLoginRewardPanel->SetActive(false);
        });
    }

    TutorialStep PressStep(int button, std::string text) const {
        return {.description = std::move(text),
                .target = RectOf(buttons[button]->node()),
                .targetButton = buttons[button],
                .waitForClickOnTarget = true};
    }
    const std::string& Text() const { return tutorial->descriptionText->Text(); }
    bool HasEnded() const {
        return !tutorial->tutorialRootPanel->IsActive() && tutorial->dailyLoginRewardPanel->IsActive() &&
               Preferences::GetInt("TutorialDone_v1") == 1;
    }

    Ref<TutorialManager> tutorial;
    std::vector<Button*> buttons;
};

TEST_F(TutorialTest, AdvancesByPressesAndDelays) {
    tutorial->nextStepDelayDefault = 1;
    tutorial->steps = {
        {.description = "at once", .delayBeforeNextStep = 0}, PressStep(0, "press"), {.description = "timed"}};
    // The first step passes without delay, and the second waits for its press however long that
    // takes.
    RunSeconds(3);
    EXPECT_EQ(Text(), "press");
    buttons[0]->onClick();
    RunSeconds(0.6f);
    EXPECT_FALSE(tutorial->overlayHole->HasHole());
    // The two waits add up to 1.2 seconds against a delay of 1. Had this press restarted the
    // delay, only 0.6 seconds would have passed and the text would still be the old one.
    buttons[0]->onClick(); // Must not start the delay afresh.
    RunSeconds(0.6f);
    EXPECT_EQ(Text(), "timed");
    EXPECT_FALSE(Preferences::Has("TutorialDone_v1"));
    RunSeconds(1);
    EXPECT_TRUE(HasEnded());
}

TEST_F(TutorialTest, SkippingEndsAPendingAdvance) {
    tutorial->steps = {{.description = "timed", .delayBeforeNextStep = 1}, PressStep(0, "press")};
    RunFrames();
    tutorial->OnClickSkip();
    EXPECT_TRUE(HasEnded());
    // Hiding the reward by hand makes a second ending visible: if the pending advance still ran,
    // it would show the next text or open the panel again.
    tutorial->dailyLoginRewardPanel->SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(tutorial->dailyLoginRewardPanel->IsActive());
}

TEST_F(TutorialTest, GoesBackToAButtonThatCanBePressedAndGivesUpWhenThereIsNone) {
    tutorial->steps = {PressStep(0, "first"), PressStep(1, "second")};
    RunFrames();
    buttons[0]->onClick();
    RunSeconds(2);
    EXPECT_EQ(Text(), "second");
    // With its button hidden the second step can't be completed, so the tutorial returns to the
    // first, whose button still works.
    buttons[1]->node().SetActive(false);
    RunSeconds(1.2f);
    EXPECT_EQ(Text(), "first");
    // The dialog is added last on the same canvas and gets in the way of the first button as well.
    // No step is left to go back to, so the tutorial ends and counts as done.
    AddRect(tutorial->node(), "Dialog").Add<Image>();
    RunSeconds(1.2f);
    EXPECT_TRUE(HasEnded());
}

TEST_F(TutorialTest, WithoutStepsItIsNotMarkedDone) {
    RunFrames();
    // Asking also removes the line from the log, so it can't fail the test at the end.
    EXPECT_TRUE(Logged("[TutorialManager] Steps"));
    EXPECT_FALSE(Preferences::Has("TutorialDone_v1"));
}

TEST_F(TutorialTest, PressesPassThroughAnEllipse) {
    auto& probe = Make<TutorialHoleTest>();
    probe.overlay = tutorial->overlayHole;
    probe.targetButton = RectOf(buttons[0]->node());
    RunFrames();
    // The arguments are fractions of the screen. The hole ends between 0.2 and 0.25 of the width
    // and of the height from the centre, which makes it an ellipse on a screen that is not square.
    const auto caught = [](float x, float y) { return Canvas::IsOverInterface(Screen::Size() * Vector2{x, y}); };
    EXPECT_FALSE(caught(0.7f, 0.5f));
    EXPECT_FALSE(caught(0.5f, 0.7f));
    EXPECT_TRUE(caught(0.75f, 0.5f));
    EXPECT_TRUE(caught(0.5f, 0.75f));
}

} // namespace
} // namespace pelmora
