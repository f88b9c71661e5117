/*
 * Lays the marks that impacts and quakes leave on the Earth, and sets up the lava mask and the
 * materials of dust and nuclear bursts. The events of the impact pipeline and the quake controller
 * call `Marks`, which turns the world direction into the planet's own frame and lays lasting scars
 * through `SurfaceScars` and short-lived patches under one shared node. The lava mask ties the
 * rest together: one painter holds it, and the materials of the planet, scars and clouds read it,
 * so it is created before they are wired.
 */
#include "app/scene/impacts/ImpactsScene.h"
#include "app/templates/Impactors.h"
#include "core/water/OceanFoamAnimator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/space/CloudSphere.h"
#include "impacts/launch/EarthquakeSpawnController.h"
#include "impacts/look/SurfaceScars.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "impacts/terrain/ImpactDeformer.h"
#include "mars/view/MarsImpactVisuals.h"

namespace pelmora {
namespace {

constexpr float ejectaReach = 2.8f; ///< In crater radii.
constexpr float smallestScar = 0.014f; ///< Radians; a dozen pixels in the opening view.
constexpr int passingLimit = 6; ///< The Moon falls in a hundred pieces, and each decal is wide.
constexpr float seaBedKm = 10; ///< A smaller meteor leaves no crater in the sea.

MaterialPtr Decal(std::string shader, int queue) {
    MaterialPtr material = Material::Transparent(std::move(shader), Blend::Premultiplied);
    material->cull = Cull::Back;
    material->queue = queue;
    return material;
}

/// Lays the decals of impacts and quakes on the planet.
struct Marks {
    Ref<QorPlanet> planet;
    Ref<SurfaceScars> scars;
    Ref<ImpactFXSpawner> pipeline;
    Ref<Node> passing; ///< Holds the decals that remove themselves.
    // The queues set the drawing order: scars first, foam over them, both beneath the clouds, and
    // the blast front after the atmosphere.
    MaterialPtr crater = Decal("crater_scar", RenderQueue::clouds - 2);
    MaterialPtr crack = Decal("crack_scar", RenderQueue::clouds - 2);
    MaterialPtr foam = Decal("ocean_foam", RenderQueue::clouds - 1);
    MaterialPtr front = Decal("blast_front", RenderQueue::atmosphere + 1);

    // Expects a direction in the planet's own frame. One removal is enough, since a call adds one
    // patch: at six the first child goes, and the new one makes six again. An impact at sea takes
    // two places, foam and front, so three such impacts fill the limit.
    MeshRenderer& AddPassing(std::string name, const MaterialPtr& material, Vector3 direction, float angle) const {
        if (passing->ChildCount() >= passingLimit) {
            Node& oldest = passing->Child(0);
            // Detached before it is destroyed, so that the child count falls at once, whenever the
            // destruction itself takes effect.
            oldest.SetParent(nullptr, KeepPose::World);
            oldest.Destroy();
        }
        Node& node = passing->CreateChild(std::move(name));
        pipeline->RegisterImpact(&node);
        return AddMesh(node, SurfacePatch(direction, planet->Sample(direction), {angle, angle}), material);
    }

    void AddFoam(Vector3 direction, float angle) const {
        MeshRenderer& renderer = AddPassing("Ocean foam", foam, direction, angle);
        // Set on the renderer and not on the shared foam material, so that patches at different
        // places keep their own water line.
        renderer.values.Set("_SeaLevel", planet->Surface().WaterLine(direction));
        auto& animator = renderer.node().Add<OceanFoamAnimator>();
        animator.radiusStart = 0.2f;
        animator.radiusEnd = 0.92f;
        animator.intensityEnd = 0;
    }

    void MarkImpact(Vector3 worldDirection, float sizeKm, bool ocean) const {
        const Vector3 direction = planet->node().DirectionToLocal(worldDirection);
        // The root of the squares gives a smooth floor: a crater angle of 0 becomes 0.014, while
        // one of 0.1 grows only to about 0.101.
        const float angle = std::hypot(ImpactDeformer::CraterAngle(sizeKm), smallestScar);
        // On land there is always a scar. At sea a 5 km meteor leaves only foam and the blast
        // front, while one of 10 km leaves a crater as well.
        if (!ocean || sizeKm >= seaBedKm) scars->Add(crater, direction, Vector2{angle, angle} * ejectaReach);
        if (ocean) AddFoam(direction, 0.07f + 2 * angle);

        MeshRenderer& blast = AddPassing("Blast front", front, direction, 0.13f + 4 * angle);
        // Set on this renderer alone: the tremor of a quake shares the material and goes without
        // it.
        blast.values.Set("_Fire", 1);
        templates::AnimateBlastFront(blast.node(), 3.6f + 14 * angle);
    }

    // Magnitude 7.55 lies halfway between 0.1 and 15, a share of 0.5. At sea that gives foam of
    // 0.10 radians and nothing else. On land, with a full length of 40 degrees, the half length is
    // 0.025 + 0.349 × 0.25, about 0.112 radians, the crack's other extent about 0.087 and the
    // tremor's about 0.129.
    void MarkQuake(Vector3 worldDirection, float magnitude, bool atSea, float fullLengthDeg) const {
        const Vector3 direction = planet->node().DirectionToLocal(worldDirection);
        const float share = InverseLerp(0.1f, 15.0f, magnitude);
        if (atSea) return AddFoam(direction, 0.03f + 0.14f * share);

        // The squared share keeps weak quakes short, and 0.025 keeps their crack from vanishing.
        // The width follows the root of the length, so a crack four times as long is only twice as
        // wide.
        const float halfLength = 0.025f + fullLengthDeg / 2 * degToRad * share * share;
        scars->Add(crack, direction, {0.26f * std::sqrt(halfLength), halfLength});
        templates::AnimateBlastFront(AddPassing("Tremor", front, direction, 0.05f + 0.7f * halfLength).node(), 3.5f);
    }
};

LavaMaskPainter& AddLava(QorPlanet& planet) {
    auto& painter = planet.node().Add<LavaMaskPainter>();
    // A frame's cooling is less than a step of eight bits, or of sixteen.
    painter.lavaMask = Texture::CreateTarget(384, 192, PixelFormat::RFloat);
    painter.lavaMask->mipmaps = false;
    painter.paintMat = Material::Opaque("lava_paint");
    painter.feather = 0.035f;
    painter.skipWhenNoImpact = true;
    planet.material->Set("_LavaMask", painter.lavaMask);
    return painter;
}

/// The Earth borrows the blast that Mars plays.
void AddDust(ImpactFXSpawner& pipeline) {
    const MaterialPtr dust = Material::Transparent("impact_dust", Blend::Premultiplied);
    dust->Set("_Soot", 1);
    const MaterialPtr trail = Material::Transparent("impact_trail", Blend::Premultiplied);
    // The getters hand out the captured material, so whatever loads these names shares one
    // instance, and a change to it reaches all its users.
    Resources::Register<Material>("EarthImpactDust", [dust] { return dust; });
    Resources::Register<Material>("EarthImpactTrail", [trail] { return trail; });
    pipeline.dustBurst = {"Impact dust burst", [](Node& node) { node.Add<MarsImpactVisuals>(); }};
}

void RegisterNuclearBursts() {
    const MaterialPtr cloud = Material::Transparent("nuclear_cloud", Blend::Premultiplied);
    const MaterialPtr flash = Material::Transparent("nuclear_flash", Blend::Additive);
    cloud->queue += 1; // Over the blast on the ground.
    flash->queue += 2;
    // Without the depth test the flash is not hidden by geometry that stands in front of it.
    flash->depthTest = false;
    Resources::Register<Material>("NuclearCloud", [cloud] { return cloud; });
    Resources::Register<Material>("NuclearFlash", [flash] { return flash; });
}

} // namespace

void BuildImpactMarks(MainScene& scene, ImpactFXSpawner& pipeline, EarthquakeSpawnController& quakes) {
    QorPlanet& planet = *scene.surface->Get<QorPlanet>();
    LavaMaskPainter& lava = AddLava(planet);
    pipeline.lavaPainters = {lava};
    AddDust(pipeline);
    RegisterNuclearBursts();

    const Marks marks{planet, scene.surface->Add<SurfaceScars>(), pipeline,
                      scene.surface->CreateChild("Passing marks")};
    // The shader gets the same factor by which `MarkImpact` widens the patch, so the two stay in
    // step when the constant changes.
    marks.crater->Set("_Reach", ejectaReach);
    for (const MaterialPtr& scar : {marks.crater, marks.crack}) scar->Set("_LavaMask", lava.lavaMask);
    // White cloud over molten rock would deny the heat below it: the clouds burn off over the lava, and come back as it
    // cools.
    scene.earth->At("Clouds").Get<CloudSphere>()->material->Set("_LavaMask", lava.lavaMask);
    marks.foam->Set("_HeightMap", planet.MaterialHeightmap());

    // Both handlers hold copies of `marks`, but the copies point to the same materials and the
    // same parent node, so impacts and quakes count toward one limit of passing patches.
    pipeline.OnImpact.Bind(&planet, std::bind_front(&Marks::MarkImpact, marks));
    // The length is copied now: a later change to the controller's `lengthDeg` does not reach the
    // cracks.
    quakes.OnQuake.Bind(&planet, [marks, length = quakes.lengthDeg](Vector3 direction, float magnitude, bool atSea) {
        marks.MarkQuake(direction, magnitude, atSea, length);
    });
}

} // namespace pelmora
