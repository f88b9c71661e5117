#include "app/scene/celestial/CollisionBodies.h"

#include "app/MainScene.h"
#include "app/scene/EarthLook.h"
#include "app/templates/Impactors.h"
#include "celestial/Shards.h"
#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/LavaShrinkByDistance.h"
#include "celestial/collision/NBodyBody.h"
#include "celestial/collision/PlanetMagmaDeformer.h"
#include "celestial/collision/RockyPlanetCollision.h"
#include "core/planet/QorPlanet.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/space/AtmosphereShell.h"
#include "engine/space/CloudSphere.h"

namespace pelmora::collision {
namespace {

constexpr float shardDepth = 0.985f; ///< Just under the surface, which hides them until they part.
constexpr float coreScale = 0.7f; ///< The burst swells it by 1.4, to nearly the body's size.

void TuneMagma(PlanetMagmaDeformer& magma) {
    // The shells are a hundred times the size that the defaults were made for.
    magma.influenceRange = 900;
    magma.pullStrength = 0.12f;
    magma.swirlStrength = 40;
    magma.headOnMaxStrength = 0.45f;
}

/// Made once and shared: nothing writes to them, and the magma shells deform copies.
MeshPtr Ball() {
    static const MeshPtr ball = shapes::CubeSphere(32);
    return ball;
}

MeshPtr GiantBall() {
    static const MeshPtr ball = shapes::CubeSphere(40); // The giants fill the view.
    return ball;
}

MaterialPtr SurfaceMaterial(const PlanetLook& look) {
    MaterialPtr material = Material::Opaque(look.kind == Kind::Star ? "collision_star" : "collision_planet");
    if (!look.texture.empty()) material->Set("_MainTex", Texture::Load(look.texture));
    // A giant's deep air scatters the daylight some 15 degrees past its terminator, so that it fades instead of ending
    // in a hard edge down the disc; a rocky planet's thin air keeps a sharp one.
    material->Set("_Twilight", look.kind == Kind::Giant ? 0.26f : 0.0f);
    material->Set("_Storm", look.storm);
    material->Set("_StormColor", look.stormColour);
    material->Set("_Brightness", 3.0f);
    material->Set("_ImpactRadius", 0.0f);
    material->Set("_ImpactPoint", Vector4{0, 1, 0, 0});
    return material;
}

/// Solid pieces round the molten heart, each free to go its own way once released.
void AddShards(Node& holder, int count, const std::string& texture) {
    MaterialPtr material = Material::Opaque("collision_shard");
    material->Set("_MainTex", Texture::Load(texture));
    const LayerMask planets = Layers::Mask(PlanetLayer());
    int index = 0;
    for (const Shard& shard : SphereShards(count)) {
        Node& piece = holder.CreateChild("Shard " + std::to_string(index++));
        piece.SetLocalPosition(shard.pivot * shardDepth);
        piece.SetLocalScale(Vector3::one * shardDepth);
        AddMesh(piece, shard.mesh, material);
        auto& body = piece.Add<RigidBody>();
        body.isKinematic = true;
        body.mass = 0.01f;
        piece.Add<SphereCollider>().radius = shard.radius;
        auto& fragment = piece.Add<FragmentRealGravity>();
        fragment.planetLayerMask = planets;
        fragment.maxGravityRange = 0; // The giants pull from far beyond the default reach.
    }
}

/// The molten shell that a burst lays bare; it squashes and glows at a head-on contact.
Node& AddCore(Node& body, float scale) {
    Node& core = body.CreateChild("Earth_Core");
    core.SetLocalScale(Vector3::one * scale);
    MaterialPtr material = Material::Opaque("collision_magma");
    material->Set("_Brightness", 3.0f);
    static const MeshPtr shell = shapes::CubeSphere(24);
    AddMesh(core, shell, material);
    TuneMagma(core.Add<PlanetMagmaDeformer>());
    core.SetActive(false);
    return core;
}

void Collidable(Node& node, float mass, float radius, std::string tag) {
    node.tag = std::move(tag);
    node.layer = PlanetLayer();
    auto& body = node.Add<NBodyBody>();
    body.mass = mass;
    body.radius = radius * 0.9f; // Inside the trigger, so that the contact comes before the merge.
    node.Add<RigidBody>().isKinematic = true;
    auto& trigger = node.Add<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius / node.WorldScale().x;
}

/// What lets an Earth come apart: its molten core, its meeting with the rocky planets, and its tidal stretch.
EarthTidalStretch& AddBreakup(Node& body, Node& visual, float coreScale) {
    AddCore(body, coreScale);
    auto& collision = body.Add<RockyPlanetCollision>();
    collision.targetTag = "RockyPlanet";
    // Whatever it meets, the Earth is torn apart, swallowed or melted, and nobody lives through that.
    collision.population = Built<PopulationSimulatorConfigDriven>();
    auto& stretch = body.Add<EarthTidalStretch>();
    stretch.autoFindTideSource = false; // The stage names the planet; the nearest body at the start is the proxy.
    stretch.earthVisual = visual;
    stretch.OnRuined.Bind(&collision, &RockyPlanetCollision::LoseTheEarth);
    return stretch;
}

/// The Earth that meets the small rocky planets: it melts, squashes and glows as a whole, and bursts into its pieces.
Node& AddProxyEarth(Node& earth) {
    Node& proxy = earth.CreateChild("ProxyEarth");
    proxy.SetLocalScale(Vector3::one * unitRadius);
    Collidable(proxy, 100, earth.LocalScale().x * unitRadius, "EarthPlanet");
    MeshRenderer& look = AddMesh(proxy, Ball(), SurfaceMaterial({.texture = "earth_small", .kind = Kind::Rocky}));
    look.SetEnabled(false); // Until the launch.
    TuneMagma(proxy.Add<PlanetMagmaDeformer>());

    // What the designer shows with the proxy at the launch: its glow, and the pieces that burst from it.
    Node& lava = proxy.CreateChild("Lava");
    MaterialPtr glow = Material::Transparent("collision_glow", Blend::Additive);
    glow->Set("_Color", Color{3, 0.9f, 0.2f, 1});
    Node& halo = lava.CreateChild("Glow");
    halo.SetLocalScale(Vector3::one * 1.07f);
    AddMesh(halo, Ball(), glow);
    Node& pieces = lava.CreateChild("Fragments");
    AddShards(pieces, 80, "earth_day");
    lava.SetActive(false);
    AddBreakup(proxy, pieces, coreScale).controlWaterLevel = false;
    return proxy;
}

} // namespace

int PlanetLayer() {
    return Layers::Named("CollisionPlanet");
}

/// A ball of particles thrown out at once from the node.
ParticleSystem& AddBurst(Node& node, MaterialPtr material, int count, FloatRange speed, FloatRange size,
                         FloatRange lifetime, float drag) {
    auto& burst = node.Add<ParticleSystem>();
    burst.material = std::move(material);
    burst.playOnAwake = true;
    burst.burstCount = count;
    burst.shape = ParticleSystem::Shape::Sphere;
    burst.startSpeed = speed;
    burst.startSize = size;
    burst.startLifetime = lifetime;
    burst.drag = drag;
    burst.maxScreenSize = 0.5f;
    return burst;
}

Template Explosion() {
    MaterialPtr fire = Material::Transparent("particle", Blend::Additive);
    MaterialPtr smoke = Material::Transparent("entry_smoke", Blend::Premultiplied);
    return {"Explosion", [=](Node& node) {
                auto& flash = AddBurst(node, fire, 220, {40, 300}, {25, 110}, {1.2f, 3.5f}, 0.6f);
                flash.colorOverLifetime = {{{0, {7, 5, 2.6f}}, {0.25f, {3.5f, 1.2f, 0.25f}}, {1, {1, 0.12f, 0, 0}}}};
                flash.sizeOverLifetime = Curve::Linear({{0, 0.6f}, {0.3f, 1.4f}, {1, 2.2f}});

                auto& dust = AddBurst(node.CreateChild("Smoke"), smoke, 90, {20, 160}, {60, 170}, {3, 7}, 0.4f);
                dust.startColor = {0.3f, 0.22f, 0.18f, 0.8f};
                dust.colorOverLifetime = {
                    {{0, {1, 0.6f, 0.4f, 0}}, {0.15f, {0.5f, 0.4f, 0.35f, 0.7f}}, {1, {0.2f, 0.2f, 0.2f, 0}}}};
                dust.sizeOverLifetime = Curve::Linear({{0, 0.5f}, {1, 2}});
            }};
}

Template Shockwave() {
    MaterialPtr material = Material::Transparent("blast_front", Blend::Premultiplied);
    material->Set("_Fire", 1);
    MeshPtr quad = shapes::Quad();
    for (Vector3& corner : quad->positions) corner = corner * 6; // 600 units across at the scale of 100 it is given.
    for (Vector2& uv : quad->uvs) uv = uv * 2 - Vector2{1, 1};
    for (Vector3& normal : quad->normals) normal = Vector3::forward;
    quad->RecalculateBounds();
    return {"Shockwave", [=](Node& node) {
                AddMesh(node, quad, material);
                templates::AnimateBlastFront(node, 4);
            }};
}

Template Planet(const PlanetLook& look) {
    return {look.name, [look, material = SurfaceMaterial(look)](Node& node) {
                node.SetLocalScale(Vector3::one * look.scale);
                const float radius = look.scale * unitRadius;
                Collidable(node, look.mass, radius, "RockyPlanet");

                Node& visual = node.CreateChild("Visual");
                visual.SetLocalScale(Vector3::one * unitRadius);
                // The map's u of 0.25 lies at -z, toward the view; each quarter further turns it a quarter round.
                visual.SetLocalRotation(Quaternion::AngleAxis(look.faceU * 360 - 90, Vector3::up));
                Node& surface = visual.CreateChild("Surface");
                AddMesh(surface, look.kind == Kind::Rocky ? Ball() : GiantBall(), material);
                if (look.rings) {
                    MaterialPtr rings = Material::Transparent("collision_rings", Blend::Alpha);
                    rings->Set("_MainTex", Texture::Load("saturn_rings"));
                    Node& ring = visual.CreateChild("Rings");
                    ring.SetLocalRotation(Quaternion::AngleAxis(-14, Vector3::right));
                    AddMesh(ring, shapes::Ring(1.24f, 2.27f, 160), rings);
                }

                auto& collision = node.Add<RockyPlanetCollision>();
                collision.proximityDistance = 40 * radius;
                collision.impactExplosionPrefab = Explosion();
                collision.impactShockwavePrefab = Shockwave();

                if (look.kind != Kind::Rocky) {
                    // A giant or a star swallows the Earth, and a giant shudders and glows with it.
                    collision.swallowsTheEarth = true;
                    if (look.kind == Kind::Giant) {
                        auto& magma = surface.Add<PlanetMagmaDeformer>();
                        TuneMagma(magma);
                        magma.heatPeakValue = 14; // A glow in its clouds; at the full 50 it would pass for a star.
                    }
                    return;
                }
                AddShards(visual.CreateChild("Fragments"), 60, look.texture);
                AddCore(node, coreScale * unitRadius);
                Node& lava = node.CreateChild("Lava");
                lava.SetLocalScale(Vector3::one * 0.5f * unitRadius);
                AddMesh(lava, Ball(), Material::Opaque("molten_core"));
                node.Add<LavaShrinkByDistance>().fullScale = Vector3::zero;

                auto& burst = node.Add<EarthTidalStretch>();
                burst.autoFindTideSource = false;
                burst.earthVisual = visual;
                burst.earth = surface;
                burst.controlWaterLevel = false;
            }};
}

LineRenderer& AddForecastLine(Node& node) {
    auto& line = node.Add<LineRenderer>();
    line.startWidth = line.endWidth = 9;
    line.minPixelWidth = 3.5f; // Seen from afar round the giants.
    // Over the planets, and the Sun's glare among them, which would hide a path behind its limb and its head-on line.
    line.material = Material::Transparent("line", Blend::Alpha);
    line.material->depthTest = false;
    line.material->queue = RenderQueue::effects + 500; // After every glow.
    return line;
}

CollisionEarth AddCollisionEarth(Node& stage) {
    Node& earth = stage.CreateChild("Earth_Collision");
    constexpr float scale = 36;
    earth.SetLocalScale(Vector3::one * scale);
    Collidable(earth, 100, scale * unitRadius, "EarthPlanet");

    Node& visual = earth.CreateChild("Visual");
    visual.SetLocalScale(Vector3::one * unitRadius);
    Node& surface = visual.CreateChild("Surface");
    auto& planet = surface.Add<QorPlanet>();
    planet.mesh = Ball();
    planet.material = EarthMaterial();
    planet.waterLevel = 0.5585f; // Where the height map has today's coast.
    auto& clouds = visual.CreateChild("Clouds").Add<CloudSphere>();
    clouds.radius = 1.012f;
    clouds.material->Set("_MainTex", Texture::Load("clouds"));
    clouds.ground = planet.material;
    auto& air = visual.CreateChild("Atmosphere").Add<AtmosphereShell>();
    air.innerMeshRadius = 1;
    AddShards(visual.CreateChild("Fragments"), 120, "earth_day");
    auto& stretch = AddBreakup(earth, visual, coreScale * unitRadius);
    stretch.terrainPlanet = planet;
    stretch.autoFromDistance = true;
    // The seas are gone well before the Earth is torn, so that the player sees them go.
    stretch.waterEvapCurve = Curve::Linear({{0, 0}, {0.55f, 1}});
    stretch.cloud = clouds.node();
    stretch.atmo = air.node();
    stretch.earth = surface;
    stretch.maxStretch = 1.8f;
    return {earth, AddProxyEarth(earth)};
}

} // namespace pelmora::collision
