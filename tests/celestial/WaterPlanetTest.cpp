/*
 * Plays the water planet launch through from aiming to landing, over an Earth of radius 1000. Aim
 * begins target selection and taps a place, the launcher's OnPopupYes or OnPopupNo answers the
 * popup that the tap opens, and RunUntilLanded steps frames until the body is gone. The outcome is
 * read from the coins in the wallet, the water factor in the config, the spin's rate and the
 * marker under the Earth.
 */
#include "celestial/waterplanet/WaterPlanetBody.h"
#include "celestial/waterplanet/WaterPlanetSpawnController.h"
#include "core/environment/SimulationManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "shell/menu/SimpleToggleView.h"
#include "support/WorldTest.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

constexpr LatLon place{52, 5};
// Not 1, so that multiplying the prefab's own scale can be told from overwriting it: ten planets
// must give 10 * 2 = 20.
constexpr float templateScale = 2;

class WaterPlanetTest : public WorldTest {
protected:
    WaterPlanetTest() {
        world().Build([this] {
            wallet = World::Create("Wallet").Add<DataController>();
            camera = World::Create("Camera").Add<Camera>();
            config = World::Create("Config").Add<GameConfig>();
            driver = config->node().Add<SimulationManager>();
            driver->config = config;
            shop = World::Create("Shop");
            shop->SetActive(false);
            BuildEarth();
            BuildLauncher();
        });
        RunFrames();
    }

    void BuildEarth() {
        earth = World::Create("Earth");
        // Turned so that the Earth's own directions differ from the world's; a launch that mixed
        // them up would miss WorldPointOf(place).
        earth->SetRotation(Quaternion::AngleAxis(70, Vector3::up));
        spin = earth->Add<PlanetSpinBySimDay>();
        spin->degreesPerSimDay = -360;
        spinSwitch = World::Create("Switch").Add<SimpleToggleView>();
        spinSwitch->planetSpin = spin;
        spinSwitch->onRotationDegPerDay = -360;

        // Trigger and ground share the radius of 1000 that WorldPointOf uses, so the three must
        // change together. Of the two, the ground alone is on the launcher's masked layer.
        Node& trigger = earth->CreateChild("Trigger");
        trigger.tag = "EarthTrigger";
        auto& sphere = trigger.Add<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 1000;
        Node& ground = earth->CreateChild("Ground");
        ground.layer = Layers::Named("Earth_Terrain");
        ground.Add<SphereCollider>().radius = 1000;
    }

    void BuildLauncher() {
        launcher = World::Create("Launcher").Add<WaterPlanetSpawnController>();
        launcher->planetRoot = earth;
        launcher->config = config;
        launcher->mainCam = camera;
        launcher->waterPlanetPrefab = {"Water", [](Node& node) {
                                           node.SetLocalScale(Vector3::one * templateScale);
                                           node.Add<WaterPlanetBody>();
                                           AddFallingCollider(node, 1);
                                       }};
        launcher->popupPanel = World::Create("Popup");
        launcher->popupMessage = World::Create("Question").Add<Label>();
        launcher->earthLayerMask = Layers::Mask("Earth_Terrain");
        launcher->targetMarkerPrefab = {"Marker", [](Node&) {}};
        launcher->planetSpin = spin;
        launcher->ShopPanel = shop;
    }

    Vector3 WorldPointOf(LatLon at) const { return earth->PointToWorld(ToDirection(at) * 1000); }
    void Tap(LatLon at) {
        // Three times as far out and looking back along the same line, so the middle of the screen
        // shows the place. This relies on the Earth's centre being at the world's origin.
        camera->node().SetPosition(WorldPointOf(at) * 3);
        camera->node().SetRotation(Quaternion::LookRotation(-WorldPointOf(at)));
        Input::Press(0, Screen::Size() / 2);
        Input::Release(0, Screen::Size() / 2);
        RunFrames(3);
    }
    void Aim(int count) {
        launcher->BeginWaterPlanetTargetSelection(count);
        Tap(place);
    }
    // Null once the body has landed, so a pointer taken before RunUntilLanded must not be used
    // after it.
    WaterPlanetBody* Body() const { return World::Find<WaterPlanetBody>(); }
    void RunUntilLanded() {
        // The limit keeps a body that never lands from hanging the run. The assertion returns from
        // this helper alone, so the caller's later checks still run.
        for (int frame = 0; frame < 1200 && Body(); ++frame) RunFrames();
        ASSERT_FALSE(Body());
    }

    Ref<DataController> wallet;
    Ref<Camera> camera;
    Ref<GameConfig> config;
    Ref<SimulationManager> driver;
    Ref<Node> shop, earth;
    Ref<PlanetSpinBySimDay> spin;
    Ref<SimpleToggleView> spinSwitch;
    Ref<WaterPlanetSpawnController> launcher;
};

TEST_F(WaterPlanetTest, TenPlanetsFallOnThePickAndRaiseTheSeas) {
    Aim(10);
    EXPECT_EQ(spin->degreesPerSimDay, 0) << "the Earth holds still while the player aims";
    EXPECT_TRUE(launcher->IsPopupOpen());
    EXPECT_THAT(launcher->popupMessage->Text(), testing::StartsWith("물 행성 10개를"));
    EXPECT_TRUE(earth->Find("Marker"));

    launcher->OnPopupYes();
    // Ten planets cost 100 coins, and so do three in the test of the refused payment: the price is
    // for the launch, not for each planet.
    EXPECT_EQ(wallet->GetCoins(), 900);
    EXPECT_FALSE(launcher->popupPanel->IsActive());
    const WaterPlanetBody* body = Body();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->waterPlanetCount, 10);
    // The body starts 10,000 km up: 10,000 * 1000 / 6371 = 1569.6 units, on top of the radius of
    // 1000.
    EXPECT_NEAR(body->node().Position().Length(), 2569.6f, 1);
    EXPECT_LT(Angle(body->node().Position(), WorldPointOf(place)), 0.1f);
    EXPECT_NEAR(body->velocity.Length(), 300, 0.01f);
    EXPECT_FLOAT_EQ(body->node().LocalScale().x, 10 * templateScale);
    EXPECT_TRUE(Logged("[WaterPlanetBody] Init: planet=Earth, R=1000.0, v=300.0, count=10"));

    RunUntilLanded();
    EXPECT_FALSE(earth->Find("Marker"));
    EXPECT_EQ(config->waterInventoryFactor, 10);
    EXPECT_TRUE(Logged("[WaterPlanetBody] ApplyWaterInventory(10) via SimulationManager"));
    EXPECT_EQ(spin->degreesPerSimDay, -360);
}

TEST_F(WaterPlanetTest, CountsAreHeldTo1Through40) {
    for (const auto& [asked, carried] : {std::pair{0, 1}, {-3, 1}, {55, 40}}) {
        Aim(asked);
        EXPECT_EQ(launcher->PendingCount(), carried);
        // The factor adds up over the passes, to 1, 2 and then 42, so each gain is measured from
        // the value before its launch. Each body must land before the next pass, or Body could
        // find the old one.
        const float water = config->waterInventoryFactor;
        launcher->OnPopupYes();
        ASSERT_TRUE(Body());
        EXPECT_EQ(Body()->waterPlanetCount, carried);
        RunUntilLanded();
        EXPECT_EQ(config->waterInventoryFactor - water, static_cast<float>(carried)) << asked;
    }
}

TEST_F(WaterPlanetTest, NothingIsChargedForALaunchThatCannotHappen) {
    launcher->OnPopupYes();
    EXPECT_EQ(wallet->GetCoins(), 1000) << "no popup is open";

    launcher->BeginWaterPlanetTargetSelection(5);
    launcher->OnPopupYes();
    EXPECT_EQ(wallet->GetCoins(), 1000) << "no place is picked yet";

    Tap(place);
    // The popup is open and a place is picked, so the empty prefab alone stops this launch. It has
    // to be noticed before the coins are taken.
    launcher->waterPlanetPrefab = {};
    launcher->OnPopupYes();
    EXPECT_TRUE(Logged("waterPlanetPrefab"));
    EXPECT_EQ(wallet->GetCoins(), 1000);
    EXPECT_TRUE(launcher->IsPopupOpen());
    EXPECT_FALSE(Body());
}

TEST_F(WaterPlanetTest, ARefusedPaymentOpensTheShopAndKeepsThePopup) {
    wallet->ResetCoins(99);
    Aim(3);
    launcher->OnPopupYes();
    EXPECT_TRUE(shop->IsActive());
    EXPECT_TRUE(Logged("Not enough coins!"));
    EXPECT_TRUE(launcher->popupPanel->IsActive());
    EXPECT_FALSE(Body());

    // Brings 99 up to the price of 100. The second yes uses the same popup and pick, without a new
    // Aim.
    wallet->EarnCoins(1, "Test");
    launcher->OnPopupYes();
    EXPECT_TRUE(Body());
    EXPECT_EQ(wallet->GetCoins(), 0);
}

TEST_F(WaterPlanetTest, OnAnEnlargedEarthTheBodyStartsAsHighAboveItsSurface) {
    // The driver's factor triples the radius in km and the node's scale triples it in units, so a
    // km keeps its length: 10,000 * 3000 / 19,113 is again 1569.6.
    driver->SetRadiusFactor(3);
    earth->SetLocalScale(Vector3::one * 3);
    ASSERT_NEAR(config->radius_km, 3 * 6371, 1);
    Aim(40);
    launcher->OnPopupYes();
    const WaterPlanetBody* body = Body();
    ASSERT_TRUE(body);
    const float surfaceGap = body->node().Position().Length() - 3000;
    EXPECT_NEAR(surfaceGap, 1569.6f, 1) << "ten thousand km, at the present radius";
    EXPECT_GT(surfaceGap, 40 * templateScale);
    EXPECT_NEAR(body->surfaceRadiusUnits, 3000, 0.1f);
    EXPECT_FALSE(body->HasImpacted());
    RunUntilLanded();
    EXPECT_EQ(config->waterInventoryFactor, 40);
}

TEST_F(WaterPlanetTest, TheSpinSwitchDecidesWhetherTheEarthTurnsAgain) {
    Aim(1);
    launcher->OnPopupNo();
    RunFrames();
    EXPECT_EQ(spin->degreesPerSimDay, -360);
    EXPECT_FALSE(launcher->IsPopupOpen());
    EXPECT_FALSE(earth->Find("Marker"));
    EXPECT_FALSE(launcher->Pick().IsArmed());

    // With the switch off, both ways out of aiming, cancel and impact, must leave the rate at 0
    // instead of putting back -360.
    spinSwitch->SetToggle(false);
    Aim(1);
    launcher->OnPopupNo();
    EXPECT_EQ(spin->degreesPerSimDay, 0) << "a cancel leaves a switched-off Earth still";

    Aim(1);
    launcher->OnPopupYes();
    RunUntilLanded();
    EXPECT_EQ(spin->degreesPerSimDay, 0) << "and so does the impact";
    EXPECT_EQ(config->waterInventoryFactor, 1);
}

TEST_F(WaterPlanetTest, WithoutADriverTheBodyLandsButAddsNoWater) {
    Aim(2);
    launcher->OnPopupYes();
    // Cleared after the launch, so the body falls as usual and lacks the driver on impact. The
    // water is lost, but the spin must still come back.
    Body()->sim = nullptr;
    RunUntilLanded();
    EXPECT_TRUE(Logged("[WaterPlanetBody] sim"));
    EXPECT_EQ(config->waterInventoryFactor, 0);
    EXPECT_EQ(spin->degreesPerSimDay, -360);
}

} // namespace
} // namespace pelmora
