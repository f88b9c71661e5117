/*
 * Plays the meteor, warhead and earthquake launchers the way a player would, and checks what
 * reaches the wallet, the ground and the report. A run arms a pick, touches the Earth, confirms
 * the popup and then lets frames pass until the body has landed; a quake strikes on the
 * confirmation itself. The launchers share the wallet, the population and the Earth's spin, and
 * the selection manager settles which pick is open. The order matters: a confirmation without a
 * pick launches nothing and costs nothing.
 */
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "impacts/ImpactsTest.h"
#include "impacts/bodies/MeteorGravityBody.h"
#include "impacts/nuclear/NuclearCloudVisual.h"
#include "shell/camera/EarthOrCameraRotate.h"

namespace pelmora {
namespace {

using LauncherTest = ImpactsTest;

// A launch takes 100 of the 1000 coins in the wallet, hence the 900. The spin stands at 0 from the
// moment the pick is armed, and is back at 360 degrees a day once the body has landed.
TEST_F(LauncherTest, AMeteorGoesFromThePickToTheReport) {
    meteors->SetMeteorRadiusKm(30);
    meteors->BeginMeteorExperiment();
    EXPECT_EQ(spin->degreesPerSimDay, 0);
    Tap(capital);
    Tap(port); // The pick is made; this one does nothing.
    EXPECT_TRUE(meteors->targetPopupPanel->IsActive());
    EXPECT_EQ(meteors->mainCityText->Text(), "Capital");
    EXPECT_THAT(earth->At("Marker").Position(), IsNear(WorldPointOf(capital), 1));

    const double before = population->Population();
    meteors->OnTargetPopupOk();
    EXPECT_EQ(wallet->GetCoins(), 900);
    const auto& body = *World::Find<MeteorGravityBody>();
    // The length is measured from the Earth's centre, so 2569 puts the new body 1569 above a
    // surface of radius 1000.
    EXPECT_NEAR(body.node().Position().Length(), 2569, 2);
    EXPECT_NEAR(body.velocity.Length(), 3.14, 0.01);
    EXPECT_FLOAT_EQ(body.node().LocalScale().x, 4.8f);

    RunUntilLanded();
    EXPECT_FALSE(earth->Find("Marker"));
    EXPECT_TRUE(pipeline->meteorPanel->IsActive());
    // 4,680,000 is 90 % of 5.2 million. The launcher's count and the fall in the simulated
    // population must agree, since the player sees both.
    EXPECT_EQ(meteors->death, 4'680'000);
    EXPECT_NEAR(before - population->Population(), 4'680'000, 1);
    EXPECT_EQ(spin->degreesPerSimDay, 360);
}

// The launcher's radius and target change while the first body is still falling. The body
// therefore has to carry its own place and size to the report, or the 0.1 km strike on the port
// would be reported as 500 km on the capital.
TEST_F(LauncherTest, ABodyReportsItsOwnPlaceAndSizeNotTheLatestPick) {
    LaunchMeteor(port, 0.1f);
    meteors->SetMeteorRadiusKm(500);
    meteors->BeginMeteorExperiment();
    Tap(capital);
    RunUntilLanded();

    EXPECT_EQ(meteors->meteorReport.mainCityTitle->Text(), "Port");
    EXPECT_EQ(meteors->meteorReport.size->Text(), "0.1 km");
    EXPECT_EQ(meteors->death, 8000);
    EXPECT_EQ(meteors->mainCityText->Text(), "Capital") << "the open popup still asks about its own target";
}

// The Earth is turned once between the pick and the confirmation and once more in flight, so a
// target held as a fixed world point would be wrong twice over.
TEST_F(LauncherTest, TheImpactFollowsTheMarkerHoweverTheEarthTurns) {
    meteors->BeginMeteorExperiment();
    Tap(capital);
    earth->RotateWorld(Vector3::up, 80);
    meteors->OnTargetPopupOk();
    RunFrames(30);
    earth->RotateWorld(Vector3::up, 50);
    RunFrames();
    // WorldPointOf works from the planet's present rotation, so this compares the body with where
    // the capital is now, not where it was touched.
    EXPECT_LT(Angle(World::Find<FallingBody>()->node().Position(), WorldPointOf(capital)), 0.1f);

    RunUntilLanded();
    // The crater's direction is in the Earth's own frame, which is why the two turns do not appear
    // in the expected value.
    ASSERT_EQ(deformer->Impacts().size(), 1u);
    EXPECT_THAT(deformer->Impacts()[0].dirLocal, IsNear(ToDirection(capital), 1e-3));
}

// The limit is inclusive: 199 km leaves no lava and 200 km does. Both bodies strike the same
// place, so size alone makes the difference.
TEST_F(LauncherTest, LavaSpreadsFrom200Km) {
    LaunchMeteor(desert, 199);
    RunUntilLanded();
    EXPECT_TRUE(lava->Impacts().empty());

    LaunchMeteor(desert, 200);
    RunUntilLanded();
    ASSERT_EQ(lava->Impacts().size(), 1u);
    EXPECT_THAT(lava->Impacts()[0].uv, IsNear(PolarUv(ToDirection(desert)), 1e-3));
}

TEST_F(LauncherTest, AWarheadReportsItsYieldAndLeavesTheEarthStill) {
    meteors->SetNukeYieldKt(150);
    meteors->NukelocationText = NewLabel();
    meteors->locationLocalizer = World::Create("Unused").Add<LocalizedText>();
    meteors->locationLocalizer->key = "PICK_LOCATION";
    meteors->BeginNukeExperiment();
    Tap(port);
    EXPECT_TRUE(meteors->targetNukePopupPanel->IsActive());
    EXPECT_EQ(meteors->NukelocationText->Text(), "Lat: 10.00, Lon: -60.00");

    meteors->OnTargetPopupOk();
    RunUntilLanded();
    EXPECT_TRUE(pipeline->nukePanel->IsActive());
    EXPECT_EQ(meteors->nukeReport.size->Text(), "150.0 kt");
    EXPECT_EQ(meteors->nukeReport.mainCityTitle->Text(), "Port");
    // A warhead differs from a meteor in two ways here: it leaves no crater, and the spin stays at
    // 0 after the landing instead of returning to 360.
    EXPECT_TRUE(deformer->Impacts().empty());
    EXPECT_EQ(spin->degreesPerSimDay, 0);
    // The yield is in kilotons, and the cloud that it raises is that of 0.15 Mt.
    const NuclearCloudVisual* cloud = World::Find<NuclearCloudVisual>();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->Profile().heightKm, NuclearCloudProfile::Evaluate(0.15f).heightKm);
}

// With 99 coins the confirmation inside LaunchMeteor falls one short of the price of 100.
TEST_F(LauncherTest, ARefusedPaymentOpensTheShopAndKeepsThePick) {
    wallet->ResetCoins(99);
    LaunchMeteor(capital, 1);
    EXPECT_TRUE(shop->IsActive());
    EXPECT_TRUE(meteors->targetPopupPanel->IsActive());
    EXPECT_FALSE(World::Find<FallingBody>());

    // One more coin makes exactly 100, which is enough. Confirming again without another tap shows
    // that the refused launch kept its target.
    wallet->EarnCoins(1, "Test");
    meteors->OnTargetPopupOk();
    EXPECT_TRUE(World::Find<FallingBody>());
}

// Each refusal has its own cause: no pick for either launcher, no meteor prefab, and no water wave
// for a quake at sea. The coins are checked once at the end, so a charge made by any of them would
// show.
TEST_F(LauncherTest, NothingIsChargedForALaunchThatCannotHappen) {
    meteors->OnTargetPopupOk();
    EXPECT_TRUE(Logged("Did you pick a target?"));
    quakes->OnTargetPopupOk();
    EXPECT_TRUE(Logged("pendingHitPointWorld"));

    meteors->meteorPrefab = {};
    LaunchMeteor(capital, 1);
    EXPECT_TRUE(Logged("meteorPrefab"));

    wave->Destroy();
    quakes->BeginTargetSelection();
    Tap(openSea);
    quakes->OnTargetPopupOk();
    EXPECT_TRUE(Logged("PlanetWaterWave"));
    EXPECT_EQ(wallet->GetCoins(), 1000);
}

// Tap would turn the camera towards the ground first, so the press is made directly, from a camera
// that has only been moved.
TEST_F(LauncherTest, AMissLeavesThePickArmed) {
    meteors->BeginMeteorExperiment();
    camera->node().SetPosition({0, 0, 3000});
    Input::Press(0, Screen::Size() / 2);
    RunFrames(2);
    EXPECT_TRUE(meteors->Pick().IsArmed());
}

// One launcher has two outcomes, chosen by the ground under the pick. Land gets a line of
// deformations and no wave; sea gets a wave, no deformations and a count of the tsunami's dead.
// The report shows a dash in the field that does not apply.
TEST_F(LauncherTest, AQuakeCracksTheLandOrRaisesTheSea) {
    const double before = population->Population();
    selection->RequestSelection(DisasterType::Earthquake);
    Tap(capital);
    EXPECT_TRUE(Logged("[PlanetClickProbeSimple] 클릭 지점은 <color=#66cc66>땅</color> 입니다. worldPos="));
    earth->RotateWorld(Vector3::up, 80);
    quakes->OnTargetPopupOk();
    EXPECT_TRUE(Logged("[EarthquakeSpawn] TriggerEarthquakeDeform: worldPos=("));
    ASSERT_EQ(deformer->Impacts().size(), 24u);
    // Entry 12 is about the middle of the 24, so the crack runs through the picked place rather
    // than starting there.
    EXPECT_LT(Angle(deformer->Impacts()[12].dirLocal, ToDirection(capital)), 2);
    EXPECT_EQ(wave->waveAmp, 0);
    EXPECT_EQ(quakes->report.MainCity->Text(), "Capital");
    EXPECT_EQ(quakes->report.TunamiDeath->Text(), "-");
    EXPECT_LT(population->Population(), before);

    const double beforeSea = population->Population();
    selection->RequestSelection(DisasterType::Earthquake);
    Tap(openSea);
    EXPECT_TRUE(Logged("[PlanetClickProbeSimple] 클릭 지점은 <color=#3399ff>바다</color> 입니다. worldPos="));
    quakes->OnTargetPopupOk();
    EXPECT_TRUE(Logged(", worldHit=("));
    // These are still the 24 of the land quake; the one at sea has added none.
    EXPECT_EQ(deformer->Impacts().size(), 24u);
    EXPECT_GT(wave->waveAmp, 0);
    EXPECT_THAT(wave->waveCenterLocal, IsNear(ToDirection(openSea), 1e-3));
    EXPECT_EQ(quakes->report.MainCity->Text(), "-");
    // Digits alone are required because std::stod stops at the first character it cannot read: a
    // grouped "1,234" would give 1 in the comparison below.
    EXPECT_THAT(quakes->report.TunamiDeath->Text(), testing::MatchesRegex("[1-9][0-9]+"));
    EXPECT_EQ(beforeSea - population->Population(), std::stod(quakes->report.TunamiDeath->Text()));
    EXPECT_TRUE(quakes->earthquakePanel->IsActive());
    EXPECT_EQ(wallet->GetCoins(), 800);
}

// The meteor launcher's picks and the selection manager's have to cancel each other in both
// directions. After BeginNukeExperiment the manager's type is None, yet CancelAll must still close
// the warhead's popup, so it cannot go by its current type alone.
TEST_F(LauncherTest, OnePickIsOpenAtATime) {
    meteors->BeginMeteorExperiment();
    selection->RequestSelection(DisasterType::Earthquake);
    EXPECT_EQ(spin->degreesPerSimDay, 0) << "the cancelled pick must not restart the spin under the new one";
    Tap(capital);
    EXPECT_FALSE(meteors->targetPopupPanel->IsActive());
    selection->RequestSelection(DisasterType::Earthquake);
    EXPECT_TRUE(quakes->targetPopupPanel->IsActive()) << "the same request again changes nothing";

    meteors->BeginNukeExperiment();
    EXPECT_FALSE(quakes->targetPopupPanel->IsActive());
    EXPECT_EQ(selection->CurrentType(), DisasterType::None);
    Tap(capital);

    selection->CancelAll();
    RunFrames();
    EXPECT_FALSE(meteors->targetNukePopupPanel->IsActive());
    EXPECT_FALSE(earth->Find("Marker"));
    EXPECT_EQ(spin->degreesPerSimDay, 360);
}

// The player may aim again as soon as the menu is back, which is before the landing has restarted the spin and while
// the view still turns over the crater.
TEST_F(LauncherTest, NothingButThePlayerMovesTheGroundUnderANewPick) {
    Node& view = World::Create("View");
    auto& follow = view.Add<FollowCamera>();
    follow.target = earth;
    auto& rig = view.Add<EarthOrCameraRotate>();
    rig.vcam = follow;
    rig.earth = earth;
    rig.faceEase = 0.5f;
    meteors->cameraController = rig;

    // The two ways to aim again: through the launcher itself, and through the selection manager.
    const std::array<std::function<void()>, 2> arms{[this] { meteors->BeginMeteorExperiment(); },
                                                    [this] { selection->RequestSelection(DisasterType::Earthquake); }};
    for (const auto& arm : arms) {
        LaunchMeteor(port, 1);
        // Stops on the very frame the report opens, so that the new pick comes before the
        // landing's later effects. The limit of 600 frames keeps a body that never lands from
        // hanging the test.
        for (int frame = 0; frame < 600 && !pipeline->meteorPanel->IsActive(); ++frame) RunFrames();
        // Left open, the panel would end the wait of the second round before its meteor had
        // landed.
        pipeline->meteorPanel->SetActive(false);
        arm();
        const Vector3 eye = view.Position();
        const std::pair aim(rig.camYaw, rig.camPitch);
        // Three seconds leave time for a late restart of the spin, or a camera turn still under
        // way, to show itself.
        RunSeconds(3);
        EXPECT_EQ(spin->degreesPerSimDay, 0);
        EXPECT_EQ(std::pair(rig.camYaw, rig.camPitch), aim);
        EXPECT_THAT(view.Position(), IsNear(eye, 1e-3));

        selection->CancelAll();
        EXPECT_EQ(spin->degreesPerSimDay, 360) << "giving up lets it turn again";
    }
}

// The second request has no launcher to go to, but it still ends the earthquake pick that was
// armed before it.
TEST_F(LauncherTest, ARequestWithoutASelectorOnlyCancels) {
    selection->RequestSelection(DisasterType::Earthquake);
    selection->RequestSelection(DisasterType::WaterPlanet);
    EXPECT_TRUE(Logged("No selector is registered for WaterPlanet"));
    EXPECT_FALSE(quakes->Pick().IsArmed());
}

// Giving up a pick restores the spin only as far as the player's switch allows: with the switch
// off it stays at 0, not 360.
TEST_F(LauncherTest, CancellingRespectsTheSpinSwitch) {
    spinSwitch->SetToggle(false);
    selection->RequestSelection(DisasterType::Earthquake);
    quakes->OnTargetPopupCancel();
    EXPECT_EQ(spin->degreesPerSimDay, 0);
    EXPECT_EQ(selection->CurrentType(), DisasterType::None);
}

TEST_F(LauncherTest, EachGestureCountsItsOwnMoment) {
    using enum TargetPick::Gesture;
    // Within this test Tap is the gesture, since the enum's names hide the fixture's method of the
    // same name.
    struct Case {
        TargetPick::Gesture gesture;
        float dragged;
        bool atPress, atRelease;
    };
    // Press answers on the way down and Release on the way up, however far the finger moved. Tap
    // also answers on the way up, but only for a short movement: 10 passes and 50 does not.
    for (const Case& c :
         {Case{Press, 0, true, false}, {Release, 50, false, true}, {Tap, 10, false, true}, {Tap, 50, false, false}}) {
        TargetPick pick(c.gesture);
        pick.Arm(*meteors, [] {});
        Input::Press(0, {100, 100});
        RunFrames();
        EXPECT_EQ(pick.PollTap().has_value(), c.atPress);
        Input::Release(0, {100 + c.dragged, 100});
        RunFrames();
        EXPECT_EQ(pick.PollTap().has_value(), c.atRelease);
    }
}

} // namespace
} // namespace pelmora
