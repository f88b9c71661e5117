#pragma once

#include "LogWatch.h"
#include "Monkey.h"
#include "Script.h"

namespace pelmora {

/// What the steps work with.
struct Stage {
    explicit Stage(const RunOptions& options) : game(options), hand(game), monkey(game, options.seed) {}

    LogWatch log;
    GameRun game;
    Hand hand;
    Monkey monkey;
};

struct StepKind {
    std::string_view usage; ///< The verb, and a name for each word that follows it.
    void (*play)(Stage&, const Step&);
    bool beforeStart = false;
    void (*proofread)(const Step&) = nullptr; ///< Fails for words that can be told wrong before the game starts.
};

/// Fails for an unknown verb or the wrong number of words.
const StepKind& KindOf(const Step& step);

} // namespace pelmora
