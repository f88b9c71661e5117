/*
 * Arms the game's target picks by their menu buttons and checks how they end, what they show and
 * what they give back. One table describes the picks, and the tests either walk through it or take
 * entries by index. A pick is armed by a press, given its place by a tap that spans two frames,
 * and ended by a cancel, a reset or the way to Mars. The geometry is checked in screen space, by
 * projecting the Earth, the Moon and the marker through the main camera.
 */
#include "app/MainSceneTest.h"
#include "celestial/blackhole/BlackHolePlacementFlow.h"
#include "celestial/moon/MoonOrbit.h"
#include "celestial/waterplanet/WaterPlanetSpawnController.h"
#include "core/environment/GameConfig.h"
#include "engine/input/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "impacts/launch/EarthquakeSpawnController.h"
#include "impacts/launch/MeteorSpawnController.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "mars/mode/MarsSimulationController.h"
#include "mars/view/MarsPlanetView.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/menu/SimpleToggleView.h"
#include "shell/panel/UIDefaultsBinder.h"
#include "weather/cyclone/CycloneCloudSystem.h"
#include "weather/cyclone/CycloneDisasterController.h"

namespace pelmora {
namespace {

/// A pick as the player arms it, with the button that does it and what shows that it waits for its tap.
struct ArmedPick {
    // Names the pick in failure messages, and also lets a test skip the black hole.
    const char* name;
    // Not owned: the text must outlive the pick.
    const char* button;
    std::function<bool()> isArmed;
};

// The order matters, since tests take the meteor as [0], the cyclone as [3] and the black hole as
// [5].
std::vector<ArmedPick> EveryPick() {
    const auto disasters = [](std::string_view entry) {
        return std::string("Menu/MenuScroll/Viewport/DisasterContent/").append(entry);
    };
    // Static, because the picks keep pointers into these strings after the function has returned.
    static const std::vector<std::string> buttons{
        disasters("1.MeteoriteAttackBtn"),   disasters("3.NuclearAttackBtn"),
        disasters("2.EarthquakeAttackBtn"),  disasters("7.CycloneExecute"),
        disasters("5.WaterPlanetAttackBtn"), "Menu/MenuScroll/Viewport/SpaceContent/1.BlackHoleAttackBtn"};
    // The checks look their controller up at each call, so a pick from this table can still be
    // asked after the scene has been loaded anew. The meteor and the warhead share one
    // controller's pick, so their checks cannot tell which of the two is armed.
    return {
        {"meteor", buttons[0].c_str(), [] { return Built<MeteorSpawnController>().Pick().IsArmed(); }},
        {"warhead", buttons[1].c_str(), [] { return Built<MeteorSpawnController>().Pick().IsArmed(); }},
        {"earthquake", buttons[2].c_str(), [] { return Built<EarthquakeSpawnController>().Pick().IsArmed(); }},
        {"cyclone", buttons[3].c_str(), [] { return CycloneDisasterController::Instance->IsSelecting(); }},
        {"water planet", buttons[4].c_str(), [] { return Built<WaterPlanetSpawnController>().Pick().IsArmed(); }},
        {"black hole", buttons[5].c_str(),
         [] {
             return Built<BlackHolePlacementFlow>().CurrentState() == BlackHolePlacementFlow::State::ChoosingPosition;
         }},
    };
}

class PickSceneTest : public MainSceneTest {
protected:
    PickSceneTest() {
        // A coarse Mars: building the real one would be most of each test.
        assets->terrainMesh = MarsPlanetView::BuildSphere(48, 24, nullptr);
        Canvas().At("AttendancePanel").SetActive(false);
    }

    void Arm(const ArmedPick& pick) {
        Click(pick.button);
        RunFrames();
        ASSERT_TRUE(pick.isArmed()) << pick.name;
    }
    // The frame between press and release lets the game see the two apart, and the unchanged point
    // keeps it a tap and not a drag.
    void Tap(Vector2 point) {
        Input::Press(0, point);
        RunFrames();
        Input::Release(0, point);
        RunFrames();
    }
    // The depth is dropped, so a point behind the eye gets a position as well; the caller must
    // know that the point lies in front.
    static Vector2 OnScreen(Vector3 world) {
        const Vector3 point = Camera::Main()->WorldToScreen(world);
        return {point.x, point.y};
    }
    void GoToMars() {
        Click("MarsFuncionMenu");
        while (mars.IsLoading()) RunFrames();
        ASSERT_TRUE(mars.IsMars());
    }
    // Runs no frame, so the caller can still look at the old scene before a load replaces it.
    void Reset() {
        Click("TopBar/TopBarMenu/ActionViewport/ActionList/ResetBtnCell/ResetBtn");
        Click("ResetPanel/YesBtn");
    }

    // Taken once, from the scene the fixture started. A test that loads the scene anew must look
    // things up afresh, as AResetEndsEveryPick does through Canvas() and the picks' own checks.
    UIDefaultsBinder& panel = Built<UIDefaultsBinder>();
    MarsSimulationController& mars = *MarsSimulationController::Instance;
    std::shared_ptr<MarsSimulationAssets> assets =
        Resources::Load<MarsSimulationAssets>(MarsSimulationAssets::resource);
};

// On the Earth the scene is loaded anew at the end of the frame, so the old one is looked at before then.
TEST_F(PickSceneTest, AResetEndsEveryPick) {
    for (const ArmedPick& pick : EveryPick()) {
        Arm(pick);
        const int loads = world().SceneLoadCount();
        Reset();
        // A frame later this would ask the new scene's controllers, which nobody has armed, and
        // would pass whatever the reset did.
        EXPECT_FALSE(pick.isArmed()) << pick.name;
        RunFrames();
        ASSERT_EQ(world().SceneLoadCount(), loads + 1);
        // The new scene needs its attendance panel put away again, as the constructor did for the
        // first one.
        Canvas().At("AttendancePanel").SetActive(false);
        RunFrames();
    }
}

TEST_F(PickSceneTest, EnteringMarsEndsEveryPick) {
    for (const ArmedPick& pick : EveryPick()) {
        Arm(pick);
        GoToMars();
        EXPECT_FALSE(pick.isArmed()) << pick.name;
        Click("EarthFuncionMenu");
        RunFrames(2);
        ASSERT_FALSE(mars.IsMars());
    }
}

TEST_F(PickSceneTest, AResetOnMarsPutsTheEarthsPanelBackAndClearsTheStorms) {
    panel.Edit(UIDefaultsBinder::ExtremeType::Rotation, 2, false);
    panel.Edit(UIDefaultsBinder::ExtremeType::Mass, 3, false);
    CycloneCloudSystem::Instance->Spawn(Vector3::forward, 3);
    ASSERT_EQ(CycloneCloudSystem::Instance->Storms().size(), 1);
    // Read after the rotation was set to 2, yet expected at the end as the spin at scale 1: the
    // edit scales the planet's spin and leaves this rate alone.
    const float earthSpin = SimpleToggleView::Instance->onRotationDegPerDay;
    GoToMars();

    const int loads = world().SceneLoadCount();
    Click("ResetPanel/YesBtn");
    RunFrames();
    // On Mars the reset loads no scene, so the Earth's values have to be put back one by one,
    // which the checks below look at.
    ASSERT_EQ(world().SceneLoadCount(), loads);
    EXPECT_EQ(panel.rotationScale, 1);
    EXPECT_EQ(panel.CurrentMassScale(), 1);
    EXPECT_FLOAT_EQ(Built<GameConfig>().rotationPeriod_km, 0.465f);
    EXPECT_EQ(CycloneCloudSystem::Instance->Storms().size(), 0);

    Click("EarthFuncionMenu");
    RunFrames(2);
    EXPECT_EQ(Built<PlanetSpinBySimDay>().degreesPerSimDay, earthSpin);
}

// Every pick on the globe asks for its tap with one line, and once the player taps, away from the middle of the globe
// as anywhere, the line goes and a marker stands on the place until the pick ends.
TEST_F(PickSceneTest, EveryGlobePickShowsItsLineUntilTheTapAndThenMarksThePlace) {
    const Node& hint = Canvas().At("PickHint");
    const Node& earth = *Built<EarthOrCameraRotate>().earth;
    const Vector2 middle = OnScreen(earth.Position());
    // The length on the screen of 1000 units sideways from the Earth's centre, which makes the tap
    // and its tolerance independent of the screen's size.
    const float radius = Distance(OnScreen(earth.Position() + Camera::Main()->node().Right() * 1000), middle);
    // The tap lies about 0.57 of that length from the middle, since 0.45² + 0.35² = 0.325. A
    // marker wrongly put at the centre would therefore miss it.
    const Vector2 tap = middle + Vector2{0.45f, 0.35f} * radius;
    for (const ArmedPick& pick : EveryPick()) {
        // The black hole is not placed on the globe and asks with a line of its own.
        if (std::string_view(pick.name) == "black hole") continue;
        Arm(pick);
        EXPECT_TRUE(hint.IsActiveInHierarchy()) << pick.name;
        // From the second pick on, this also shows that the marker of the one before is gone.
        EXPECT_EQ(World::FindNode("Target marker"), nullptr) << pick.name;

        Tap(tap);
        EXPECT_FALSE(hint.IsActiveInHierarchy()) << pick.name;
        const Node* marker = World::FindNode("Target marker");
        ASSERT_NE(marker, nullptr) << pick.name;
        EXPECT_LT(Distance(OnScreen(marker->Position()), tap), 0.03f * radius) << pick.name;

        DisasterSelectionManager::Instance->CancelAll();
        RunFrames();
        EXPECT_EQ(World::FindNode("Target marker"), nullptr) << pick.name;
        EXPECT_FALSE(hint.IsActiveInHierarchy()) << pick.name;
    }
}

// The storm's place is asked about in a popup that leaves the globe free: a later tap there moves the place, and the
// marker with it.
TEST_F(PickSceneTest, ALaterTapMovesTheCyclonesPlaceAndItsMarker) {
    Arm(EveryPick()[3]);
    const Vector2 middle = OnScreen(Built<EarthOrCameraRotate>().earth->Position());
    // Nothing is cancelled between the taps, so the second must move the place and not start a new
    // pick.
    for (const Vector2 tap : {middle + Vector2{-120, 90}, middle + Vector2{100, 140}}) {
        Tap(tap);
        const Node* marker = World::FindNode("Target marker");
        ASSERT_NE(marker, nullptr);
        EXPECT_LT(Distance(OnScreen(marker->Position()), tap), 10);
        // The stored place is checked apart from the marker, so that the two cannot drift away
        // from each other unnoticed.
        EXPECT_LT(Distance(OnScreen(CycloneDisasterController::Instance->Pick().WorldPoint()), tap), 10);
    }
}

// The spin comes back as the player has set it: at their rate, or not at all while the switch is off.
TEST_F(PickSceneTest, ACancelledCyclonePickGivesThePlayersSpinBack) {
    CycloneDisasterController& cyclone = *CycloneDisasterController::Instance;
    SimpleToggleView& spinSwitch = *SimpleToggleView::Instance;
    // A reference, so each check below reads the rate of that moment.
    const float& spin = Built<PlanetSpinBySimDay>().degreesPerSimDay;
    const float earthSpin = spinSwitch.onRotationDegPerDay;
    panel.Edit(UIDefaultsBinder::ExtremeType::Rotation, 2, false);
    // With the switch on, the cancel must bring back twice the Earth's rate. With it off, the spin
    // is 0 all along, and the check catches a cancel that would start it.
    for (const bool on : {true, false}) {
        spinSwitch.SetToggle(on);
        Arm(EveryPick()[3]);
        EXPECT_EQ(spin, 0);
        cyclone.CancelTargetSelection();
        EXPECT_EQ(spin, on ? 2 * earthSpin : 0) << "switch on: " << on;
    }
}

// The lines that ask for a pick lie over the air's bright limb, the menu stays open beside them and the Moon passes:
// each stands on its plate, clear of the menu, of its button and of the Moon, in both languages and at every shape.
TEST_F(PickSceneTest, EachPickLineStandsOnItsPlateClearOfTheMenuAndOfTheMoonAtEveryShape) {
    Node& moon = *World::FindNode("Moon");
    // The orbit would move the Moon away from where the test puts it.
    moon.Get<MoonOrbit>()->SetEnabled(false);
    const Node& earth = *Built<EarthOrCameraRotate>().earth;
    const std::pair<ArmedPick, const char*> lines[]{{EveryPick()[0], "PickHint"},
                                                    {EveryPick()[5], "BlackholePanel/ChooseText"}};
    Click("EarthFuncionMenu");
    RunSeconds(1);
    for (const auto& [pick, path] : lines) {
        Arm(pick);
        for (const char* language : {"en", "ko"})
            for (const int width : {1440, 1920, 2520})
                for (const bool moonInTheWay : {false, true}) {
                    SCOPED_TRACE(fmt::format("{} in {} at {}x1080, the Moon {}", pick.name, language, width,
                                             moonInTheWay ? "in the way" : "away"));
                    Localization::SetLocale(language);
                    Screen::Resize(width, 1080);
                    const Camera& camera = *Camera::Main();
                    // Behind the eye and out of the picture, so that the line first takes its
                    // undisturbed place.
                    moon.SetPosition(camera.node().Position() - camera.node().Forward() * 1000);
                    RunFrames(2);
                    if (moonInTheWay) {
                        // In front of the Earth, where the line stood.
                        const Ray ray = camera.ScreenPointToRay(ScreenRectOf(path).Center());
                        // At 0.85 of the distance to the Earth's centre, on the ray through the
                        // line's middle, the Moon covers the line. The two frames after it give
                        // the line time to move clear.
                        moon.SetPosition(ray.origin +
                                         ray.direction * 0.85f * Distance(camera.node().Position(), earth.Position()));
                        RunFrames(2);
                    }
                    const Vector2 moonCentre = OnScreen(moon.Position());
                    const float moonRadius =
                        Distance(OnScreen(moon.Position() + camera.node().Right() * MainScene::moonRadius), moonCentre);
                    // The square around the Moon's disk is stricter than the disk itself at the
                    // corners. It means something only while the Moon is in front of the eye,
                    // hence the condition in the last check.
                    const Rect moonBox{moonCentre - Vector2{1, 1} * moonRadius,
                                       moonCentre + Vector2{1, 1} * moonRadius};
                    const Rect screen{{0, 0}, Screen::Size()};
                    const Rect menu = ScreenRectOf("Menu"), button = ScreenRectOf("TopBar/TopBarMenu/MenuButton");
                    // A closed menu would make the overlap check below pass without proving
                    // anything.
                    ASSERT_LT(menu.min.x, screen.max.x) << "the menu is open";

                    const std::string platePath = std::string(path) + "Plate";
                    ASSERT_TRUE(Canvas().At(platePath).IsActiveInHierarchy());
                    EXPECT_GT(Canvas().At(platePath).Get<Image>()->color.a, 0.8f);
                    const Rect plate = ScreenRectOf(platePath);
                    Label& line = *Canvas().At(path).Get<Label>();
                    const Rect box = line.node().Get<UiRect>()->ScreenRect();
                    // Half the text's width, taken from the label's own units to the screen's. A
                    // block of 300 in a label 600 wide that covers 900 pixels gives 300 * 900 /
                    // 600 / 2 = 225 pixels to each side of the centre.
                    const float half = line.Block().width * box.Width() / line.node().Get<UiRect>()->Size().x / 2;
                    const Rect text{{box.Center().x - half, box.min.y}, {box.Center().x + half, box.max.y}};
                    EXPECT_FALSE(line.Overflows());
                    // A label shrunk to fit would not overflow, so its size is compared with the
                    // style's as well.
                    EXPECT_GE(line.Block().size, line.Style().size) << "the line is whole, not shrunk";
                    EXPECT_LE(plate.min.x, text.min.x);
                    EXPECT_GE(plate.max.x, text.max.x);
                    EXPECT_LE(plate.min.y, text.min.y);
                    EXPECT_GE(plate.max.y, text.max.y);
                    for (const Rect& other : {menu, button}) EXPECT_FALSE(plate.Overlaps(other));
                    EXPECT_FALSE(moonInTheWay && text.Overlaps(moonBox));
                }
    }
}

} // namespace
} // namespace pelmora
