/*
 * Checks the parts of the Mars mode that surround the simulation: the calendar, the captions in
 * two languages and the loading overlay. The overlay is run on a real canvas with an animation
 * that only records the time it is asked to show.
 */
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "mars/mode/MarsCaptions.h"
#include "mars/mode/MarsLoadingIndicator.h"
#include "mars/mode/MarsLocalization.h"
#include "mars/mode/MarsSimulationController.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

using MarsModeTest = WorldTest;

// A fraction of a day is dropped, so 1.99 days count as one. The start is clamped before the days
// are added: the year -40 becomes 0001-01-01, and three days later it is 0001-01-04.
TEST(MarsCalendar, StaysWithinTheYears1To9999) {
    EXPECT_EQ(DateAfter(CalendarDay(2024, 2, 28), 1.99), "2024-02-29");
    EXPECT_EQ(DateAfter(CalendarDay(2024, 2, 28), 1e300), "9999-12-31");
    EXPECT_EQ(DateAfter(CalendarDay(123456, 5, 5), 3), "9999-12-31");
    EXPECT_EQ(DateAfter(CalendarDay(-40, 5, 5), 3), "0001-01-04");
}

TEST_F(MarsModeTest, TheTablesHoldEveryCaptionAndTheBuiltInTextsStandInForThem) {
    auto& texts = Make<MarsLocalization>();
    texts.Initialize();
    // The question mark takes the place of the built-in Korean text, so it would show up if the
    // Korean table lacked the caption.
    EXPECT_EQ(texts.Text("?", MarsCaptionOf("MARS_OK").en), "OK");
    Localization::SetLocale("ko");
    EXPECT_EQ(texts.Text("?", MarsCaptionOf("MARS_OK").en), "확인");
    EXPECT_FALSE(Logged("Missing translation"));

    auto& bare = Make<MarsLocalization>([](auto& made) { made.table = "No such table"; });
    bare.Initialize();
    // The locale is still Korean here, so the first of the two built-in texts is returned and the
    // gap is logged.
    EXPECT_EQ(bare.Text("예", "OK"), "예");
    EXPECT_TRUE(Logged("[Mars] Missing translation: ko / MARS_"));
}

TEST_F(MarsModeTest, TheOverlayTakesEveryPressAndLoopsFromEachShowing) {
    float sampled = -1;
    Resources::Register<MarsLoadingIndicator::Animation>(MarsLoadingIndicator::resource, [&] {
        return std::make_shared<MarsLoadingIndicator::Animation>(Template{"Spinner", [](Node&) {}}, 2.0f,
                                                                 [&](Node&, float seconds) { sampled = seconds; });
    });
    Node& canvas = Make<Canvas>([](Canvas& made) { RectOf(made.node()); }).node();
    MarsLoadingIndicator& overlay = MarsLoadingIndicator::Create(canvas);
    RunFrames();
    EXPECT_FALSE(Canvas::IsOverInterface({5, 5}));
    overlay.Show(true);
    RunSeconds(5.5f);
    // The animation lasts 2 seconds, so 5.5 seconds are two whole loops and 1.5 seconds of the
    // third.
    EXPECT_NEAR(sampled, 1.5f, 0.02f);
    EXPECT_TRUE(Canvas::IsOverInterface({5, 5}));
    // Showing an overlay that is already shown starts it again at once, without waiting for a
    // frame.
    overlay.Show(true);
    EXPECT_EQ(sampled, 0);
}

} // namespace
} // namespace pelmora
