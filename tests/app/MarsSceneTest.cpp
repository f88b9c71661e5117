/*
 * Plays the Mars mode through the real main scene, pressing the buttons' handlers directly and
 * running frames until the load is over. The fixture swaps in a coarse globe before a test can
 * enter Mars, so the swap must come before the first load. The tests then follow a visit from the
 * press that starts it, through aiming, confirming and paying for an impact, to the return to the
 * Earth, and check what each side keeps, hides or drops on the way.
 */
#include "app/MainSceneTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "impacts/terrain/ImpactDeformer.h"
#include "mars/mode/MarsSimulationController.h"
#include "mars/mode/MarsSimulationUI.h"
#include "shell/panel/UIDefaultsBinder.h"
#include "shell/quality/PlanetQualityChanger.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

class MarsSceneTest : public MainSceneTest {
protected:
    MarsSceneTest() {
        // A coarse globe: building the real one would be most of each test.
        assets->terrainMesh = MarsPlanetView::BuildSphere(48, 24, nullptr);
        canvas.At("AttendancePanel").SetActive(false);
    }

    void Click(std::string_view path) { canvas.At(path).Get<Button>()->onClick(); }
    void ClickInMenu(const std::string& path) { Click("Menu/MenuScroll/Viewport/" + path); }
    // Returns when loading stops, whether it succeeded or failed, so a test that needs Mars must
    // check IsMars() itself.
    void GoToMars() {
        Click("MarsFuncionMenu");
        while (mars.IsLoading()) RunFrames();
    }
    // A failed ASSERT ends only this helper, not the test that called it.
    void AimAt(Vector3 point) {
        mars.BeginSelection();
        ASSERT_TRUE(mars.SelectDirection(point));
    }

    // These are initialised after the base constructor has brought up the main scene and before
    // this constructor's body, which already uses them.
    Node& canvas = *Ref(World::FindNode("Canvas"));
    MarsSimulationController& mars = *MarsSimulationController::Instance;
    EarthOrCameraRotate& rig = Built<EarthOrCameraRotate>();
    std::shared_ptr<MarsSimulationAssets> assets =
        Resources::Load<MarsSimulationAssets>(MarsSimulationAssets::resource);
};

TEST_F(MarsSceneTest, ALoadThatFailsLeavesTheEarthAndIsMadeAfreshAtTheNextPress) {
    // Three loads follow: one without its surface, one without a popup's node, and one with both
    // back in place.
    const TexturePtr surface = std::exchange(assets->surface, nullptr);
    GoToMars();
    EXPECT_TRUE(Logged("[Mars] Missing prepared assets."));
    assets->surface = surface;

    // The node is found while it still has its name, and the reference is kept to give the name
    // back later.
    Node& popupTemplate = canvas.At("EarthquakePanel");
    popupTemplate.name = "Mislaid";
    GoToMars();
    EXPECT_TRUE(Logged("EarthquakePanel"));
    EXPECT_FALSE(mars.IsMars());
    EXPECT_FALSE(canvas.At("Mars Loading Overlay").IsActive());

    popupTemplate.name = "EarthquakePanel";
    GoToMars();
    EXPECT_TRUE(mars.IsMars());
    // Inactive views are counted too, so a globe left behind by a failed attempt would make this
    // more than 1.
    EXPECT_EQ(World::FindAll<MarsPlanetView>(Inactive::Include).size(), 1);
    EXPECT_TRUE(canvas.At("Menu/MenuScroll/Viewport/MarsOutline").IsActive());
    EXPECT_TRUE(canvas.Find("MarsConfirmPanel"));
}

TEST_F(MarsSceneTest, TheEarthKeepsItsCratersThroughAChangeOfQualityOnMars) {
    const auto isCratered = [] {
        const auto& weights = Built<QorPlanet>().GeneratedMesh()->extras;
        return std::ranges::any_of(weights, [](Vector4 crater) { return crater.x > 0; });
    };
    auto& quality = Built<PlanetQualityChanger>();
    quality.SetQuality(1);
    Built<ImpactDeformer>().QueueMeteorCrater(Vector3::up, 300, 1);
    RunSeconds(1);
    ASSERT_TRUE(isCratered());
    GoToMars();
    quality.SetQuality(0);
    Click("EarthFuncionMenu");
    RunFrames(2);
    ASSERT_FALSE(mars.IsMars());
    // The low mesh's vertex count shows that the change reached the Earth. Without it, the craters
    // could be there merely because the old mesh was kept.
    EXPECT_EQ(Built<QorPlanet>().GeneratedMesh()->positions.size(), quality.lowMesh()->positions.size());
    EXPECT_TRUE(isCratered());
}

TEST_F(MarsSceneTest, ThePassCountdownNeverStandsFrozenOverMars) {
    Built<UIDefaultsBinder>().Edit(UIDefaultsBinder::ExtremeType::CO2, 50, true);
    Click("ExtremePanel/YesBtn");
    const Node& countdown = canvas.At("ExtremeTimer");
    GoToMars();
    EXPECT_FALSE(countdown.IsActive());
    Click("EarthFuncionMenu");
    EXPECT_TRUE(countdown.IsActive());
}

TEST_F(MarsSceneTest, AnImpactIsPaidOnceAndNotAtAllWithoutATargetOrCoins) {
    EXPECT_FALSE(mars.ApplyHeating(10));
    GoToMars();
    DataController::I->ResetCoins(250);
    mars.BeginSelection();
    // A vector of length 0.1 is refused as a direction, so the confirm that follows has no target
    // and the 250 coins stay.
    EXPECT_FALSE(mars.SelectDirection({0.1f, 0, 0}));
    mars.ConfirmImpact();
    EXPECT_EQ(DataController::I->GetCoins(), 250);

    // No frame runs between the two confirms. Of 250 coins 150 remain, and 99 are too few further
    // down, so one impact was paid at 100 and the second confirm was free.
    for (int twice = 0; twice < 2; ++twice) {
        AimAt(Vector3::up);
        mars.ConfirmImpact();
    }
    EXPECT_EQ(DataController::I->GetCoins(), 150);

    RunFrames();
    DataController::I->ResetCoins(99);
    mars.ConfirmImpact();
    EXPECT_TRUE(canvas.At("ShopPanel").IsActive());
    EXPECT_TRUE(canvas.At("MarsConfirmPanel").IsActive());
    Input::PressKey(Key::Escape);
    RunFrames();
    EXPECT_FALSE(mars.IsSelecting());
    EXPECT_FALSE(canvas.At("MarsConfirmPanel").IsActive());
}

TEST_F(MarsSceneTest, OpeningTheMenuDuringAnImpactReturnsTheCameraAndDropsTheReport) {
    // With the speed at 0, the model's elapsed days must still be 0 at the end, however many
    // frames the impact takes.
    Built<SimTimeController>().SetSpeed(0, false);
    GoToMars();
    const float distance = rig.distance;
    AimAt(Vector3::right);
    mars.ConfirmImpact();
    RunSeconds(4);
    EXPECT_LT(rig.distance, distance / 2);
    Click("MarsFuncionMenu");
    EXPECT_EQ(rig.distance, distance);
    while (mars.IsImpactPlaying()) world().RunFrame(0.1f);
    EXPECT_EQ(mars.Model().ImpactCount(), 1);
    EXPECT_EQ(mars.Model().ElapsedDays(), 0);
    EXPECT_FALSE(canvas.At("MarsResultPanel").IsActive());
}

TEST_F(MarsSceneTest, TheMeteorsStepGrowsWithItsSizeAndOpenPopupsFollowTheLanguage) {
    GoToMars();
    const std::string settings = "MarsDisaster/Surface impact Settings/";
    auto& slider = *canvas.Find<Slider>("Menu/MenuScroll/Viewport/" + settings + "Slider row/Surface impact Slider");
    // The drop is 0.1 from 0.5, 1 from 5, 5 from 10 and 10 from 100. From 1 the slider lands on
    // 0.1, not on 0.
    for (const auto& [from, to] : {std::pair{0.5f, 0.4f}, {1, 0.1f}, {5, 4}, {10, 5}, {100, 90}}) {
        slider.SetValue(from);
        ClickInMenu(settings + "Slider row/Minus");
        EXPECT_FLOAT_EQ(slider.Value(), to);
    }
    ClickInMenu(settings + "Impact type/Nuclear");
    ClickInMenu(settings + "Slider row/Plus");
    EXPECT_FLOAT_EQ(slider.Value(), 99.95f);

    AimAt(-Vector3::up);
    // The language changes while the popup is open, so its text must be rewritten in place.
    // Straight down is the south pole, hence latitude -90.0.
    Localization::SetLocale("ko");
    EXPECT_EQ(canvas.Find<Label>("MarsConfirmPanel/LocationText")->Text(), "위도 -90.0°");
    EXPECT_EQ(canvas.Find<Label>("Menu/Title")->Text(), "화성");
    mars.EnterEarth();
    EXPECT_EQ(canvas.Find<Label>("Menu/Title")->Text(), "지구");
    EXPECT_FALSE(canvas.At("MarsConfirmPanel").IsActive());
}

} // namespace
} // namespace pelmora
