#include "engine/Engine.h"

#include "engine/scene/Resources.h"

namespace pelmora {

Engine::Engine() = default;

Engine::~Engine() {
    ownWorld.reset();
    Resources::Clear();
}

} // namespace pelmora
