/*
 * Registers the two things that Mars mode loads, its assets and its loading indicator, as
 * functions for the resource system to call. It also puts the daylight component on the Sun and
 * gives the simulation manager a way to reset Mars. The canvas must be built first, because the
 * indicator takes its picture from the Mars menu's icon.
 */
#include "app/scene/mars/MarsScene.h"

#include "app/scene/mars/MarsDaylight.h"
#include "app/templates/Impactors.h"
#include "app/ui/Widgets.h"
#include "core/environment/SimulationManager.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Resources.h"
#include "mars/mode/MarsLoadingIndicator.h"
#include "mars/mode/MarsSimulationController.h"

namespace pelmora {
namespace {

using namespace widgets;

// The builder and the clip both count on this: the clip moves the orbit's children by index, so
// the orbit must hold at least this many, with the moonlets first.
constexpr int moonlets = 10;
// The time of one full turn, and also the length given to the animation. After 1.4 s the angle has
// grown by exactly 2 pi, so the loop closes without a jump.
constexpr float orbitSeconds = 1.4f;

/// A ball of fire that swells, rises a little and dies down to a dull red.
Template Fireball() {
    // Made once and captured, so every fireball built from this template shares the one material.
    const MaterialPtr material = Material::Transparent("impact_dust", Blend::Premultiplied);
    return {"Fireball", [material](Node& node) {
                auto& fire = node.Add<ParticleSystem>();
                fire.material = material;
                fire.burstCount = 20;
                fire.shape = ParticleSystem::Shape::Cone;
                fire.coneAngle = 85;
                fire.shapeRadius = 0.15f;
                fire.startLifetime = {1.2f, 2.6f};
                fire.startSpeed = {0.3f, 1.1f};
                fire.startSize = {0.5f, 0.9f};
                fire.drag = 1.6f;
                fire.startColor = {7, 4, 1.8f, 0.9f};
                // Alpha reaches 0 just as a particle's life ends, when its size is at its
                // greatest.
                fire.colorOverLifetime = {
                    {{0, Color::white}, {0.25f, {0.7f, 0.35f, 0.1f, 0.8f}}, {1, {0.4f, 0.06f, 0.02f, 0}}}};
                fire.sizeOverLifetime = Curve::Linear({{0, 0.4f}, {0.15f, 1}, {1, 1.4f}});
            }};
}

std::shared_ptr<MarsSimulationAssets> MakeAssets() {
    auto assets = std::make_shared<MarsSimulationAssets>();
    assets->surface = Texture::Load("mars");
    assets->height = Texture::Load("mars_height");
    assets->cloudNoise = Texture::Load("noise");
    assets->cloudPattern = Texture::Load("clouds");
    assets->surfaceShader = "mars_surface";
    assets->atmosphereShader = "mars_atmosphere";
    assets->cloudShader = "mars_clouds";
    assets->vfxShader = "impact_dust";
    // The meshes come before the visuals, which are built from them further down.
    assets->meteorMesh = templates::RockMesh();
    assets->missileMesh = templates::MissileMesh();
    // The height texture must be loaded by now, since the terrain reads it through a bare pointer.
    // The shell gets no height map, and makes do with a far coarser grid.
    assets->terrainMesh = MarsPlanetView::BuildSphere(320, 160, assets->height.get());
    assets->shellMesh = MarsPlanetView::BuildSphere(96, 48, nullptr);
    assets->meteorVisualPrefab = templates::Rock(assets->meteorMesh);
    assets->missileVisualPrefab = templates::Missile(assets->missileMesh);
    assets->trailMaterial = Material::Transparent("impact_trail", Blend::Premultiplied);
    assets->nuclearFlashPrefab = Fireball();
    return assets;
}

/// A small Mars, with a string of moonlets going round it.
std::shared_ptr<MarsLoadingIndicator::Animation> MakeIndicator(const Sprite& picture) {
    // The sprite is captured by value, so the template does not depend on the menu icon when it is
    // built later.
    const auto build = [picture](Node& node) {
        RectOf(node).Place({.size = {240, 240}});
        AddBox(node, "Planet", Placement::At(anchor::center, {}, {132, 132}), Color::white, 0).sprite = picture;
        Node& orbit = AddRect(node, "Orbit");
        for (int i = 0; i < moonlets; ++i) {
            // Moonlets shrink and fade along the string: the first has a share of 1 and a size of
            // 18, the last a share of 0.1 and a size of 7.2.
            const float share = 1 - static_cast<float>(i) / moonlets, size = 6 + 12 * share;
            AddBox(orbit, "Moonlet", {.size = {size, size}}, theme::accent.WithAlpha(share), size);
        }
        AddCaption(node, "Text", Placement::At(anchor::bottom, {0, -64}, {600, 48}),
                   theme::Line(30, Align::Center, Font::Bold), "LOADING_MARS");
    };
    // Works out every position from the time alone, so it can be sampled at any moment and in any
    // order.
    const auto clip = [](Node& indicator, float seconds) {
        const Node& orbit = indicator.At("Orbit");
        for (int i = 0; i < moonlets; ++i) {
            // Each moonlet trails the one before by 0.23 radians, so the last is 2.07 behind the
            // first and the string covers about a third of the circle. With sine for x and cosine
            // for y, it starts at the top and runs clockwise.
            const float angle = 2 * pi * seconds / orbitSeconds - 0.23f * static_cast<float>(i);
            // A radius of 104 clears the planet, whose half width is 66, and keeps the largest
            // moonlet within 113 of the centre, inside the half width of 120.
            RectOf(orbit.Child(i)).SetPosition(Vector2{std::sin(angle), std::cos(angle)} * 104);
        }
    };
    return std::make_shared<MarsLoadingIndicator::Animation>(Template{"LoadingIndicator", build}, orbitSeconds, clip);
}

} // namespace

void BuildMars(MainScene& scene) {
    Resources::Register<MarsSimulationAssets>(MarsSimulationAssets::resource, MakeAssets);
    // The icon's sprite is read now, when the lambda is made, and not when the indicator is first
    // wanted.
    Resources::Register<MarsLoadingIndicator::Animation>(
        MarsLoadingIndicator::resource,
        [picture = scene.canvas->Find<Image>("MarsFuncionMenu/Icon")->sprite] { return MakeIndicator(picture); });

    Built<SunLight>().node().Add<MarsDaylight>().camera = scene.camera;
    // The instance is looked up at each call, so this may be set before Mars mode exists. Until
    // then a reset returns false.
    Built<SimulationManager>().resetMars = [] {
        return MarsSimulationController::Instance && MarsSimulationController::Instance->ResetMars();
    };
}

} // namespace pelmora
