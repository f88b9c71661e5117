#include "engine/Engine.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Preferences.h"

namespace pelmora {

Engine::Engine() {
    Input::Reset();
    Screen::Resize(1280, 720);
    Preferences::Open({});

    World& world = *ownWorld;
    world.OnFrameStart.Add(&world, Input::BeginFrame);
}

Engine::~Engine() {
    ownWorld.reset();
    Resources::Clear();
    Preferences::Save();
}

} // namespace pelmora
