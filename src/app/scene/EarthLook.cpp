/*
 * Puts together the materials of the Earth's crust and core, and the two shells around the globe.
 * The clouds receive the same ground material that the surface is drawn with.
 */
#include "app/scene/EarthLook.h"

#include "app/MainScene.h"
#include "engine/space/AtmosphereShell.h"
#include "engine/space/CloudSphere.h"

namespace pelmora {

MaterialPtr EarthMaterial() {
    MaterialPtr material = Material::Opaque("planet");
    material->Set("_DayMap", Texture::Load("earth_day"));
    material->Set("_HeightMap", Texture::Load("earth_height"));
    material->Set("_SlopeMap", Texture::Load("earth_normal"));
    material->Set("_NightMap", Texture::Load("earth_night"));
    material->Set("_HasNight", 1);
    material->Set("_NightBrightness", 1);
    return material;
}

MaterialPtr MoltenCoreMaterial() {
    MaterialPtr material = Material::Opaque("molten_core");
    material->queue = RenderQueue::opaque + 1; // After the crust, which then spares it nearly every pixel.
    return material;
}

void AddCloudsAndAir(Node& earth, const MaterialPtr& ground) {
    auto& clouds = earth.CreateChild("Clouds").Add<CloudSphere>();
    // Comes to 1008 units, which is 8 units or about 51 km above the sphere's radius.
    clouds.radius = 1.008f * MainScene::earthRadius; // Just clear of the highest plateaus.
    clouds.material->Set("_MainTex", Texture::Load("clouds"));
    clouds.ground = ground;

    // Starts at the radius of the globe itself, 1000, and so below the clouds.
    earth.CreateChild("Atmosphere").Add<AtmosphereShell>().innerMeshRadius = MainScene::earthRadius;
}

} // namespace pelmora
