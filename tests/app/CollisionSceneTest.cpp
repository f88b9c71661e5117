#include "app/MainSceneTest.h"
#include "engine/input/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace pelmora {
namespace {

/// The collision stage as the player opens it from the Space tab.
class CollisionSceneTest : public MainSceneTest {
protected:
    CollisionSceneTest() { Canvas().At("AttendancePanel").SetActive(false); }
};

// The drag hint lies over the Sun's bright disc, and the player may open the menu again beside it.
TEST_F(CollisionSceneTest, TheDragHintStaysOnItsPlateAndClearOfTheMenuAtEveryShapeOfScreen) {
    Click("Menu/MenuScroll/Viewport/SpaceContent/2.CollisionBtn/Row2/SUN");
    Click("EarthFuncionMenu");
    RunSeconds(1);
    const Node& guide = Canvas().At("PlanetGuideText");
    ASSERT_TRUE(guide.IsActiveInHierarchy());

    for (const char* language : {"en", "ko"})
        for (const int width : {1440, 1920, 2520}) {
            SCOPED_TRACE(fmt::format("{} at {}x1080", language, width));
            Localization::SetLocale(language);
            Screen::Resize(width, 1080);
            RunFrames(2);
            const Rect screen{{0, 0}, Screen::Size()};
            const Rect menu = ScreenRectOf("Menu"), button = ScreenRectOf("TopBar/TopBarMenu/MenuButton");
            ASSERT_LT(menu.min.x, screen.max.x) << "the menu is open";

            const Rect plate = ScreenRectOf("PlanetGuideTextPlate");
            EXPECT_TRUE(Canvas().At("PlanetGuideTextPlate").IsActiveInHierarchy());
            EXPECT_GT(Canvas().At("PlanetGuideTextPlate").Get<Image>()->color.a, 0.8f);
            for (Label* line : guide.GetAllInChildren<Label>()) {
                const Rect text = line->node().Get<UiRect>()->ScreenRect();
                EXPECT_FALSE(line->Overflows());
                EXPECT_FALSE(text.Overlaps(menu));
                EXPECT_FALSE(text.Overlaps(button));
                EXPECT_GE(text.min.x, screen.min.x);
                // Its glyphs lie on the plate.
                const float half = std::min(line->WishedWidth().preferred, text.Width()) / 2;
                EXPECT_LE(plate.min.x, text.Center().x - half);
                EXPECT_GE(plate.max.x, text.Center().x + half);
                EXPECT_LE(plate.min.y, text.min.y);
                EXPECT_GE(plate.max.y, text.max.y);
            }
            EXPECT_FALSE(plate.Overlaps(menu));
            EXPECT_FALSE(plate.Overlaps(button));
        }

    // The plate goes with the hint once the player starts to drag.
    Canvas().At("PlanetGuideText").SetActive(false);
    RunFrames();
    EXPECT_FALSE(Canvas().At("PlanetGuideTextPlate").IsActiveInHierarchy());
}

} // namespace
} // namespace pelmora
