#pragma once

#include "Hand.h"
#include "engine/math/Random.h"

namespace pelmora {

/// Plays at random. It has draws of its own, so that the game's are the same with it and without.
class Monkey {
public:
    Monkey(GameRun& game, std::uint32_t seed) : game(game), hand(game), random(seed) {}

    /// Fails when a visible label comes to show "NaN" or "Infinity".
    void Play(int moves);

private:
    /// These tell what they did.
    std::string Move();
    std::string UseControl();
    Vector2 AnyPoint(float reach);

    GameRun& game;
    Hand hand;
    Random random;
};

} // namespace pelmora
