#include "app/scene/celestial/BlackHoleScene.h"

#include "app/ui/MenuWidgets.h"
#include "app/ui/Popups.h"
#include "celestial/blackhole/BlackHolePlacementFlow.h"
#include "celestial/blackhole/BlackHolePlacementUI.h"
#include "celestial/blackhole/BlackHolePlanetVfxBinder.h"
#include "celestial/blackhole/GravitySystem.h"
#include "celestial/moon/MoonOrbit.h"
#include "core/planet/QorPlanet.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/space/SolarProminence.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/menu/SlideLerp.h"

namespace pelmora {
namespace {

using namespace widgets;

// World units, with the Earth's radius 1000. The planet swallows what comes within half its radius of the centre.
constexpr float shadowRadius = 300;
constexpr float haloShadowShare = 0.28f;
// The gas reaches in nearly to the shadow, so that it lies over the rock that the pull winds in to the horizon.
constexpr float diskInnerRadius = 1.1f * shadowRadius;
// The pull presses the crust and the molten core into the disk's plane, where the three would otherwise cut each other
// into stripes: the gas lies over the rock, and the crust over the core. Two ten-thousandths of the distance are a unit
// or two at the distances the pull is watched from, far less than anything else in the picture stands apart.
constexpr float diskDepthPull = 2e-4f;
constexpr float coreDepthPull = -2e-4f;

/// Finds the Moon once the whole scene stands, wherever in it the Moon was made, and lends it to the placement. The
/// Moon is made of pieces, so it needs no mesh of its own stretched: the gravity system pulls the pieces apart and
/// into the disk, while the Moon's orbit carries what is left of it in.
class BlackHoleMoonLink : public Component {
public:
    Ref<BlackHolePlacementFlow> flow;

private:
    void Start() override {
        Node* moon = World::FindNode("MoonObject", Inactive::Include);
        if (!flow || !moon || !moon->Parent() || !moon->Parent()->Get<MoonOrbit>()) return;
        flow->moonOrbit = moon->Parent();
        flow->startMoonDive = [](Node& orbitNode, Node& blackHole) {
            if (auto* orbit = orbitNode.Get<MoonOrbit>()) orbit->StartDiveToBlackHole(&blackHole);
        };
    }
};

void AddHalo(Node& parent, float shadow) {
    const MaterialPtr halo = Material::Transparent("black_hole_halo", Blend::Additive);
    halo->Set("_ShadowShare", haloShadowShare);
    // The disk, and the rock pressed into it, pass through the hole's centre: drawn where it stands, the ring of light
    // would be cut along the disk's plane in a straight line. Its whole width nearer the eye, it glows over them.
    halo->Set("_NearerBy", shadow / haloShadowShare);
    Node& node = parent.CreateChild("Halo");
    node.SetLocalScale(Vector3::one * (shadow / haloShadowShare));
    AddMesh(node, shapes::Quad(), halo);
}

MeshRenderer& AddShadow(Node& parent, float shadow) {
    Node& node = parent.CreateChild("Shadow");
    node.SetLocalScale(Vector3::one * shadow);
    return AddMesh(node, shapes::Sphere(48, 24), Material::Opaque("black_hole_shadow"));
}

/// A shadow in a ring of light, a disk of hot gas round it, and loops of gas that rise from the disk.
Template BlackHole() {
    const MaterialPtr disk = Material::Transparent("accretion_disk", Blend::Premultiplied);
    disk->Set("_DepthPull", diskDepthPull);
    const MeshPtr diskMesh = shapes::Ring(diskInnerRadius, 5.5f * shadowRadius, 160);
    return {"BlackHole", [=](Node& node) {
                AddShadow(node, shadowRadius);
                AddHalo(node, shadowRadius);
                AddMesh(node.CreateChild("Disk"), diskMesh, disk);
                Node& loops = node.CreateChild("Prominence");
                loops.SetLocalScale(Vector3::one * (3.2f * shadowRadius));
                loops.Add<SolarProminence>().brightness = 1.5f;
                // Heavy enough to draw the Moon's pieces in from the Moon's orbit within seconds.
                node.Add<GravityBody>().mass = 2e12f;
            }};
}

/// Where the black hole would go: its shadow and ring, small.
Template Preview() {
    return {"BlackHolePreview", [](Node& node) {
                AddShadow(node, 0.4f * shadowRadius);
                AddHalo(node, 0.4f * shadowRadius);
            }};
}

void AddGravitySystem() {
    auto& system = World::Create("GravitySystem").Add<GravitySystem>();
    system.softeningLength = 200; // The pieces sweep past the black hole instead of leaving at once.
    system.consumeRadiusMassFactor = 0.04f; // 510 units for the template's mass: in the disk's white-hot inner part.
}

/// The node that the planet carries into the black hole, and the fades of what surrounds the Earth.
BlackHolePlanetVfxBinder& PrepareEarth(MainScene& scene, QorPlanet& planet) {
    planet.planetRoot = scene.earth;
    if (planet.lavaMeshFilter && planet.lavaMeshFilter->material)
        planet.lavaMeshFilter->material->Set("_DepthPull", coreDepthPull);
    planet.blackHoleMarker = scene.surface->CreateChild("BlackHoleMarker");
    auto& binder = scene.earth->Add<BlackHolePlanetVfxBinder>();
    binder.diskInnerRadius = diskInnerRadius;
    // Sunk into the crust, the air's ground would have the haze, which finds its ground at that radius, veil the
    // planet in white, and where its coarse shell crossed the crust the ground would show through the middle of each
    // of its flats, a grid of dark spots over the whole Earth. The air and the clouds fade where they stand instead,
    // and hide once they have faded.
    binder.sinkAirAndClouds = false;
    binder.Atmo = scene.earth->At("Atmosphere");
    binder.Cloud = scene.earth->At("Clouds");
    // Some two seconds of the planet's ramp, so that the air, the clouds and the aurora are seen to go as the pull
    // takes hold.
    binder.fadeEndStrength = 2.8f;
    // A strong swirl turns the pull near the horizon past a right angle and flings the crust away instead of
    // winding it into the disk.
    binder.swirlMin = 2;
    binder.swirlMax = 5;
    return binder;
}

BlackHolePlacementFlow& AddFlow(MainScene& scene, QorPlanet& planet) {
    Node& canvas = *scene.canvas;
    Node& panel = AddRect(canvas, "BlackholePanel");
    const ConfirmPopup confirm = AddConfirmPopup(panel, "Confirm", "BH_CONFIRM_TITLE", BlackHolePlacementFlow::cost);
    confirm.description.node().Add<LocalizedText>().key = "BH_QUESTION";
    auto& distance = confirm.headline.node().Add<LocalizedText>();
    distance.key = "BH_DISTANCE";
    Label& hint = AddHint(panel, "ChooseText");
    hint.node().Add<LocalizedText>().key = "BH_CHOOSE";
    KeepReadable(hint);
    panel.SetActive(false);

    auto& flow = World::Create("BlackHolePlacement").Add<BlackHolePlacementFlow>();
    flow.confirmDistanceText = distance;
    flow.populationSimulator = Built<PopulationSimulatorConfigDriven>();
    flow.vfxBinder = PrepareEarth(scene, planet);
    flow.cam = scene.camera->Get<Camera>();
    flow.earth = scene.earth;
    flow.planet = planet;
    flow.blackHolePrefab = BlackHole();
    flow.previewPrefab = Preview();
    flow.chooseTextRoot = hint.node();
    flow.confirmPopupRoot = confirm.node;
    flow.ShopPanel = canvas.Find("ShopPanel");
    flow.BlackholePanel = panel;
    flow.node().Add<BlackHoleMoonLink>().flow = flow;

    confirm.yes.onClick.Bind(&flow, &BlackHolePlacementFlow::OnConfirmYes);
    confirm.no.onClick.Bind(&flow, &BlackHolePlacementFlow::OnConfirmNo);
    // Once placed, the menu makes way for the view.
    confirm.yes.onClick.Bind(&flow, [&flow, &canvas] {
        if (flow.CurrentState() != BlackHolePlacementFlow::State::Idle) return;
        Built<FramingSwitcher>().ToCenter();
        if (auto* menu = canvas.Find<SlideLerp>("Menu")) menu->Close();
    });
    return flow;
}

void AddSpaceEntry(MainScene& scene, QorPlanet& planet, BlackHolePlacementFlow& flow) {
    Node& page = MenuPage(scene, MenuTab::Space);
    auto& mass = flow.node().Add<BlackHolePlacementUI>();
    const ValueEntry entry =
        AddValueEntry(page, {"1.BlackHole", "blur_circular", "SPACE_BLACKHOLE", "Msun"}, "BH_MASS_NOTE", mass.buttons);
    Button& launch = AddAttackButton(page, "1.BlackHoleAttackBtn", "BH_GO", BlackHolePlacementFlow::cost);
    AddFolding(entry.row.button, &entry.multipliers, &entry.settings.node, &launch.node());

    mass.planet = planet;
    mass.massSlider = entry.settings.slider;
    mass.massValueText = entry.row.value;
    mass.useLogSlider = true; // From 1 to 100 solar masses, each tenfold as far along as the last.
    // The planet starts to come apart within seconds at one solar mass, and at a hundred it is gone in a few.
    mass.pullForceCoeffPerSolarMass = 2.5e-4f;
    entry.settings.figure.SetText(RangeText({mass.minSolarMass, mass.maxSolarMass}, "") + " Msun");

    launch.onClick.Bind(&flow, [&flow] {
        SetActive(flow.BlackholePanel, true);
        flow.StartChoosing();
    });
}

} // namespace

void BuildBlackHole(MainScene& scene) {
    AddGravitySystem();
    auto& planet = Built<QorPlanet>();
    BlackHolePlacementFlow& flow = AddFlow(scene, planet);
    AddSpaceEntry(scene, planet, flow);
}

} // namespace pelmora
