#include "app/templates/Impactors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "impacts/war/NukeMissileTrail.h"

namespace pelmora::templates {
namespace {

// True to scale a missile is a few thousandths of a unit: this one is drawn about 80 km long so that it shows from
// orbit, and its trail is what the eye follows.
constexpr float hullScale = 6;
constexpr float exhaustScale = 16;

} // namespace

Template WarMissile() {
    const MaterialPtr exhaust = Material::Transparent("entry_glow", Blend::Additive);
    const MaterialPtr trail = Material::Transparent("line", Blend::Additive);
    const MeshPtr quad = shapes::Quad();
    return {"War missile", [=, hull = Missile()](Node& node) {
                Instantiate(hull, &node).SetLocalScale(Vector3::one * hullScale);
                Node& glow = node.CreateChild("Exhaust");
                glow.SetLocalPosition({0, 0, -hullScale});
                glow.SetLocalScale(Vector3::one * exhaustScale);
                AddMesh(glow, quad, exhaust).values.Set("_Heat", 0.75f);

                auto& ribbon = node.Add<TrailRenderer>();
                ribbon.material = trail;
                ribbon.minVertexDistance = 6;
                auto& look = node.Add<NukeMissileTrail>();
                look.startWidth = 7;
                look.endWidth = 1;
                // Bright enough at the head to bloom, and fading into the dark behind.
                look.colorGradient = {{{0, {3, 2.2f, 0.7f, 1}}, {1, {1.5f, 0.35f, 0, 0}}}};
            }};
}

} // namespace pelmora::templates
