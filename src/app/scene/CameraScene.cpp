#include "app/scene/CameraScene.h"

#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/input/ClickDeformEarthAdapter.h"

namespace pelmora {
namespace {

void AddRig(Node& camera, Node& earth, InputHub& hub) {
    camera.Add<FollowCamera>().target = earth;
    camera.Add<FramingSwitcher>();

    auto& rig = camera.Add<EarthOrCameraRotate>();
    rig.input = hub;
    rig.earth = earth;
    rig.distance = 3800; // The whole globe, clear of the top bar.
    rig.distMin = 1500; // Any nearer, and the maps' texels show.
    rig.distMax = 5000;
    // A shrinking planet is seen to shrink to 85 % before the view closes in, and the view is back to its first
    // framing within a second or two of the planet's last change; a growing one would run under the top bar.
    rig.radiusCatchUpSeconds = 0.5f;
    rig.radiusCatchUpFloor = 0.85f;
    // A falling body is seen from the side at first and its landing place from above when it lands, in about 7 s.
    rig.faceEase = 0.5f;
    // From farther out the spiral would end with the Earth a speck.
    rig.moonMaxViewDistance = 16000;
    rig.moonOrbitViewDistance = 12000;
}

void AddTools(InputHub& hub) {
    auto& tools = World::Create("InteractionManager").Add<InteractionManager>();
    tools.input = hub;
    auto& adapter = World::Create("ClickDeformEarthAdapter").Add<ClickDeformEarthAdapter>();
    adapter.waterWave = Built<PlanetWaterWave>();
    tools.OnHazardSpawn.Bind(&adapter, &ClickDeformEarthAdapter::OnHazard);
}

} // namespace

void BuildCamera(MainScene& scene) {
    auto& hub = World::Create("InputHub").Add<InputHub>();
    hub.dragScale = 0.16f; // In the opening view the ground stays under the finger.
    hub.pinchZoomScale = 2; // Fifteen notches of the wheel from the nearest view to the farthest.

    Node& camera = World::Create("Main Camera");
    scene.camera = camera;
    hub.mainCam = camera.Add<Camera>();
    AddRig(camera, *scene.earth, hub);
    AddTools(hub);
}

} // namespace pelmora
