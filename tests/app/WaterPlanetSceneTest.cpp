#include "MainSceneTest.h"
#include "celestial/waterplanet/WaterPlanetBody.h"
#include "celestial/waterplanet/WaterPlanetSpawnController.h"
#include "engine/input/Screen.h"
#include "shell/camera/EarthOrCameraRotate.h"

namespace pelmora {
namespace {

class WaterPlanetSceneTest : public MainSceneTest {
protected:
    WaterPlanetSceneTest() { Canvas().At("AttendancePanel").SetActive(false); }

    WaterPlanetSpawnController& launcher = Built<WaterPlanetSpawnController>();
    EarthOrCameraRotate& rig = Built<EarthOrCameraRotate>();
};

// From the view that the player has, a single water planet comes down large in the picture, not as a speck, and once it
// has struck the view stands back where it was.
TEST_F(WaterPlanetSceneTest, OneWaterPlanetFallsLargeInTheViewAndTheViewStandsBackOnceItStrikes) {
    const float before = rig.distance;
    launcher.BeginWaterPlanetTargetSelection(1);
    RunFrames();
    const Vector2 middle = Screen::Size() / 2;
    Input::Press(0, middle);
    RunFrames();
    Input::Release(0, middle);
    RunFrames();
    ASSERT_TRUE(launcher.IsPopupOpen());
    launcher.OnPopupYes();

    RunSeconds(1.5f);
    const WaterPlanetBody* body = World::Find<WaterPlanetBody>();
    ASSERT_NE(body, nullptr);
    ASSERT_FALSE(body->HasImpacted());
    const Camera& camera = *Camera::Main();
    const Vector3 centre = body->node().Position();
    const float radius = body->node().WorldScale().MaxAbs();
    const Vector3 top = camera.WorldToScreen(centre + camera.node().Up() * radius);
    const Vector3 bottom = camera.WorldToScreen(centre - camera.node().Up() * radius);
    EXPECT_GT(top.y - bottom.y, 0.2f * Screen::Size().y);

    for (int frame = 0; frame < 600 && !body->HasImpacted(); ++frame) RunFrames();
    ASSERT_TRUE(body->HasImpacted());
    RunFrames();
    EXPECT_FALSE(rig.IsTracking());
    EXPECT_EQ(rig.distance, before);
}

} // namespace
} // namespace pelmora
