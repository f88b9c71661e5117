#pragma once

#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/input/InputHub.h"
#include "support/WorldTest.h"

namespace pelmora {

/// A globe in the middle of the screen, an input hub, and an interface that covers the screen's right quarter.
class GestureTest : public WorldTest {
protected:
    static constexpr Vector2 onGlobe{640, 360}, inSpace{60, 360}, onInterface{1200, 360};

    GestureTest() {
        camera.node().SetPosition({0, 0, -3000});
        globe.CreateChild("Pick").Add<SphereCollider>().radius = 1000;
        Node& canvas = World::Create("Canvas");
        canvas.Add<UiRect>();
        canvas.Add<Canvas>();
        Node& panel = canvas.CreateChild("Panel");
        panel.Add<UiRect>().Place({.anchorMin = {0.75f, 0}, .anchorMax = {1, 1}, .size = {}});
        panel.Add<Image>();
        RunFrames();
    }

    /// Presses at the first point, moves through the others a frame each, and lets go.
    void Stroke(std::initializer_list<Vector2> points) {
        for (const Vector2& point : points) {
            &point == points.begin() ? Input::Press(0, point) : Input::Move(0, point);
            RunFrames();
        }
        Input::Release(0, *std::rbegin(points));
        RunFrames(2);
    }

    Node& globe = World::Create("Globe");
    Camera& camera = Make<Camera>();
    InputHub& hub = Make<InputHub>();
};

} // namespace pelmora
