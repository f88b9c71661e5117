/*
 * Ages, moves and emits particles in LateUpdate and turns them into camera-facing squares in Draw.
 * Play fires the burst and starts the timed emission, which LateUpdate continues until `duration`
 * has passed, unless it loops. Both go through Emit, which stops at `maxParticles` and drops the
 * rest. Particles stay in the node's space; Draw carries them into the world and rebuilds the mesh
 * for the camera that it is given.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/storage/Device.h"

namespace pelmora {
namespace {

/// Evenly spread over the directions within that many degrees of +Z.
Vector3 WithinCone(Random& random, float degrees) {
    // Drawing the cosine evenly, not the angle, avoids crowding at the pole, because bands of
    // equal height on a sphere have equal area. 180 degrees gives -1 to 1, the whole sphere; 0
    // leaves only +Z.
    const float along = random.Range(std::cos(degrees * degToRad), 1);
    const float away = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = random.Range(0, 2 * pi);
    return {away * std::cos(turn), away * std::sin(turn), along};
}

} // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    emitting = true;
    emittedFor = 0;
    Emit(burstCount);
}

void ParticleSystem::Emit(int count) {
    Random& random = Device::Get().random;
    const auto draw = [&random](FloatRange range) { return random.Range(range.min, range.max); };
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        const Vector3 direction = WithinCone(random, shape == Shape::Sphere ? 180
                                                     : shape == Shape::Cone ? coneAngle
                                                                            : 0);
        const Vector3 outward = shape == Shape::Sphere ? direction : Vector3{direction.x, direction.y, 0}.Normalized();
        // The square root spreads a cone's starts evenly over its disc: a draw of 0.25 lands at
        // half the radius, which encloses a quarter of the area.
        particles.push_back({.position = outward * (shapeRadius * std::sqrt(random.Value())),
                             .velocity = direction * draw(startSpeed),
                             .color = startColor,
                             .size = draw(startSize),
                             .rotation = random.Range(0, 360),
                             .lifetime = draw(startLifetime)});
    }
}

void ParticleSystem::LateUpdate() {
    const float delta = useRealTime ? Time::realDelta : Time::delta;
    // Held at zero or above, or a long step with strong drag would throw particles backwards: a
    // drag of 4 over 0.5 s would give -1.
    const float kept = std::max(1 - drag * delta, 0.0f);
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity = (particle.velocity + force * delta) * kept;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting) return;
    // At 50 a second, a step of 0.05 s owes 2.5: two are emitted now and the half waits, making
    // three next time. The clamp counts only what is left of `duration` in the last step.
    owed += ratePerSecond * (loop ? delta : Clamp(duration - emittedFor, 0, delta));
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
    emittedFor += delta;
    emitting = loop || emittedFor < duration;
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera) {
    if (particles.empty()) return;
    if (!material) material = Material::Transparent("particle", Blend::Alpha);

    const Matrix4& toWorld = node().LocalToWorld();
    const Vector3 eye = camera.node().Position(), ahead = camera.node().Forward();
    const Vector3 right = camera.node().Right(), up = camera.node().Up();
    struct Placed {
        const Particle* particle;
        Vector3 center;
        float depth;
    };
    std::vector<Placed> visible;
    for (const Particle& particle : particles) {
        const Vector3 center = toWorld.MultiplyPoint(particle.position);
        const float depth = Dot(center - eye, ahead);
        if (depth > camera.nearPlane) visible.push_back({&particle, center, depth});
    }
    if (sortByDistance) std::ranges::stable_sort(visible, std::greater{}, &Placed::depth);

    const float scale = node().WorldScale().MaxAbs();
    const float largestPerDepth = camera.HeightAt(1) * maxScreenSize;
    mesh.Clear();
    for (const auto& [particle, center, depth] : visible) {
        const float life = InverseLerp(0, particle->lifetime, particle->age);
        const Color color = particle->color * colorOverLifetime.Evaluate(life);
        const float growth = sizeOverLifetime.keys.empty() ? 1 : sizeOverLifetime.Evaluate(life);
        const float size = std::min(particle->size * growth * scale, largestPerDepth * depth);
        if (size <= 0 || color == Color::clear) continue;

        const float angle = particle->rotation * degToRad;
        const Vector3 alongU = right * std::cos(angle) - up * std::sin(angle);
        const Vector3 alongV = Cross(ahead, alongU);
        const auto at = static_cast<std::uint32_t>(mesh.positions.size());
        for (const Vector2 uv : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            mesh.positions.push_back(center + (alongU * (uv.x - 0.5f) + alongV * (uv.y - 0.5f)) * size);
            mesh.normals.push_back(-ahead);
            // Cross(normal, tangent) is -alongV here, so w must be -1 to make the bitangent follow
            // v, as in RecalculateTangents.
            mesh.tangents.push_back(Vector4::From(alongU, -1));
            mesh.uvs.push_back(uv);
            mesh.colors.push_back(color);
            mesh.extras.push_back({life, angle, size, particle->age});
        }
        mesh.indices.insert(mesh.indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    }
    mesh.RecalculateBounds();
    // The vertices are in world space already, so the node's matrix must not be applied again.
    list.Add(mesh, *material, {});
}

} // namespace pelmora
