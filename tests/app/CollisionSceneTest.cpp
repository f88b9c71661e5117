#include "app/MainSceneTest.h"
#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/NBodyBody.h"
#include "celestial/collision/PlanetCollisionStageController.h"
#include "celestial/collision/PlanetOrbitDesigner.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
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

// What the player pays for is on the screen as the drag draws it: the planet, the Earth where it will start and the
// whole line, and there is room round every planet to draw a miss, a graze, a tear and a head-on shot.
TEST_F(CollisionSceneTest, EveryStageHoldsTheEarthAndTheWholeLineWithRoomForEveryKindOfOrbit) {
    auto* stage = World::Find<PlanetCollisionStageController>(Inactive::Include);
    ASSERT_TRUE(stage);
    PlanetOrbitDesigner& designer = *stage->orbitDesigner;
    const auto onScreen = [](Vector3 point) {
        const Vector3 at = Camera::Main()->WorldToScreen(point);
        return at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= Screen::Size().x && at.y <= Screen::Size().y;
    };
    const auto toScreen = [](Vector3 point) {
        const Vector3 at = Camera::Main()->WorldToScreen(point);
        return Vector2{at.x, at.y};
    };
    const Color red{1, 0, 0, 1}, orange{1, 0.6f, 0, 1}, white{1, 1, 1, 1};

    for (const auto& [width, height] : {std::pair(1200, 900), std::pair(1280, 720), std::pair(1680, 720)})
        for (const char* planet :
             {"MERCURY", "VENUS", "EARTH", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO", "SUN"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", planet, width, height));
            Screen::Resize(width, height);
            stage->SelectPlanetById(planet);
            RunSeconds(1);
            const NBodyBody& centre = *designer.centralBody;
            EXPECT_TRUE(onScreen(centre.position));
            EXPECT_TRUE(onScreen(designer.orbitingBody->position)) << "the Earth, where it stands at first";

            const float inner = designer.shape.minRadius, outer = designer.shape.maxRadius;
            const float radius = centre.radius / 0.9f;
            std::set<std::tuple<float, float, float>> kinds;
            bool headOn = false;
            for (const float across : {0.05f, 0.35f, 0.65f, 0.95f})
                for (const float degrees : {0.0f, 15.0f, 30.0f, 45.0f, 90.0f, -60.0f}) {
                    const float r = Lerp(inner, outer, across), a = degrees * degToRad;
                    const Vector3 to = centre.position + Vector3{std::cos(a), 0, std::sin(a)} * r;
                    const Vector2 press = toScreen(centre.position + Vector3{0.7f * radius, 0, 0});
                    Input::Press(0, press);
                    RunFrames();
                    Input::Move(0, Lerp(press, toScreen(to), 0.5f));
                    RunFrames();
                    Input::Move(0, toScreen(to));
                    RunFrames();
                    Input::Release(0, toScreen(to));
                    RunFrames();
                    const std::vector<Vector3> line = designer.orbitLine->points;
                    ASSERT_GE(line.size(), 2);
                    for (const Vector3& point : line)
                        ASSERT_TRUE(onScreen(point)) << across << " " << degrees << " " << toScreen(point).x << ","
                                                     << toScreen(point).y << " of " << Distance(point, centre.position);
                    const Color colour = designer.orbitLine->startColor;
                    // An orbit runs from the Earth, a head-on shot from the planet to it.
                    const bool straight = colour == designer.straightPreviewColor;
                    EXPECT_THAT(designer.orbitingBody->position, IsNear(straight ? line.back() : line.front(), 0.5f));
                    if (straight)
                        headOn = true;
                    else
                        kinds.emplace(colour.r, colour.g, colour.b);
                    designer.OnNoButton();
                    RunFrames();
                }
            EXPECT_TRUE(headOn);
            EXPECT_TRUE(kinds.contains({red.r, red.g, red.b}));
            EXPECT_TRUE(kinds.contains({white.r, white.g, white.b}));
            // A graze that only stretches the Earth, where the tides reach beyond the zone that would catch it and
            // draw it in. No tides act on the Earth that meets the small rocky planets, so no line promises them.
            const float caught = 3 * (centre.radius + designer.orbitingBody->radius);
            const std::string_view id = planet;
            if (id == "MERCURY" || id == "VENUS" || id == "MARS" || id == "PLUTO") {
                EXPECT_FALSE(kinds.contains({orange.r, orange.g, orange.b}));
            } else if (stage->earthStretch->rocheEnterDistance > caught) {
                EXPECT_TRUE(kinds.contains({orange.r, orange.g, orange.b}));
            }
        }
}

} // namespace
} // namespace pelmora
