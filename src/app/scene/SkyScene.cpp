#include "app/scene/SkyScene.h"

#include "engine/render/Lighting.h"
#include "engine/render/Shapes.h"
#include "engine/space/StarField.h"

namespace pelmora {

void BuildSky(MainScene& /*scene*/) {
    Node& sun = World::Create("Sun");
    // From over the opening view's left shoulder, so that the first picture has both day and a rim of night.
    sun.SetRotation(Quaternion::Euler(12, 48, 0));
    sun.Add<SunLight>().intensity = 1.25f;
    const MaterialPtr disc = Material::Transparent("sun", Blend::Additive);
    disc->queue = RenderQueue::sky;
    AddMesh(sun, shapes::Quad(), disc);

    Node& sky = World::Create("Sky");
    sky.Add<StarField>();
    sky.Add<PostProcessing>();
}

} // namespace pelmora
