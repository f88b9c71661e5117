#include "MainSceneTest.h"
#include "core/planet/QorPlanet.h"
#include "engine/input/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/space/CloudSphere.h"
#include "engine/ui/UiRect.h"
#include "impacts/launch/MeteorSpawnController.h"
#include "impacts/nuclear/NuclearCloudVisual.h"
#include "impacts/war/NuclearWarController.h"
#include "shell/camera/EarthOrCameraRotate.h"

namespace pelmora {
namespace {

/// How a cloud stands on the screen, in pixels with y up.
struct CloudSight {
    Vector2 foot;
    Rect box; ///< Of every puff that shows.
    float elevation = 0; ///< Degrees of the eye above the cloud's horizon.
};

class WarheadSceneTest : public MainSceneTest {
protected:
    WarheadSceneTest() { Canvas().At("AttendancePanel").SetActive(false); }

    /// Turns the view over the place, taps it with a warhead of this yield armed, confirms and watches.
    void Launch(LatLon place, float kt) {
        launcher.SetNukeYieldKt(kt);
        launcher.BeginNukeExperiment();
        const Vector3 outward = rig.earth->DirectionToWorld(ToDirection(place));
        rig.camPitch = SafeAsin(outward.y) * radToDeg;
        rig.camYaw = Atan2(-outward.x, -outward.z) * radToDeg;
        RunSeconds(2);
        const Vector3 ground = rig.earth->Position() + rig.earth->DirectionToWorld(ToDirection(place)) * 1000;
        const Vector3 tap = Camera::Main()->WorldToScreen(ground);
        Input::Press(0, {tap.x, tap.y});
        RunFrames();
        Input::Release(0, {tap.x, tap.y});
        RunFrames();
        ASSERT_TRUE(launcher.Pick().HasTarget());
        launcher.OnTargetPopupOk();
    }

    static std::vector<CloudSight> Clouds() {
        const Camera& camera = *Camera::Main();
        const auto onScreen = [&](Vector3 world) {
            const Vector3 point = camera.WorldToScreen(world);
            return Vector2{point.x, point.y};
        };
        std::vector<CloudSight> sights;
        for (const NuclearCloudVisual* cloud : World::FindAll<NuclearCloudVisual>()) {
            const Node& smoke = *cloud->node().Find("Rising mushroom cloud");
            const Vector3 foot = cloud->node().Position();
            CloudSight sight{onScreen(foot), {onScreen(foot), onScreen(foot)}};
            for (const Particle& puff : smoke.Get<ParticleSystem>()->particles) {
                if (puff.color.a <= 0) continue;
                const Vector3 middle = smoke.PointToWorld(puff.position);
                const float half = 0.5f * puff.size * smoke.WorldScale().MaxAbs();
                for (const Vector3 side :
                     {camera.node().Up(), -camera.node().Up(), camera.node().Right(), -camera.node().Right()})
                    sight.box = sight.box.Union({onScreen(middle + side * half), onScreen(middle + side * half)});
            }
            const Vector3 toEye = (camera.node().Position() - foot).Normalized();
            sight.elevation = SafeAsin(Dot(cloud->node().Up(), toEye)) * radToDeg;
            sights.push_back(sight);
        }
        return sights;
    }

    MeteorSpawnController& launcher = Built<MeteorSpawnController>();
    EarthOrCameraRotate& rig = Built<EarthOrCameraRotate>();
};

// The view that a warhead leaves the player in shows its cloud from the side, standing up from the limb into the sky,
// whole between the top bar and the planet buttons: the least yield a small mushroom that can still be seen, and every
// greater one taller and broader, the largest no broader than a fifth of the screen. Turned to look down on it, the
// cloud still stands on its ground zero.
TEST_F(WarheadSceneTest, ALoneCloudStandsOnItsGroundZeroAndGrowsWithItsYield) {
    Rect last;
    for (const auto& [place, kt] :
         {std::pair{LatLon{35.7f, 51.4f}, 1.0f}, {LatLon{22, 78}, 100.0f}, {LatLon{-4.6f, 89.7f}, 15000.0f}}) {
        Launch(place, kt);
        RunSeconds(25);
        const std::vector<CloudSight> clouds = Clouds();
        ASSERT_EQ(clouds.size(), 1) << kt;
        const CloudSight& cloud = clouds.front();
        const float screen = Screen::Size().y;

        EXPECT_LT(cloud.elevation, 25) << kt;
        EXPECT_GT(cloud.box.Height(), 0.03f * screen) << kt;
        EXPECT_GT(cloud.box.Height(), 1.2f * last.Height()) << kt;
        EXPECT_GT(cloud.box.Width(), 1.2f * last.Width()) << kt;
        EXPECT_LT(cloud.box.Width(), 0.2f * screen) << kt;
        EXPECT_NEAR(cloud.box.Center().x, cloud.foot.x, 0.25f * cloud.box.Height()) << kt;
        EXPECT_LT(cloud.foot.y, cloud.box.min.y + 0.2f * cloud.box.Height()) << kt;
        EXPECT_LT(cloud.box.max.y, ScreenRectOf("TopBar").min.y) << kt;
        for (const char* button : {"EarthFuncionMenu", "MarsFuncionMenu"})
            EXPECT_FALSE(cloud.box.Overlaps(ScreenRectOf(button))) << kt << button;
        EXPECT_GT(cloud.foot.y, 0.5f * screen) << kt;
        last = cloud.box;

        rig.OnRotate({0, 0}); // The player takes the view back and looks down on the cloud.
        const Vector3 outward = rig.earth->DirectionToWorld(ToDirection(place));
        rig.camPitch = SafeAsin(outward.y) * radToDeg;
        rig.camYaw = Atan2(-outward.x, -outward.z) * radToDeg;
        RunSeconds(1);
        const CloudSight above = Clouds().front();
        EXPECT_GT(above.elevation, 60) << kt;
        EXPECT_LT(Distance(above.box.Center(), above.foot), 0.2f * above.box.Width()) << kt;
        EXPECT_LT(above.box.Width(), 0.2f * screen) << kt;
        RunSeconds(40);
    }
}

// A war's many clouds keep to a small share of the view, so that they do not hide the states they fall on.
TEST_F(WarheadSceneTest, AWarsCloudsStaySmall) {
    ASSERT_TRUE(Built<NuclearWarController>().ExecuteWar(40));
    RunSeconds(20);
    const std::vector<CloudSight> clouds = Clouds();
    ASSERT_GT(clouds.size(), 3);
    for (const CloudSight& cloud : clouds) EXPECT_LT(cloud.box.Height(), 0.1f * Screen::Size().y);
}

// The clouds read the ground's lava, so that none hangs white over molten rock.
TEST_F(WarheadSceneTest, TheCloudsAndTheGroundShareOneLavaMask) {
    const TexturePtr lava = Built<QorPlanet>().material->GetTexture("_LavaMask");
    ASSERT_TRUE(lava);
    EXPECT_EQ(Built<CloudSphere>().material->GetTexture("_LavaMask"), lava);
}

} // namespace
} // namespace pelmora
