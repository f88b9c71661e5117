#include "Hand.h"

#include "Script.h"
#include "Sight.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace pelmora {
namespace {

constexpr int dragFrames = 12;
constexpr int patienceFrames = 90;
constexpr float restingSpeed = 0.25f; ///< Pixels a frame.

} // namespace

void Hand::Draw(std::initializer_list<Stroke> fingers, int frames) {
    const auto report = [&](void (*event)(int, Vector2), float progress) {
        for (int finger = 0; const Stroke& stroke : fingers) event(finger++, Lerp(stroke.from, stroke.to, progress));
        game.RunFrames();
    };
    if (onPress)
        for (const Stroke& stroke : fingers) onPress(stroke.from);
    report(Input::Press, 0);
    for (int frame = 1; frame <= frames; ++frame)
        report(Input::Move, static_cast<float>(frame) / static_cast<float>(frames));
    report(Input::Release, 1);
    game.RunFrames(); // For whatever the touch switched on to start.
}

void Hand::Touch(Vector2 point) {
    Draw({{point, point}}, 1);
}

void Hand::Drag(Vector2 from, Vector2 to) {
    Draw({{from, to}}, dragFrames);
}

void Hand::Pinch(float factor) {
    if (factor <= 0) Fail("a pinch needs a factor above 0");
    // One above the other, clear of the panels at the sides, and never more than half the screen apart.
    const Vector2 middle = Screen::Size() / 2;
    const Vector2 first{0, middle.y / 2 / std::max(factor, 1.0f)};
    Draw({{middle - first, middle - first * factor}, {middle + first, middle + first * factor}}, dragFrames);
}

Vector2 Hand::Reach(const Ref<Node>& control, const std::function<Vector2()>& aim) {
    const std::string path = PathOf(*control);
    for (int waited = 0;; ++waited) {
        ScrollIntoView(*control);
        const Vector2 before = aim();
        game.RunFrames();
        if (!control) Fail("{} went away before it could be touched", path);

        const Vector2 point = aim();
        const std::optional<std::string> obstacle = WhyOutOfReach(*control, point);
        const bool givesUp = waited == patienceFrames || !control->IsActiveInHierarchy();
        if (!obstacle && (givesUp || Distance(point, before) < restingSpeed)) return point;
        if (givesUp) Fail("{} cannot be touched: {}", path, *obstacle);
    }
}

void Hand::Tap(Node& control) {
    Touch(Reach(control, [&control] { return CenterOf(control); }));
}

void Hand::Slide(Slider& slider, float value) {
    if (value < slider.Min() || value > slider.Max())
        Fail("{} goes from {} to {}", PathOf(slider.node()), slider.Min(), slider.Max());
    // An end may lie on the slider's very edge, so there the finger comes down just within and slides off.
    const float outwards = value == slider.Max() ? 1.0f : value == slider.Min() ? -1.0f : 0.0f;
    const Vector2 point = Reach(slider.node(), [&] { return slider.ScreenPointOf(value) - Vector2{outwards, 0}; });
    Draw({{point, point + Vector2{outwards * Screen::Size().y / 20, 0}}}, 1);
}

} // namespace pelmora
