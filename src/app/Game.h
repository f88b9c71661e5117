#pragma once

namespace pelmora {

class World;

/// Gives the world its scenes and asks for the first. The program, the scenario player and the tests all begin here.
void StartGame(World& world);

} // namespace pelmora
