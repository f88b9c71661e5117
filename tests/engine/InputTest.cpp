/*
 * Feeds presses, moves and wheel turns to Input and checks what each frame shows of them. Calls
 * made between two frames are queued up, and RunFrames brings them into view as touches with a
 * phase, a position and a delta. The last test starts one step earlier, with SDL events passed
 * through PassToInput.
 */
#include "engine/input/Input.h"

#include "engine/input/Screen.h"
#include "engine/platform/InputEvents.h"
#include "support/WorldTest.h"

#include <SDL_events.h>

namespace pelmora {
namespace {

using enum TouchPhase;

class InputTest : public WorldTest {
protected:
    /// The oldest touch's phase in each frame, until there is none.
    std::vector<TouchPhase> PlayOut() {
        std::vector<TouchPhase> phases;
        // A frame without a touch ends the list, so a second touch has to begin in the frame right
        // after the first one ended. The limit of ten keeps a touch that never ends from hanging
        // the test.
        for (RunFrames(); Input::Primary() && phases.size() < 10; RunFrames())
            phases.push_back(Input::Primary()->phase);
        return phases;
    }
};

TEST_F(InputTest, ATapAndASwipeWithinOneFrameLoseNoPhase) {
    Input::Press(0, {1, 1});
    Input::Release(0, {1, 1});
    Input::Press(0, {5, 5});
    Input::Move(0, {50, 5});
    Input::Release(0, {50, 5});
    EXPECT_THAT(PlayOut(), testing::ElementsAre(Began, Ended, Began, Moved, Ended));
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndTheOldestFingerLeads) {
    Input::Press(7, {10, 10});
    Input::Press(2, {90, 90});
    RunFrames();
    Input::Move(7, {12, 10});
    Input::Move(7, {15, 11});
    Input::TurnWheel(1);
    Input::TurnWheel(2);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2);
    // Finger 7 came down first and leads despite its higher number; its two moves add up from (10,
    // 10) to (15, 11).
    EXPECT_EQ(Input::Primary()->delta, (Vector2{5, 1}));
    EXPECT_EQ(Input::Touches()[1].phase, Stationary);
    EXPECT_EQ(Input::Wheel(), 3);

    RunFrames();
    EXPECT_EQ(Input::Primary()->delta, Vector2{});
    EXPECT_EQ(Input::Wheel(), 0);
}

TEST_F(InputTest, AfterACancelTheFingerOnlyHovers) {
    Input::Press(0, {1, 1});
    RunFrames();
    Input::CancelTouches();
    Input::Move(0, {9, 9});
    Input::Release(0, {9, 9});
    EXPECT_THAT(PlayOut(), testing::ElementsAre(Canceled));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{9, 9}));
}

TEST_F(InputTest, WindowEventsArriveInRealPixelsWithYUpAndAFingerCountsOnce) {
    Screen::Resize(2000, 1000);
    const Vector2 windowSize{1000, 500};
    PassToInput({.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}, windowSize);
    // SDL also reports touches as mouse events under this id; taking them would count the finger
    // twice.
    PassToInput({.button{.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
                windowSize);
    PassToInput({.tfinger{.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.25f}}, windowSize);
    PassToInput({.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}}, windowSize);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2);
    EXPECT_EQ(Input::Touches()[0].position, (Vector2{500, 750}));
    // The window is half the screen's size, and the middle of the mouse's pixel counts: 100.5 * 2
    // = 201 across and 1000 - 50.5 * 2 = 899 up.
    EXPECT_THAT(Input::Touches()[1].position, IsNear(Vector2{201, 899}, 0.01f));
}

} // namespace
} // namespace pelmora
