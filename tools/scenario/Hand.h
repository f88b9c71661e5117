#pragma once

#include "GameRun.h"
#include "engine/ui/Slider.h"

namespace pelmora {

/// Touches the game through `Input`, as a player would. Each gesture runs the frames that it takes. Points are screen
/// pixels.
class Hand {
public:
    explicit Hand(GameRun& game) : game(game) {}

    /// Told of each finger's point just before it comes down.
    std::function<void(Vector2)> onPress;

    void Touch(Vector2 point);
    void Drag(Vector2 from, Vector2 to);
    /// Moves two fingers about the middle of the screen until they are `factor` times as far apart.
    void Pinch(float factor);

    /// These scroll to the control and let it come to rest, and fail when it is hidden or covered.
    void Tap(Node& control);
    void Slide(Slider& slider, float value);

private:
    struct Stroke {
        Vector2 from, to;
    };

    void Draw(std::initializer_list<Stroke> fingers, int frames);
    Vector2 Reach(const Ref<Node>& control, const std::function<Vector2()>& aim);

    GameRun& game;
};

} // namespace pelmora
