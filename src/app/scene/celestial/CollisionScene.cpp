#include "app/scene/celestial/CollisionScene.h"

#include "app/scene/celestial/CollisionBodies.h"
#include "celestial/collision/CollisionReportPanel.h"
#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "celestial/collision/PlanetOrbitDesigner.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "shell/camera/EarthOrCameraRotate.h"

namespace pelmora {
namespace {

using collision::Kind;
using Preset = PlanetCollisionStageController::PlanetPreset;

/// The ten planets of the menu. Sizes and masses are the stage's own, with the Earth of scale 36 and mass 100; the
/// Roche distances keep the warning for the bodies that really tear the Earth.
struct PlanetEntry {
    collision::PlanetLook look;
    float rocheEnter, rocheFull, stretch;
};

/// The Earth's radius on the stage.
constexpr float earthRadius = 36 * collision::unitRadius;

/// How far round a planet the stage holds in view. A drag starts the Earth outside the tides, so the ring beyond them
/// is where it starts: three fifths of their reach again, and two Earths more, give room to start a wide miss beside a
/// graze, a tear and a head-on shot, and the Earth whole in view at the ring's edge.
float FrameRadius(const PlanetEntry& entry) {
    return 1.6f * entry.rocheEnter + 2 * earthRadius;
}

const std::vector<PlanetEntry>& Planets() {
    static const std::vector<PlanetEntry> planets{
        {{"Mercury", "mercury", 17, 5.5f, Kind::Rocky}, 260, 140, 1.2f},
        {{"Venus", "venus", 34, 81.5f, Kind::Rocky}, 420, 220, 1.3f},
        {{"Earth", "earth_small", 36, 100, Kind::Rocky}, 460, 240, 1.3f},
        {{"Mars", "mars", 29, 10.7f, Kind::Rocky}, 340, 180, 1.25f},
        // Turned to show its Great Red Spot, as the ad card does, and the spot red again.
        {{"Jupiter", "jupiter", 248, 31780, Kind::Giant, false, collision::jupiterRedSpotU, collision::jupiterRedSpot,
          collision::jupiterRedSpotColour},
         2600,
         1150,
         1.8f},
        {{"Saturn", "saturn", 210, 9516, Kind::Giant, true}, 2300, 1000, 1.7f},
        {{"Uranus", "uranus", 100, 1454, Kind::Giant}, 1300, 600, 1.5f},
        {{"Neptune", "neptune", 97, 1715, Kind::Giant}, 1300, 600, 1.5f},
        {{"Pluto", "pluto", 14, 0.22f, Kind::Rocky}, 200, 110, 1.1f},
        // Not the true 33 million: the Earth would fall in before anyone saw it move.
        {{"Sun", "", 700, 1'000'000, Kind::Star}, 4800, 2300, 1.9f}};
    return planets;
}

std::vector<Preset> MakePresets() {
    std::vector<Preset> presets;
    for (const PlanetEntry& entry : Planets()) {
        Preset preset;
        preset.id = PlanetIdFromName(entry.look.name);
        preset.displayName = entry.look.name;
        preset.planetTemplate = collision::Planet(entry.look);
        preset.frameRadius = FrameRadius(entry);
        // Halfway across the ring where a drag starts it: in view, and outside the tides.
        preset.startDistanceFromEarth = (entry.rocheEnter + preset.frameRadius) / 2;
        preset.useCustomRoche = true;
        preset.rocheEnterDistance = entry.rocheEnter;
        preset.rocheMaxStretchDistance = entry.rocheFull;
        preset.maxTidalStretch = entry.stretch;
        presets.push_back(std::move(preset));
    }
    return presets;
}

PlanetOrbitDesigner& AddDesigner(Node& stage, const MainScene& scene) {
    Node& node = stage.CreateChild("OrbitDesigner");
    auto& designer = node.Add<PlanetOrbitDesigner>();
    designer.mainCam = scene.camera->Get<Camera>();
    designer.planetSpin = scene.earth->Get<PlanetSpinBySimDay>();
    designer.planetHitMask = Layers::Mask(collision::PlanetLayer());
    // Each planet sets the ring where a drag starts the Earth. Straight out across it, the speed runs from two fifths
    // of a circular orbit's, which falls in, to half as much again, which flies off; a circle lies halfway.
    designer.orbitLine = collision::AddForecastLine(node);
    designer.ShopPanel = scene.canvas->Find("ShopPanel");
    node.SetActive(false); // Until a planet is chosen.
    return designer;
}

} // namespace

void BuildCollision(MainScene& scene) {
    Node& root = World::Create("PlanetCollisionStage");
    auto& nbody = root.Add<PlanetCollisionNBodyController>();
    nbody.timeScale = 3; // A collision takes seconds rather than a minute.
    auto& stage = root.Add<PlanetCollisionStageController>();
    auto& report = root.Add<CollisionReportPanel>();

    stage.planetSpawnRoot = root.CreateChild("PlanetSpawnRoot");
    stage.collisionViewTarget = root.CreateChild("CollisionViewTarget");
    const collision::CollisionEarth earth = collision::AddCollisionEarth(root);
    // It stands where the Earth stands, and is shown only once a chosen planet has put the Earth away.
    for (Drawable* look : earth.node.GetAllInChildren<Drawable>(Inactive::Include)) look->standsInFor = scene.earth;
    stage.earthCollision = earth.node;
    stage.earthNBody = earth.node.Get<NBodyBody>();
    stage.earthStretch = earth.node.Get<EarthTidalStretch>();
    stage.ProxyEarth = earth.proxy;
    stage.earthLook = earth.node.Find("Visual");
    stage.nbodyController = nbody;
    nbody.earth = {earth.node.Find("Visual")};
    stage.planetPresets = MakePresets();
    stage.EarthPelmora = scene.earth;

    auto& rig = Built<EarthOrCameraRotate>();
    stage.cameraController = rig;
    rig.collisionOrbitTarget = stage.collisionViewTarget;

    PlanetOrbitDesigner& designer = AddDesigner(root, scene);
    stage.orbitDesigner = designer;
    designer.ProxyEarth = earth.proxy;
    designer.Lava = earth.proxy.Find("Lava");
    rig.orbitDesigner = [designer = Ref(&designer)] { return designer && designer->IsAiming(); };

    BuildCollisionPages(scene, designer, report);
    stage.guideText = scene.canvas->Find<Label>("PlanetGuideText");
    BuildCollisionMenu(scene, stage);
}

} // namespace pelmora
