#include "app/Game.h"

#include "app/MainScene.h"

namespace pelmora {

void StartGame(World& world) {
    world.AddScene("MainScene", BuildMainScene);
    World::LoadScene(0);
}

} // namespace pelmora
