#include "app/scene/SkyScene.h"

#include "engine/render/Lighting.h"

namespace pelmora {

void BuildSky(MainScene& /*scene*/) {
    Node& sun = World::Create("Sun");
    // From over the opening view's left shoulder, so that the first picture has both day and a rim of night.
    sun.SetRotation(Quaternion::Euler(15, 45, 0));
    sun.Add<SunLight>();
}

} // namespace pelmora
