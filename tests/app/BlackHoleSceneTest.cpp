#include "app/MainSceneTest.h"
#include "celestial/blackhole/BlackHolePlacementFlow.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/space/AtmosphereShell.h"
#include "engine/space/CloudSphere.h"

namespace pelmora {
namespace {

/// The black hole as the player places it, up and to the left of the Earth.
class BlackHoleSceneTest : public MainSceneTest {
protected:
    BlackHoleSceneTest() {
        Canvas().At("AttendancePanel").SetActive(false);
        auto& flow = Built<BlackHolePlacementFlow>();
        flow.StartChoosing();
        RunFrames();
        const Vector2 point = Screen::Size() * Vector2{0.3f, 0.7f};
        Input::Press(0, point);
        RunFrames();
        Input::Release(0, point);
        RunFrames();
        flow.OnConfirmYes();
        EXPECT_EQ(flow.CurrentState(), BlackHolePlacementFlow::State::Idle) << "placed";
    }
};

// The fades shrink the air's shell and the clouds. Once either lies under the ground, the haze, which finds its ground
// at the shell's radius, veils the planet in white, and where the coarse shell crosses the crust the ground shows
// through the middle of each of its flats: a grid of dark spots over the whole Earth. Neither may be drawn from under
// the crust.
TEST_F(BlackHoleSceneTest, NeitherTheAirNorTheCloudsAreDrawnFromUnderTheCrustAsTheyFade) {
    const Node& earth = *Ref(World::FindNode("Earth"));
    const auto& air = *earth.At("Atmosphere").Get<AtmosphereShell>();
    const auto& clouds = *earth.At("Clouds").Get<CloudSphere>();
    float leastAir = MainScene::earthRadius, leastClouds = leastAir;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        RunFrames();
        if (air.node().IsActiveInHierarchy() && air.brightness > 0) leastAir = std::min(leastAir, air.innerMeshRadius);
        if (clouds.node().IsActiveInHierarchy() && clouds.IsEnabled())
            leastClouds = std::min(leastClouds, clouds.radius);
    }
    EXPECT_GE(leastAir, MainScene::earthRadius);
    EXPECT_GE(leastClouds, MainScene::earthRadius);
}

// The air and the clouds are seen to go over a second or two as the pull takes hold, fading all the while, and are
// then hidden.
TEST_F(BlackHoleSceneTest, TheAirAndTheCloudsFadeOverASecondOrTwo) {
    const Node& earth = *Ref(World::FindNode("Earth"));
    const auto& air = *earth.At("Atmosphere").Get<AtmosphereShell>();
    const auto& clouds = *earth.At("Clouds").Get<CloudSphere>();
    float airSeconds = 0, cloudSeconds = 0, lastAir = air.brightness, lastClouds = clouds.opacity;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        RunFrames();
        if (air.node().IsActiveInHierarchy() && air.brightness > 0) {
            airSeconds += frameSeconds;
            EXPECT_LE(air.brightness, lastAir) << "at frame " << frame;
            lastAir = air.brightness;
        }
        if (clouds.node().IsActiveInHierarchy() && clouds.IsEnabled() && clouds.opacity > 0) {
            cloudSeconds += frameSeconds;
            EXPECT_LE(clouds.opacity, lastClouds) << "at frame " << frame;
            lastClouds = clouds.opacity;
        }
    }
    for (const float seconds : {airSeconds, cloudSeconds}) {
        EXPECT_GE(seconds, 1);
        EXPECT_LE(seconds, 2.5f);
    }
    EXPECT_FALSE(air.node().IsActiveInHierarchy());
    EXPECT_FALSE(clouds.node().IsActiveInHierarchy());
}

} // namespace
} // namespace pelmora
