#pragma once

#include "engine/scene/World.h"

namespace pelmora {

class PhysicsWorld;

/// A world with input, physics and the interface joined to its frame, and everything global fresh. It needs no window,
/// so the game, the scenario player and the tests all run on one.
class Engine {
public:
    Engine();
    ~Engine();

    World& world() { return *ownWorld; }

private:
    std::unique_ptr<World> ownWorld = std::make_unique<World>();
    std::unique_ptr<PhysicsWorld> physics;
};

} // namespace pelmora
