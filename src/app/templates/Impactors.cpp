#include "app/templates/Impactors.h"

#include "engine/render/Shapes.h"
#include "impacts/bodies/MeteorGravityBody.h"
#include "impacts/bodies/NukeGravityBody.h"
#include "impacts/look/EntryFire.h"
#include "impacts/masks/CraterDecalAnimator.h"

namespace pelmora::templates {
namespace {

/// The bodies' own default takes fourteen seconds over the fall; this takes eight.
constexpr float surfaceAccel = 260;

/// What the fires of all bodies share.
struct FireKit {
    MeshPtr quad = shapes::Quad();
    MaterialPtr glow = Material::Transparent("entry_glow", Blend::Additive);
    MaterialPtr flame = Material::Transparent("entry_flame", Blend::Premultiplied);
    MaterialPtr smoke = Material::Transparent("entry_smoke", Blend::Premultiplied);
    MaterialPtr spark = Material::Transparent("particle", Blend::Additive);

    FireKit() {
        for (const MaterialPtr& bright : {glow, flame, spark}) bright->queue += 1; // Over the smoke.
    }

    EntryFire& AddTo(FallingBody& body, const Template& model) const {
        body.surfaceAccel = surfaceAccel;
        AddFallingCollider(body.node(), 0.4f);

        Node& holder = body.node().CreateChild("Entry fire");
        auto& fire = holder.Add<EntryFire>();
        fire.body = body;
        fire.model = Instantiate(model, &holder).Get<MeshRenderer>();
        fire.glow = AddMesh(holder.CreateChild("Glow"), quad, glow);
        fire.flame = holder.Add<LineRenderer>();
        fire.flame->material = flame;
        fire.flame->useWorldSpace = false;

        fire.smoke = holder.Add<ParticleSystem>();
        fire.smoke->material = smoke;
        fire.smoke->sizeOverLifetime = Curve::Linear({{0, 0.7f}, {0.3f, 1.2f}, {1, 1.6f}});
        fire.smoke->maxScreenSize = 0.3f;
        fire.sparks = holder.Add<ParticleSystem>();
        fire.sparks->material = spark;
        fire.sparks->colorOverLifetime = {{{0, {9, 5, 2}}, {0.4f, {5, 1.2f, 0.2f}}, {1, {1, 0.1f, 0, 0}}}};
        return fire;
    }
};

} // namespace

Template BlastRing() {
    const MaterialPtr material = Material::Transparent("blast_front", Blend::Premultiplied);
    material->Set("_Fire", 1);
    const MeshPtr quad = shapes::Quad();
    for (Vector2& uv : quad->uvs) uv = uv * 2 - Vector2{1, 1};
    for (Vector3& normal : quad->normals) normal = Vector3::forward;
    return {"Blast ring", [=](Node& node) {
                node.SetLocalScale(Vector3::one * 160); // 240 units at the greatest yield.
                AddMesh(node, quad, material);
                AnimateBlastFront(node, 3);
            }};
}

void AnimateBlastFront(Node& node, float seconds) {
    auto& front = node.Add<CraterDecalAnimator>();
    front.radiusStart = 0.06f;
    front.radiusEnd = 0.95f;
    front.emissionStart = 1;
    front.emissionEnd = 0;
    front.expandTime = seconds;
    front.lifeAfterExpand = 0;
    front.curve = Curve::Linear({{0, 0}, {0.05f, 0.17f}, {0.15f, 0.37f}, {0.3f, 0.56f}, {0.6f, 0.8f}, {1, 1}});
}

Template Meteor() {
    return {"Meteor", [kit = FireKit(), rock = Rock()](Node& node) {
                node.tag = "Asteroid";
                EntryFire& fire = kit.AddTo(node.Add<MeteorGravityBody>(), rock);
                fire.tumbleDegPerSecond = 40;
                fire.sparksPerSecond = 110;
            }};
}

Template Warhead() {
    return {"Warhead", [kit = FireKit(), missile = Missile(), ring = BlastRing()](Node& node) {
                auto& body = node.Add<NukeGravityBody>();
                body.explosionRingPrefab = ring;
                // A lone cloud must show its cap and stem in the view that the launch ends in: at 1 kt it stands some
                // 30 px tall in 720, and at the largest yield its cap is as broad as a large country, not a whole
                // continent. The war's many keep to the least share.
                body.cloudScreenShare = 0.075f;
                EntryFire& fire = kit.AddTo(body, missile);
                fire.sizeFactor = 115;
                fire.sizeExponent = 0.04f;
                fire.slant = 0.55f;
                fire.flameStart = 0.97f;
                fire.flameWidth = 0.26f;
                fire.flameLength = 0.3f;
                fire.glowRadius = 0.4f;
            }};
}

} // namespace pelmora::templates
