#include "app/MainSceneTest.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/tutorial/TutorialManager.h"

namespace pelmora {
namespace {

/// A first start, walked as far as the step that asks the player to confirm the meteor.
class TutorialSceneTest : public MainSceneTest {
protected:
    TutorialSceneTest() : MainSceneTest(false) {
        for (const char* path :
             {"EarthFuncionMenu", "Menu/Tabs/Disaster", "Menu/MenuScroll/Viewport/DisasterContent/1.Meteorite",
              "Menu/MenuScroll/Viewport/DisasterContent/1.MeteoriteBtn/x10",
              "Menu/MenuScroll/Viewport/DisasterContent/1.MeteoriteAttackBtn"}) {
            Click(path);
            RunFrames(2);
        }
        const Vector3 earth = Camera::Main()->WorldToScreen(Built<EarthOrCameraRotate>().earth->Position());
        Input::Press(0, {earth.x, earth.y});
        RunFrames();
        Input::Release(0, {earth.x, earth.y});
        RunSeconds(1);
    }

    TutorialManager& tutorial = Built<TutorialManager>();
};

// The step's card stands over the menu's rows, and its hand points from below at a button low on the screen.
TEST_F(TutorialSceneTest, TheConfirmStepsCardHidesTheRowsBehindAndItsHandStaysInViewAtEveryShape) {
    ASSERT_EQ(tutorial.CurrentStep()->localizationKey, "TUTORIAL_CONFIRM");
    // Blended in linear light, even the 3 % that a popup lets through shows bright names through the text.
    EXPECT_EQ(Canvas().At("Tutorial/Card").Get<Image>()->color.a, 1);
    for (const int width : {1440, 1920, 2520}) {
        SCOPED_TRACE(fmt::format("at {}x1080", width));
        Screen::Resize(width, 1080);
        RunFrames(2);
        // The focus is set once the step begins, and the screen's new shape moves the button.
        tutorial.overlayHole->FocusOnTarget(tutorial.CurrentStep()->target.Get(), 0.2f);
        const Rect screen{{0, 0}, Screen::Size()};
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            const Rect hand = ScreenRectOf("Tutorial/Pointer/Hand");
            ASSERT_TRUE(screen.Contains(hand.min) && screen.Contains(hand.max)) << "frame " << frame;
        }
        // Its fingertip, at the top of the hand, still lies on the button.
        const Rect hand = ScreenRectOf("Tutorial/Pointer/Hand"), yes = ScreenRectOf("MeteorPanel/YesBtn");
        EXPECT_TRUE(yes.Contains({hand.Center().x, hand.max.y - 0.2f * hand.Height()}));
    }
}

} // namespace
} // namespace pelmora
