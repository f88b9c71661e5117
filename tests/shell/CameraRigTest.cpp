/*
 * Drives the camera rig by strokes, hub events and direct calls, lets simulated frames pass, and
 * checks where the camera stands and what it follows. The fixture puts a FollowCamera on the
 * camera's node and gives it to the rig together with the globe. Tests of tracking create a body,
 * move or destroy it, and run frames so that the rig can react. The last tests cover the framing
 * switcher and the other orbit cameras, which take their input from the same hub.
 */
#include "GestureTest.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/camera/OrbitBinder.h"
#include "shell/camera/OrbitFollowReceiver.h"

namespace pelmora {
namespace {

class CameraRigTest : public GestureTest {
protected:
    CameraRigTest() {
        follow.target = globe;
        RunFrames();
    }

    static Node& BodyAt(float distance) {
        Node& body = World::Create("Body");
        body.SetPosition({distance, 0, 0});
        return body;
    }

    // The order of these members matters: the rig's callback uses follow, which must be
    // constructed before it.
    GameConfig& config = Make<GameConfig>();
    FollowCamera& follow = camera.node().Add<FollowCamera>();
    EarthOrCameraRotate& rig = Make<EarthOrCameraRotate>([this](EarthOrCameraRotate& r) {
        r.vcam = follow;
        r.earth = globe;
        r.distance = 4000;
    });
};

TEST_F(CameraRigTest, ADragSpinsTheEarthThatItBeginsOnAndElseTurnsTheView) {
    // The hub turns 50 pixels into one degree at this resolution, so 250 pixels across spin the
    // globe by 5 degrees while yaw and pitch keep their starting values.
    Stroke({onGlobe, onGlobe + Vector2{250, 100}});
    EXPECT_NEAR(ToLatLon(globe.Right()).longitude, 5, 1e-3);
    EXPECT_EQ(std::pair(rig.camYaw, rig.camPitch), std::pair(0.0f, 20.0f));

    // This drag gives 10 degrees of yaw and takes 5 from the pitch of 20. A camera at yaw y stands
    // over longitude -90 - y, hence -100 and 15.
    Stroke({inSpace, inSpace + Vector2{500, 250}});
    EXPECT_NEAR(ToLatLon(globe.Right()).longitude, 5, 1e-3);
    const LatLon over = ToLatLon(camera.node().Position());
    EXPECT_NEAR(over.latitude, 15, 1e-3);
    EXPECT_NEAR(over.longitude, -100, 1e-3);
}

TEST_F(CameraRigTest, StaysWithinItsLimitsWhichGrowWithThePlanetAndYieldsToAiming) {
    // Both inputs overshoot on purpose: 20 + 500 stops at a pitch of 80, and 4000 - 9000 at a
    // distance of 1200.
    hub.OnRotate({0, 500});
    hub.OnZoom(-9000);
    EXPECT_EQ(std::pair(rig.camPitch, rig.distance), std::pair(80.0f, 1200.0f));
    config.radiusFactor = 2;
    RunFrames(2);
    EXPECT_EQ(std::pair(rig.distance, rig.distMax), std::pair(2400.0f, 8000.0f));

    // While this callback returns true, neither the turn nor the zoom may change the rig.
    rig.orbitDesigner = [] { return true; };
    hub.OnRotate({5, 0});
    hub.OnZoom(100);
    EXPECT_EQ(std::pair(rig.camYaw, rig.distance), std::pair(0.0f, 2400.0f));
}

// The radius changes at once and the planet follows within seconds, as the panel's tween brings it there a share a
// frame. The globe looks as large after each step as at the start, never larger on the way (it would run under the top
// bar), and is seen to shrink only a little before the view closes in.
TEST_F(CameraRigTest, TheGlobeStandsAsLargeAtEveryRadiusAndComesBackToItsSize) {
    rig.radiusCatchUpSeconds = 0.5f;
    rig.radiusCatchUpFloor = 0.85f;
    RunFrames();
    // Scale over distance stands for the size on screen, as the globe is at the origin.
    const auto seenSize = [&] { return globe.LocalScale().x / camera.node().Position().Length(); };
    const float atStart = seenSize();
    for (const float radius : {0.1f, 0.01f, 0.1f, 1.0f, 10.0f, 1.0f}) {
        config.radiusFactor = radius;
        float least = infinity, most = 0;
        // Each frame covers a sixtieth of the gap that is left, so after 480 frames about 0.03 %
        // of it remains. Going from 10 to 1 that is 0.003 of the radius, within the 0.5 % allowed
        // below.
        for (int frame = 0; frame < 60 * 8; ++frame) {
            globe.SetLocalScale(Vector3::one * Lerp(globe.LocalScale().x, radius, 1 / 60.0f));
            RunFrames();
            least = std::min(least, seenSize() / atStart);
            most = std::max(most, seenSize() / atStart);
            // Never inside it, nor so near that the globe would fill the screen.
            ASSERT_GT(camera.node().Position().Length(), 1.2f * 1000 * globe.LocalScale().x) << radius;
        }
        EXPECT_NEAR(seenSize() / atStart, 1, 0.005f) << "at " << radius << " times the radius";
        EXPECT_LT(most, 1.03f) << radius;
        // The bound lies just under the floor of 0.85 set above.
        EXPECT_GT(least, 0.84f) << radius;
    }
}

TEST_F(CameraRigTest, TheViewOfAFallingBodyWidensAndEndsWithIt) {
    Node& body = BodyAt(20'000);
    rig.StartTracking(&body);
    RunSeconds(1);
    // The first second brings the distance from 4000 to 3500. At that pace the remaining 2500 down
    // to 1000 take five of the six seconds given below.
    EXPECT_NEAR(rig.distance, 3500, 0.1);
    // The view widens as the gap closes: 2100 is midway between the 1000 seen far out and the 3200
    // seen near the end.
    for (const auto& [gap, view] : {std::pair{20'000.0f, 1000}, {11'500.0f, 2100}, {600.0f, 3200}}) {
        body.SetPosition({gap, 0, 0});
        RunSeconds(6);
        EXPECT_NEAR(rig.distance, view, 0.1);
        EXPECT_EQ(follow.target, &body);
    }
    // A body at 600 was still followed; at 499 the rig lets go although the body still exists.
    body.SetPosition({499, 0, 0});
    RunFrames();
    EXPECT_EQ(follow.target, &globe);

    rig.StartTrackingDirectMoon(&body);
    RunFrames();
    EXPECT_EQ(follow.target, &body);
    body.Destroy();
    // The rig has to notice for itself that its target is gone, so frames must pass before the
    // camera is back on the globe.
    RunFrames(2);
    EXPECT_EQ(follow.target, &globe);
    EXPECT_TRUE(Logged("[Camera] moonDirectTarget is null"));
}

// Watched close, a body fills the view from the side as it falls, however far the view was, while the widening of an
// ordinary dive does not touch it; once it is gone the view stands where it stood, over the landing place.
TEST_F(CameraRigTest, ABodyWatchedCloseIsSeenNearAndFromTheSideUntilItIsGone) {
    rig.faceEase = 1;
    Node& body = BodyAt(0);
    body.SetPosition(Vector3{-1, std::sqrt(2.0f), -1} * 1250); // 45 degrees north, seen from yaw 45.
    rig.StartTrackingClose(&body, 250, 30);
    EXPECT_EQ(rig.distance, 250);
    // The pitch is the body's latitude less the tilt: 45 - 30 = 15. Distance and angles are set at
    // once, before a frame runs.
    EXPECT_NEAR(rig.camPitch, 15, 1e-3);
    EXPECT_NEAR(rig.camYaw, 45, 1e-3);
    RunSeconds(1);
    hub.OnZoom(2000); // A pinch during the fall.
    // The factor has a length of 2, so the body is now 1200 from the centre, 200 above the globe's
    // surface.
    body.SetPosition(Vector3{-1, std::sqrt(2.0f), -1} * 600);
    RunSeconds(2);
    EXPECT_NEAR(rig.distance, 250, 1);
    EXPECT_EQ(follow.target, &body);
    // The 250 is measured from the body itself, so the camera has to move down with it.
    EXPECT_NEAR(Distance(camera.node().Position(), body.Position()), 250, 1);

    body.Destroy();
    RunSeconds(8);
    EXPECT_EQ(follow.target, &globe);
    // The distance from before the close watch returns exactly; neither the 250 nor the pinch is
    // left in it.
    EXPECT_EQ(rig.distance, 4000);
    EXPECT_NEAR(rig.camPitch, 45, 0.1);
}

TEST_F(CameraRigTest, TheViewTurnsOverWhereABodyLandsOrSouthOfItUntilThePlayerTurnsIt) {
    rig.faceEase = 2;
    // The tilt is taken off the latitude of 45: 0 leaves the view overhead, 30 lowers it to 15.
    for (const auto& [tilt, pitch] : {std::pair{0.0f, 45.0f}, {30.0f, 15.0f}}) {
        Node& body = BodyAt(0);
        body.SetPosition(Vector3{-1, std::sqrt(2.0f), -1} * 5000); // 45 degrees north, seen from yaw 45.
        rig.StartTracking(&body, 1, tilt);
        RunSeconds(2);
        body.Destroy();
        RunSeconds(3);
        EXPECT_NEAR(rig.camPitch, pitch, 0.1) << tilt;
        EXPECT_NEAR(rig.camYaw, 45, 0.1) << tilt;
    }

    rig.Face(Vector3::right);
    RunFrames();
    hub.OnRotate({1, 0});
    // Read after the player's turn, which itself changes the yaw. Had the turn begun by Face gone
    // on, the yaw would drift during the next two seconds.
    const float yaw = rig.camYaw;
    RunSeconds(2);
    EXPECT_EQ(rig.camYaw, yaw);
}

TEST_F(CameraRigTest, HoldingStillLetsGoOfTheBodyAndOfTheTurnTowardsIt) {
    rig.faceEase = 0.5f;
    Node& body = BodyAt(0);
    body.SetPosition(Vector3{-1, std::sqrt(2.0f), -1} * 5000);
    rig.StartTracking(&body);
    RunSeconds(1);
    rig.HoldStill();
    EXPECT_EQ(follow.target, &globe);
    EXPECT_FALSE(rig.IsTracking());
    // Taken before another frame runs, so that a jump in the first frame after HoldStill would
    // show as well.
    const Vector3 eye = camera.node().Position();
    RunSeconds(3);
    EXPECT_THAT(camera.node().Position(), IsNear(eye, 1e-3));
    // An unmoved camera could still look elsewhere, so the direction is checked apart from the
    // position.
    EXPECT_NEAR(camera.WorldToScreen(globe.Position()).x, onGlobe.x, 0.5) << "it looks at the Earth";
}

TEST_F(CameraRigTest, OnceABodyHasLandedTheViewAimsTowardWhereItLandedUntilThePlayerTurnsIt) {
    Node& body = BodyAt(0);
    body.SetPosition({0, 1000, 0});
    // The last argument is the share of the way from the Earth's centre to the landing place at
    // which the view aims: 0.6 of a height of 1000 gives the 600 expected below.
    rig.StartTracking(&body, 1, 30, 0.6f);
    RunSeconds(2);
    EXPECT_THAT(follow.aimOffset, IsNear(Vector3::zero, 1)); // What falls is followed.
    body.Destroy();
    RunSeconds(3);
    EXPECT_THAT(follow.aimOffset, IsNear(Vector3(0, 600, 0), 1));

    hub.OnRotate({1, 0});
    RunSeconds(3);
    EXPECT_THAT(follow.aimOffset, IsNear(Vector3::zero, 1));
}

TEST_F(CameraRigTest, HoldingStillAlsoLetsGoOfTheAimAtALandingPlace) {
    Node& body = BodyAt(0);
    body.SetPosition({0, 1000, 0});
    rig.StartTracking(&body, 1, 30, 0.6f);
    RunSeconds(2);
    body.Destroy();
    RunSeconds(3);
    rig.HoldStill();
    // Dropping the aim offset must not shift the camera, so its place is noted while the offset is
    // being let go.
    const Vector3 eye = camera.node().Position();
    RunSeconds(3);
    EXPECT_THAT(follow.aimOffset, IsNear(Vector3::zero, 1e-3));
    EXPECT_THAT(camera.node().Position(), IsNear(eye, 1e-3));
}

TEST_F(CameraRigTest, TheSpiralIsWatchedFromAboveBetweenMoonAndEarth) {
    rig.moonMaxViewDistance = 5000;
    rig.StartTrackingOrbitMoon(&BodyAt(2000));
    RunSeconds(3);
    EXPECT_EQ(std::pair(rig.distance, rig.camPitch), std::pair(3750.0f, 70.0f));
    // The middle of the screen shows the point halfway between the Earth at 0 and the moon at
    // 2000.
    EXPECT_NEAR(camera.WorldToScreen({1000, 0, 0}).x, onGlobe.x, 0.5);
    rig.StopTrackingMoon();
    RunSeconds(3);
    EXPECT_NEAR(camera.WorldToScreen(Vector3::zero).x, onGlobe.x, 0.5);
}

TEST_F(CameraRigTest, TheCollisionViewHasItsOwnCentreAndLimits) {
    rig.collisionOrbitTarget = BodyAt(50'000);
    rig.EnterCollisionView();
    EXPECT_EQ(follow.target, rig.collisionOrbitTarget.Get());
    EXPECT_FLOAT_EQ(rig.distance, 2400);
    rig.SetCollisionViewDistance(4);
    // The lower limit does not simply scale with the argument: 4 gives 4 here, while in the next
    // test 1000 lets the zoom in to 400.
    EXPECT_EQ(std::tuple(rig.distMin, rig.distance, rig.distMax), std::tuple(4.0f, 10.0f, 20.0f));
    rig.ExitCollisionView();
    EXPECT_EQ(rig.earth, &globe);
}

TEST_F(CameraRigTest, TheCollisionViewStandsBackToHoldAllWithinItsReach) {
    Node& centre = BodyAt(50'000);
    rig.collisionOrbitTarget = centre;
    rig.EnterCollisionView();
    rig.SetCollisionViewDistance(1000);
    const auto onScreen = [&](Vector3 point) {
        const Vector3 p = camera.WorldToScreen(point);
        // A point behind the camera can also project to coordinates within the screen, so its
        // depth has to be positive too.
        return p.z > 0 && p.x >= 0 && p.x <= Screen::width && p.y >= 0 && p.y <= Screen::height;
    };
    struct View {
        int width, height;
        float pitch;
    };
    // A steep view, one from below and an upright screen each bring a different edge of the circle
    // nearest to the screen's border.
    for (const View view : {View{1280, 720, 25}, View{1280, 720, 80}, View{1280, 720, -60}, View{720, 1280, 25}}) {
        Screen::Resize(view.width, view.height);
        rig.camPitch = view.pitch;
        for (int i = 0; i < 180; ++i) {
            // The hold is renewed before each frame, and 180 frames give the distance three
            // seconds to settle.
            rig.HoldInCollisionView(3000);
            RunFrames();
        }
        for (int k = 0; k < 8; ++k) {
            const float a = k * 45 * degToRad;
            EXPECT_TRUE(onScreen(centre.Position() + Vector3{std::cos(a), 0, std::sin(a)} * 3000))
                << view.width << "x" << view.height << " at " << view.pitch << " degrees, " << k * 45;
        }
        if (view.pitch == 25 && view.width > view.height) {
            EXPECT_LT(rig.distance, 2.5f * 3000) << "and no farther than that needs";
        }
    }
    Screen::Resize(1280, 720);
    EXPECT_GE(rig.distMax, rig.distance) << "the zoom still reaches out";
    // Far more than the limits allow, so the zoom ends at its nearest distance of 400. The hold
    // overrules that while the reach is 3000 but does not forget it.
    rig.OnZoom(-1e6f);
    for (int i = 0; i < 60; ++i) {
        rig.HoldInCollisionView(3000);
        RunFrames();
    }
    EXPECT_GT(rig.distance, 3000) << "and a zoom in is taken back";
    for (int i = 0; i < 180; ++i) {
        rig.HoldInCollisionView(100);
        RunFrames();
    }
    EXPECT_NEAR(rig.distance, 400, 1) << "back in as the reach shrinks, to where the zoom had put it";
    // The hold sets a least distance and no greatest one, so this zoom stays untouched at a reach
    // of 100.
    rig.OnZoom(2000);
    const float zoomedOut = rig.distance;
    for (int i = 0; i < 60; ++i) {
        rig.HoldInCollisionView(100);
        RunFrames();
    }
    EXPECT_EQ(rig.distance, zoomedOut) << "a zoom out stays";

    rig.ExitCollisionView();
    const float outside = rig.distance;
    // Outside the collision view the call must change nothing, however large the reach.
    rig.HoldInCollisionView(1e6f);
    EXPECT_EQ(rig.distance, outside);
}

TEST_F(CameraRigTest, ASuspensionRestoresOnlyATrackedBodyThatStillExists) {
    for (const bool survives : {true, false}) {
        Node& body = BodyAt(9000);
        rig.StartTracking(&body);
        const auto restore = rig.SuspendTrackingForPlanetView();
        EXPECT_FALSE(rig.IsTracking());
        // In the second round the body goes while tracking is suspended, so restore must find out
        // that it is gone and not take up the old pointer.
        if (!survives) body.Destroy();
        RunFrames();
        restore();
        EXPECT_EQ(rig.IsTracking(), survives);
    }
}

TEST_F(CameraRigTest, TheFramingTurnsBackFromWhereItIs) {
    auto& framing = camera.node().Add<FramingSwitcher>();
    framing.ToLeft();
    RunSeconds(0.175f);
    const float halfway = follow.screenPosition.x;
    // Halfway along the slide to the left. Turning back has to start from this value, or the
    // picture would jump.
    EXPECT_NEAR(halfway, -0.075, 0.015);
    framing.ToCenter();
    EXPECT_EQ(follow.screenPosition.x, halfway);
    RunSeconds(0.4f);
    EXPECT_EQ(follow.screenPosition.x, 0);

    // This switcher's node has no FollowCamera, which must end in a log entry.
    Make<FramingSwitcher>().ToLeft();
    EXPECT_TRUE(Logged("The composer is missing"));
}

using OrbitCamerasTest = GestureTest;

TEST_F(OrbitCamerasTest, EachFollowsTheHubWithinItsLimits) {
    auto& bound = Make<OrbitCamera>();
    auto& found = Make<OrbitCamera>();
    bound.target = found.target = globe;
    Make<OrbitBinder>([&](OrbitBinder& binder) { binder.input = hub, binder.cam = bound; });
    // Nothing is assigned to this binder, so it has to find the hub and its camera by itself,
    // whereas the OrbitBinder above is given both.
    found.node().Add<InputHubBinder_OrbitCamera>();
    auto& follow = Make<FollowCamera>();
    follow.node().Add<OrbitFollowReceiver>().trackingTarget = globe;

    hub.OnRotate({0.1f, 100});
    hub.OnZoom(5000);
    RunFrames();
    // The same 0.1 ends as 12 degrees of yaw on the orbit cameras and as 0.1 on the receiver. The
    // pitch stops at 80 for each, and the zoom at their own limits of 7000 and 4000.
    for (const auto& [offset, yaw, distance] : {std::tuple{bound.node().Position(), 12.0, 7000},
                                                {found.node().Position(), 12.0, 7000},
                                                {follow.offset, 0.1, 4000}}) {
        EXPECT_NEAR(ToLatLon(offset).latitude, 80, 0.01);
        EXPECT_NEAR(ToLatLon(offset).longitude, -90 - yaw, 0.01);
        EXPECT_NEAR(offset.Length(), distance, 0.1);
    }
}

} // namespace
} // namespace pelmora
