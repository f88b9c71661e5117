/*
 * Checks that arming one target pick closes the pick that was open before it, for pairs of
 * different launchers. The fixture puts three launchers in one world: the water planet's, the
 * black hole's and a stub armed through the selection manager. The test plays the first step of a
 * pair, confirms that it opened as expected, plays the second, then looks at both. Play drives the
 * launchers, IsOpen reads their state back, and Owner ties the two steps of one launcher together.
 * Pairs and NameOf supply the cases and their names.
 */
#include "celestial/blackhole/BlackHolePlacementFlow.h"
#include "celestial/waterplanet/WaterPlanetSpawnController.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "impacts/selection/DisasterSelectionManager.h"
#include "support/WorldTest.h"

#include <array>

namespace pelmora {
namespace {

/// A launcher that the selection manager arms, standing for the earthquake's and the cyclone's.
class RegisteredPick : public Component, public IDisasterSelector {
public:
    DisasterType Type() const override { return DisasterType::Earthquake; }
    void BeginTargetSelection() override { armed = true; }
    void CancelTargetSelection() override { armed = false; }
    bool armed = false;
};

// An Arm step stops at aiming, while a Pick step also taps the Earth and so reaches the
// confirmation popup. The order matters: NameOf uses the enumerator's value as an index into its
// table.
enum class Step { ArmWater, PickWater, ArmHole, PickHole, ArmRegistered };

/// Which launcher a step belongs to: a launcher's second step is no other pick.
int Owner(Step step) {
    switch (step) {
    case Step::ArmWater:
    case Step::PickWater: return 0;
    case Step::ArmHole:
    case Step::PickHole: return 1;
    case Step::ArmRegistered: return 2;
    }
    return -1;
}

/// The water planet's and the black hole's launchers and a registered one, round an Earth seen from 3000 units.
class PicksTest : public WorldTest, public testing::WithParamInterface<std::pair<Step, Step>> {
protected:
    PicksTest() {
        world().Build([this] {
            camera = World::Create("Camera").Add<Camera>();
            earth = World::Create("Earth");
            spin = earth->Add<PlanetSpinBySimDay>();
            // The test compares the spin with this same number after a water pick is cancelled, so
            // the two must change together.
            spin->degreesPerSimDay = -360;
            // The layer has to match earthLayerMask below, and the collider is what the tap in the
            // middle of the screen hits.
            earth->layer = Layers::Named("Earth_Terrain");
            earth->Add<SphereCollider>().radius = 1000;

            registered = World::Create("Registered").Add<RegisteredPick>();
            selection = World::Create("Selection").Add<DisasterSelectionManager>();
            selection->entries = {{DisasterType::Earthquake, registered}};

            water = World::Create("Water").Add<WaterPlanetSpawnController>();
            water->planetRoot = earth;
            water->mainCam = camera;
            water->waterPlanetPrefab = {"Water", [](Node&) {}};
            water->popupPanel = World::Create("WaterPopup");
            water->earthLayerMask = Layers::Mask("Earth_Terrain");
            water->planetSpin = spin;

            hole = World::Create("Hole").Add<BlackHolePlacementFlow>();
            hole->cam = camera;
            hole->earth = earth;
            hole->confirmPopupRoot = World::Create("HolePopup");
            hole->blackHolePrefab = {"BlackHole", [](Node&) {}};
        });
        camera->node().SetPosition({0, 0, -3000});
        RunFrames();
    }

    // Frames run after the press and again after the release, so the two fall in different frames.
    void Touch() {
        Input::Move(0, Screen::Size() / 2);
        Input::Press(0, Screen::Size() / 2);
        RunFrames();
        Input::Release(0, Screen::Size() / 2);
        RunFrames();
    }

    // A Pick step shares the case of its Arm step; the tap follows once the launcher has had
    // frames to run while armed.
    void Play(Step step) {
        switch (step) {
        case Step::ArmWater:
        case Step::PickWater: water->BeginWaterPlanetTargetSelection(3); break;
        case Step::ArmHole:
        case Step::PickHole: hole->StartChoosing(); break;
        case Step::ArmRegistered: selection->RequestSelection(DisasterType::Earthquake); break;
        }
        RunFrames();
        if (step == Step::PickWater || step == Step::PickHole) Touch();
    }

    // Aiming and asking both count as open. The popup is looked at besides the launcher's state,
    // so a cancel that left the popup on screen would still fail the test.
    bool IsOpen(Step step) const {
        switch (Owner(step)) {
        case 0: return water->Pick().IsArmed() || water->popupPanel->IsActive();
        case 1:
            return hole->CurrentState() != BlackHolePlacementFlow::State::Idle || hole->confirmPopupRoot->IsActive();
        default: return registered->armed;
        }
    }

    Ref<Camera> camera;
    Ref<Node> earth;
    Ref<PlanetSpinBySimDay> spin;
    Ref<RegisteredPick> registered;
    Ref<DisasterSelectionManager> selection;
    Ref<WaterPlanetSpawnController> water;
    Ref<BlackHolePlacementFlow> hole;
};

TEST_P(PicksTest, ArmingAPickCancelsTheOneBeforeItWhetherAimingOrAsking) {
    const auto [first, next] = GetParam();
    Play(first);
    ASSERT_TRUE(IsOpen(first));
    // Both checks work in two directions: the popup must be up after PickWater and down after any
    // other first step. A tap that missed would otherwise turn PickWater into a second ArmWater
    // unnoticed.
    ASSERT_EQ(water->popupPanel->IsActive(), first == Step::PickWater);
    ASSERT_EQ(hole->CurrentState() == BlackHolePlacementFlow::State::Confirming, first == Step::PickHole);

    Play(next);
    EXPECT_FALSE(IsOpen(first)) << "two picks at once";
    EXPECT_TRUE(IsOpen(next));
    if (Owner(first) == 0) {
        EXPECT_EQ(spin->degreesPerSimDay, -360) << "the water planet's pick gives the Earth its spin back";
    }
}

// Gives ten pairs: five first steps, each with the two arming steps of the other launchers.
// ArmWater, for instance, is followed by ArmHole and by ArmRegistered.
std::vector<std::pair<Step, Step>> Pairs() {
    using enum Step;
    std::vector<std::pair<Step, Step>> pairs;
    for (const Step first : {ArmWater, PickWater, ArmHole, PickHole, ArmRegistered})
        for (const Step next : {ArmWater, ArmHole, ArmRegistered})
            if (Owner(first) != Owner(next)) pairs.emplace_back(first, next);
    return pairs;
}

std::string NameOf(Step step) {
    // Keep this in the order of Step; at() throws for a value beyond the table.
    constexpr std::array names{"ArmWater", "PickWater", "ArmHole", "PickHole", "ArmRegistered"};
    return names.at(static_cast<std::size_t>(step));
}

INSTANTIATE_TEST_SUITE_P(EveryOtherPick, PicksTest, testing::ValuesIn(Pairs()), [](const auto& info) {
    return NameOf(info.param.first) + "Then" + NameOf(info.param.second);
});

} // namespace
} // namespace pelmora
