#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Drawable.h"

namespace pelmora {

/// In the local space of its node, whose scale also scales the size.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1; ///< Across.
    float rotation = 0; ///< In degrees.
    float age = 0;
    float lifetime = 1000; ///< In seconds.
};

struct FloatRange {
    float min = 0, max = 0;
};

/// Squares that face the camera. Either `Play` emits them, or code writes `particles` every frame.
class ParticleSystem : public Drawable {
public:
    enum class Shape { Point, Cone, Sphere };

    MaterialPtr material; ///< The soft "particle" shader while unset.
    std::vector<Particle> particles;
    int maxParticles = 1000;
    bool sortByDistance = false;
    float maxScreenSize = 1; ///< The largest share of the view's height that one may cover.

    bool playOnAwake = false;
    bool useRealTime = false;
    int burstCount = 0; ///< Emitted by `Play` at once.
    float ratePerSecond = 0;
    float duration = 1; ///< Seconds for which it emits at that rate, unless it loops.
    bool loop = false;
    Shape shape = Shape::Point; ///< A point and a cone emit along +Z, a sphere outward.
    float coneAngle = 25; ///< From the axis, in degrees.
    float shapeRadius = 0;
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed;
    FloatRange startSize{1, 1};
    Color startColor;
    Vector3 force; ///< A constant acceleration.
    float drag = 0; ///< The share of its speed that a particle loses in a second.
    Gradient colorOverLifetime;
    Curve sizeOverLifetime; ///< A factor; 1 without keys.

    void Play();
    /// Ends the emission; the particles live on.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    void Draw(DrawList& list, const Camera& camera) override;

private:
    void Awake() override;
    void LateUpdate() override;
    void Emit(int count);

    bool emitting = false;
    float emittedFor = 0; ///< Seconds since `Play`.
    float owed = 0; ///< The part of a particle that the rate has not yet emitted.
    Mesh mesh;
};

} // namespace pelmora
