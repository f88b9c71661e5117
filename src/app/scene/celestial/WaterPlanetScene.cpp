/*
 * Sets up the launch of falling water balls: the template of the ball with its trail, the confirm
 * popup and the launcher that ties them together. The launcher's node stays inactive while its
 * references and popup are filled in, and is woken afterwards. A launch enters through the
 * callback given to the `UIDefaultsBinder`, which passes a count on to the launcher's target
 * selection. The scene's earth, camera, surface and canvas are dereferenced here, so they must
 * exist before the build runs.
 */
#include "app/scene/celestial/WaterPlanetScene.h"

#include "app/templates/Impactors.h"
#include "app/ui/Popups.h"
#include "celestial/waterplanet/WaterPlanetBody.h"
#include "celestial/waterplanet/WaterPlanetSpawnController.h"
#include "core/environment/SimulationManager.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/TrailRenderer.h"
#include "engine/text/Localization.h"
#include "impacts/selection/PickHint.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/menu/SlideLerp.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {
namespace {

/// Forty of them make a ball as large as the Earth, which still starts well clear of it.
constexpr float templateRadius = 25;

/// Tells the trail where its ball is and how large, so that the stream grows out of the water instead of cutting across
/// it.
class TrailLeavesTheBall : public Component {
    // The ball moves and may be scaled, so its centre (xyz) and its largest world scale (w) are
    // passed on again at each update. At the template's own size, under an unscaled parent, w is
    // 25. Without a trail on the node, nothing happens.
    void LateUpdate() override {
        if (auto* trail = node().Get<TrailRenderer>())
            trail->values.Set("_Ball", Vector4::From(node().Position(), node().WorldScale().MaxAbs()));
    }
};

// The materials and the sphere are made once and captured by value, so the balls share them: a
// change to either material shows on all of them. Anything that differs from ball to ball belongs
// on its own node or in its renderer's values.
Template WaterPlanet(std::vector<Ref<PlanetWaterLevelAdapter>> adapters) {
    const MaterialPtr sea = Material::Opaque("water_planet");
    const MeshPtr sphere = shapes::Sphere(64, 32);
    const MaterialPtr stream = Material::Transparent("water_trail", Blend::Premultiplied);
    return {"WaterPlanet", [=](Node& node) {
                node.SetLocalScale(Vector3::one * templateRadius);
                auto& body = node.Add<WaterPlanetBody>();
                body.waterAdapters = adapters;
                body.onRotationDegPerDay = -360;
                AddFallingCollider(node, 1);
                AddMesh(node.CreateChild("Sea"), sphere, sea);

                auto& trail = node.Add<TrailRenderer>();
                trail.material = stream;
                trail.time = 1.2f;
                // 40 units against the ball's own 50 across, so the stream starts narrower than
                // the water it leaves.
                trail.startWidth = 1.6f * templateRadius;
                trail.endWidth = 0;
                // Its shader lights it as water; the alpha thins it out toward the tail.
                trail.startColor = Color::white.WithAlpha(0.85f);
                trail.endColor = Color::white.WithAlpha(0);
                node.Add<TrailLeavesTheBall>();
            }};
}

/// The question is Korean by rule. Beside it, other languages get their own line.
void AddPopup(MainScene& scene, WaterPlanetSpawnController& launcher) {
    const widgets::ConfirmPopup popup =
        widgets::AddConfirmPopup(*scene.canvas, "WaterPanel", "WATER_TITLE", WaterPlanetSpawnController::cost);
    popup.headline.node().name = "popupMessage";
    popup.description.node().name = "translatedMessage";
    launcher.popupPanel = popup.node;
    launcher.popupMessage = popup.headline;
    launcher.popupYesButton = popup.yes;
    launcher.popupNoButton = popup.no;

    auto& translation = popup.description.node().Add<LocalizedText>();
    translation.key = "WATER_QUESTION";
    translation.arguments = {{"", FormatValue(1)}};
    launcher.popupMessageLocalizer = translation;
    // Run once by hand, because the event reports only later changes of language. A switch from
    // Korean to English then shows the line, and a switch back hides it.
    const auto follow = [line = Ref(&popup.description.node())] { SetActive(line, !Localization::IsKorean()); };
    follow();
    Localization::OnLocaleChanged.Add(&translation, follow);
}

} // namespace

void BuildWaterPlanet(MainScene& scene) {
    Node& node = World::Create("WaterPlanetSpawner");
    node.SetActive(false); // It wakes once its popup is in place.
    auto& launcher = node.Add<WaterPlanetSpawnController>();
    launcher.planetRoot = scene.earth;
    launcher.config = Built<GameConfig>();
    launcher.mainCam = scene.camera->Get<Camera>();
    // The adapters are copied into the template at this point, so they must already be registered:
    // one added to the manager later is not passed to the balls.
    launcher.waterPlanetPrefab = WaterPlanet(Built<SimulationManager>().waterAdapters);
    launcher.earthLayerMask = Layers::Mask(scene.surface->layer);
    launcher.targetMarkerPrefab = templates::TargetMarker({0.3f, 0.75f, 1.2f});
    launcher.cameraController = Built<EarthOrCameraRotate>();
    launcher.framing = Built<FramingSwitcher>();
    launcher.slideLerp = scene.canvas->Find<SlideLerp>("Menu");
    launcher.planetSpin = scene.earth->Get<PlanetSpinBySimDay>();
    launcher.ShopPanel = scene.canvas->Find("ShopPanel");
    AddPopup(scene, launcher);
    node.SetActive(true);

    // An assignment, not an added listener: whoever assigns this callback later replaces the
    // launch.
    Built<UIDefaultsBinder>().disasters.waterPlanetSpawn = [launcher = Ref(&launcher)](int count) {
        launcher->BeginWaterPlanetTargetSelection(count);
    };
    // The hint is optional. Without a "PickHint" on the canvas at this moment no watcher is added,
    // and the launcher goes without one.
    if (Node* hint = scene.canvas->Find("PickHint")) launcher.node().Add<PickHint>().Watch(launcher.Pick(), *hint);
}

} // namespace pelmora
