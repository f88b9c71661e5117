#pragma once

#include "celestial/collision/PlanetCollisionStageController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

// The bodies of the collision stage. A body's node is scaled to its "world scale", and everything drawn under it is
// `unitRadius` times larger, so that the planets of scale ~29 to ~248 are seen whole from 1000 to 2000 units.
namespace pelmora::collision {

constexpr float unitRadius = 2;
constexpr float jupiterRedSpotU = 0.73f; ///< Where its map has the Great Red Spot.
/// The Great Red Spot on Jupiter's map, centre (u, v) and half-size (u, v), and the brick red that the grading of the
/// map has bleached to beige.
constexpr Vector4 jupiterRedSpot{0.755f, 0.345f, 0.032f, 0.026f};
constexpr Vector3 jupiterRedSpotColour{1.3f, 0.68f, 0.48f};

enum class Kind { Rocky, Giant, Star };

/// What tells one planet from another.
struct PlanetLook {
    std::string name; ///< English, and the template's: the report's id comes from it.
    std::string texture; ///< Empty for the Sun.
    float scale; ///< Its node's.
    float mass; ///< With the Earth's at 100.
    Kind kind;
    bool rings = false;
    float faceU = 0.25f; ///< Where across its map the side lies that faces the collision view, which looks along +z.
    Vector4 storm{}; ///< A storm on its map to tint with `stormColour`: centre (u, v) and half-size (u, v).
    Vector3 stormColour{1, 1, 1};
};

/// The layer of the bodies, which the fragments strike and the designer's press finds.
int PlanetLayer();

/// The blast at a head-on contact, and its ring.
Template Explosion();
Template Shockwave();

Template Planet(const PlanetLook& look);

/// The collision Earth, "Earth_Collision", with its seas, clouds, air, pieces and core, and the proxy Earth inside it.
struct CollisionEarth {
    Node& node;
    Node& proxy;
};

CollisionEarth AddCollisionEarth(Node& stage);

/// The orbit designer's forecast line, which reads over the planets and the Sun.
LineRenderer& AddForecastLine(Node& node);

} // namespace pelmora::collision
