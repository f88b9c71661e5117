#pragma once

#include "Hand.h"
#include "Ledger.h"
#include "engine/math/Random.h"

namespace pelmora {

/// Plays at random. It has draws of its own, so that the game's are the same with it and without.
class Monkey {
public:
    Monkey(GameRun& game, std::uint32_t seed);

    /// Fails when a visible label comes to show "NaN" or "Infinity", when a move leaves the wallet other than its
    /// ledger allows, and when at the end the top bar's menu and settings no longer open, even once whatever covers
    /// them has been closed.
    void Play(int moves);

private:
    /// These tell what they did.
    std::string Move();
    std::string UseControl();
    Vector2 AnyPoint(float reach);

    void CheckDoors();
    /// Closes what lies over the control until it can be touched.
    void Uncover(std::string_view path);
    void Press(std::string_view path);
    /// Lets what a press on the way back did come about, and checks the coins.
    void Settle(std::string_view path);

    GameRun& game;
    Hand hand;
    Random random;
    Ledger ledger;
    int moveNumber = 0;
};

} // namespace pelmora
