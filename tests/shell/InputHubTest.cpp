/*
 * Feeds presses, moves and wheel turns to the input hub and adds up what it reports as turning,
 * zooming and taps. The fixture listens to the three events, so a test performs a gesture and then
 * compares the totals. The last test follows a tap further, through the selected tool to the
 * crater and wave callbacks on the planet.
 */
#include "GestureTest.h"
#include "shell/input/ClickDeformEarthAdapter.h"

namespace pelmora {
namespace {

class InputHubTest : public GestureTest {
protected:
    InputHubTest() {
        hub.OnRotate.Add(this, [this](Vector2 delta) { turned += delta; });
        hub.OnZoom.Add(this, [this](float amount) { zoomed += amount; });
        hub.OnTapWorld.Add(this, [this](Vector3 point, Vector3) { taps.push_back(point); });
    }

    Vector2 turned;
    float zoomed = 0;
    std::vector<Vector3> taps;
};

TEST_F(InputHubTest, OnlyAShortStillPressOnSomethingIsATap) {
    // The first press hits nothing. The second returns to its start, so the farthest point counts,
    // and the third moves 8 pixels at a time, so the sum does. The last is held too long.
    Stroke({inSpace});
    Stroke({onGlobe, onGlobe + Vector2{11, 0}, onGlobe});
    Stroke({onGlobe, onGlobe + Vector2{8, 0}, onGlobe + Vector2{16, 0}});
    Input::Press(0, onGlobe);
    RunSeconds(0.3f);
    Input::Release(0, onGlobe);
    RunFrames(2);
    EXPECT_TRUE(taps.empty());

    Stroke({onGlobe + Vector2{5, 0}, onGlobe});
    // The camera looks from z = -3000 at a sphere of radius 1000, whose nearest point is hit.
    EXPECT_THAT(taps, testing::ElementsAre(IsNear(Vector3{0, 0, -1000}, 0.1f)));
}

TEST_F(InputHubTest, ADragTurnsAlikeAtEveryResolutionUntilItMeetsTheInterface) {
    // Only the 100 by 50 pixels before the interface count; coming back to the globe does not
    // resume the drag.
    Stroke({onGlobe, onGlobe + Vector2{100, 50}, onInterface, onGlobe});
    EXPECT_THAT(std::exchange(turned, {}), IsNear(Vector2{2, -1}, 1e-5f));
    Screen::Resize(3840, 2160);
    // Three times the pixels on a screen three times as large must give the same turn.
    Stroke({onGlobe * 3, (onGlobe + Vector2{100, 50}) * 3});
    EXPECT_THAT(turned, IsNear(Vector2{2, -1}, 1e-5f));
}

TEST_F(InputHubTest, APinchZoomsAndLeavesItsLastFingerIdle) {
    Input::Press(0, onGlobe);
    RunFrames();
    Input::Press(1, onGlobe + Vector2{10, 0});
    RunFrames();
    Input::Move(1, onGlobe + Vector2{110, 0});
    RunFrames();
    Input::Release(1, onGlobe + Vector2{110, 0});
    RunFrames(2);
    // After the pinch the remaining finger moves and lifts, which must be neither a drag nor a
    // tap.
    Input::Move(0, onGlobe + Vector2{5, 0});
    RunFrames();
    Input::Release(0, onGlobe);
    RunFrames(2);
    // The fingers go from 10 to 110 pixels apart, and 100 pixels of spreading zoom in by 50.
    EXPECT_FLOAT_EQ(zoomed, -50);
    EXPECT_EQ(turned, Vector2{});
    EXPECT_TRUE(taps.empty());
}

TEST_F(InputHubTest, TheWheelZoomsOnlyOverTheScene) {
    for (const Vector2 pointer : {onGlobe, onInterface}) {
        Input::Move(0, pointer);
        Input::TurnWheel(2);
        RunFrames(2);
        // The total stays at -120 in the second round, as the wheel over the interface adds
        // nothing.
        EXPECT_FLOAT_EQ(zoomed, -120);
    }
}

TEST_F(InputHubTest, ToolsTurnTapsIntoCratersAndWaves) {
    auto& tools = Make<InteractionManager>([this](auto& manager) { manager.input = hub; });
    auto& adapter = Make<ClickDeformEarthAdapter>();
    tools.OnHazardSpawn.Bind(&adapter, &ClickDeformEarthAdapter::OnHazard);
    globe.Add<QorPlanet>();
    // With the globe turned, a centre left in world space would differ from the local one expected
    // at the end.
    globe.RotateWorld(Vector3::up, 90);
    adapter.waterWave = globe.Add<PlanetWaterWave>();
    bool cratered = false;
    adapter.deform = [&](Vector3) { cratered = true; };

    using enum ToolType;
    for (const auto& [tool, crater, wave] :
         {std::tuple{None, false, false}, {Meteor, true, true}, {Tsunami, false, true}, {Quake, false, false}}) {
        tools.SelectTool(tool);
        Stroke({onGlobe});
        EXPECT_EQ(std::exchange(cratered, false), crater);
        // exchange clears the amplitude, so each tool is judged by its own wave.
        EXPECT_EQ(std::exchange(adapter.waterWave->waveAmp, 0) > 0, wave);
    }
    // The tap hits the side facing -z, which after the quarter turn is the globe's own right.
    EXPECT_THAT(adapter.waterWave->waveCenterLocal, IsNear(Vector3::right, 1e-3f));
}

} // namespace
} // namespace pelmora
