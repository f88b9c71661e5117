#pragma once

#include "engine/math/Random.h"
#include "engine/render/Drawable.h"

namespace pelmora {

/// Bolts of lightning in the clouds round the planet at its node. `size` sets both how large and how frequent they
/// are: at 1 a rare spark, at 100 storms flickering all over the globe.
class LightningSpawner : public Drawable {
public:
    float radius = 1; ///< Of the cloud layer, in the node's units.
    float size = 1;
    float flashSeconds = 0.35f;
    float flashesPerSecondAtMost = 40;

    LightningSpawner();
    int LiveFlashes() const { return static_cast<int>(flashes.size()); }
    void Draw(DrawList& list, const Camera& camera) override;

private:
    struct Flash {
        Vector3 direction;
        float age = 0;
        float scale = 1;
        float turn = 0; ///< Of the bolt about the vertical, in radians.
        float seed = 0; ///< A whole number that shapes the bolt.
    };

    void Update() override;
    void Spawn();

    std::vector<Flash> flashes;
    float owed = 0;
    Random random{5};
    MeshPtr mesh;
    MaterialPtr material;
};

/// How much of a bolt lying flat on the layer at `up` is seen from `eye`, both in the layer's units: all of it from
/// above, none edge-on at the limb, where the flat bolt would be a bright sliver rather than lightning.
float EdgeOnFade(Vector3 up, Vector3 eye);

} // namespace pelmora
