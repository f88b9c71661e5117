/*
 * Lays out the Planet tab's derived rows at extreme masses and radii, in two languages and three
 * screen widths, and measures the rectangles that result. Every combination is edited into the one
 * open panel and given frames to settle before it is measured.
 */
#include "app/MainSceneTest.h"
#include "engine/input/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {
namespace {

/// The Planet tab, open, with the planet at the ends of its hard ranges.
class PanelSceneTest : public MainSceneTest {
protected:
    PanelSceneTest() {
        Canvas().At("AttendancePanel").SetActive(false);
        Click("EarthFuncionMenu");
        RunFrames(2);
    }

    UIDefaultsBinder& panel = Built<UIDefaultsBinder>();
};

// A ratio of many digits and its Korean caption once ran into the value beside them.
TEST_F(PanelSceneTest, TheDerivedRowsRatiosKeepClearOfTheirValuesAtTheEndsOfTheRanges) {
    using enum UIDefaultsBinder::ExtremeType;
    const std::string page = "Menu/MenuScroll/Viewport/OutlineContent/";
    // Surface gravity goes as mass over radius squared, so these pairs give 1 / 50² = 0.0004 and
    // 100 / 0.01² = 1,000,000 times the Earth's: long ratios at both ends.
    for (const auto& [mass, radius] : {std::pair{1.0f, 50.0f}, std::pair{100.0f, 0.01f}})
        for (const char* language : {"en", "ko"})
            for (const int width : {1200, 1600, 2100}) {
                SCOPED_TRACE(fmt::format("mass {} and radius {} in {} at {}x900", mass, radius, language, width));
                Localization::SetLocale(language);
                Screen::Resize(width, 900);
                panel.Edit(Mass, mass, false);
                panel.Edit(Radius, radius, false);
                RunFrames(2);
                for (const char* row : {"2.Volume", "5.Surface gravity", "6.Escape velocity", "9.Density"}) {
                    SCOPED_TRACE(row);
                    const Rect ratio = ScreenRectOf(page + row + "/Ratio");
                    // Rectangles alone would miss a text too long for its own label, so overflow
                    // is checked as well.
                    EXPECT_FALSE(Canvas().At(page + row + "/NumberFrame/Text").Get<Label>()->Overflows());
                    EXPECT_LT(ratio.max.x, ScreenRectOf(page + row + "/NumberFrame/Text").min.x);
                    for (const char* part : {"EarthMultiText", "EarthText"}) {
                        const Rect text = ScreenRectOf(page + row + "/Ratio/" + part);
                        // Half a pixel of slack keeps rounding in the layout from failing the
                        // test.
                        EXPECT_GE(text.min.x, ratio.min.x - 0.5f) << part;
                        EXPECT_LE(text.max.x, ratio.max.x + 0.5f) << part;
                        EXPECT_FALSE(Canvas().At(page + row + "/Ratio/" + part).Get<Label>()->Overflows()) << part;
                    }
                }
            }
}

} // namespace
} // namespace pelmora
