/*
 * Sets up the global state and one world, hooks input, pointer routing, canvas layout and physics
 * to that world, and takes it all down again.
 */
#include "engine/Engine.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace pelmora {

Engine::Engine() {
    Input::Reset();
    Localization::SetLocale(Device::Get().language);
    Screen::Resize(1280, 720);
    Preferences::Open({});
    Localization::SetLocale(Device::Get().language);

    World& world = *ownWorld;
    world.OnFrameStart.Add(&world, Input::BeginFrame);
    // The handler owns the router, and `mutable` lets the router change from one frame to the
    // next.
    world.OnFrameStart.Add(&world, [router = PointerRouter()]() mutable { router.Route(); });
    world.OnLayout.Add(&world, Canvas::PrepareToDraw);
    physics = std::make_unique<PhysicsWorld>(world);
}

Engine::~Engine() {
    // The world goes first, so that whatever ends with it still finds the resources and the global
    // shader values in place.
    ownWorld.reset();
    Resources::Clear();
    ShaderValues::Global() = {};
    Preferences::Save();
}

} // namespace pelmora
