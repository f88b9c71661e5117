/*
 * Keeps the bursts in a ring of slots and redraws them as particles of one system, which is
 * created with the first flash. Spawn turns a yield into a size, a duration and a strength, fixed
 * for the flash's life, and writes them over the next slot. Render then ages the active bursts,
 * retires those past their duration and rebuilds the particle list from nothing.
 */
#include "impacts/nuclear/NuclearFlashSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "impacts/nuclear/NuclearCloudProfile.h"

namespace pelmora {

bool NuclearFlashSystem::Initialize() {
    // After a failure the system is still null, so the next Spawn tries again.
    if (system) return true;
    const MaterialPtr material = Resources::Load<Material>("NuclearFlash");
    if (!material || !Gpu::Supports(material->shader)) {
        Log::Error("Nuclear flash material is missing or unsupported.");
        return false;
    }
    system = node().Add<ParticleSystem>();
    system->material = material;
    system->maxScreenSize = 0.65f;
    return true;
}

void NuclearFlashSystem::Spawn(Vector3 worldPoint, float yieldMt, float unitsPerKm) {
    if (!Initialize()) return;
    const float decades = YieldDecades(yieldMt);
    const float fireballKm = NuclearCloudProfile::Evaluate(yieldMt).fireballRadiusKm;
    // The greatest yield, 15000 Mt, lies about 4.1761 decades above 1 Mt and so has strength 1. At
    // 100 Mt the decades are 2, the strength 0.48 and the duration 2.9 s.
    const float strength = Clamp01(decades / 4.1761f);
    const Vector3 position = node().PointToLocal(worldPoint);
    bursts[next] = {.position = position,
                    .normal = position.Normalized(),
                    .duration = 2.2f + 0.35f * decades,
                    .diameter = 40 * fireballKm * (1 + 1.2f * strength) * unitsPerKm,
                    .strength = strength,
                    .lift = std::max(0.65f * fireballKm, 2.0f) * unitsPerKm,
                    .active = true};
    next = (next + 1) % Capacity;
    // Shows the new flash at once, without ageing the others.
    Render(0);
}

void NuclearFlashSystem::Render(float dt) {
    if (!system) return;
    const Camera* camera = Camera::Main();
    const Vector3 eye = camera ? node().PointToLocal(camera->node().Position()) : Vector3::zero;

    system->Clear();
    for (Burst& burst : bursts) {
        if (!burst.active) continue;
        burst.age += dt;
        burst.active = burst.age < burst.duration;
        if (!burst.active) continue;

        // Full for the first 0.12 s, then easing to nothing at the end of the duration.
        float fade = 1 - SmoothStep(InverseLerp(0.12f, burst.duration, burst.age));
        float diameter = burst.diameter;
        if (camera) {
            // A flash is drawn over the planet, so it must hide itself behind the limb.
            const Vector3 toEye = eye - burst.position;
            // The flash is gone once the eye is at its horizon and full from a sine of 0.08, about
            // 4.6 degrees above it.
            fade *= SmoothStep(Dot(burst.normal, toEye.Normalized()) / 0.08f);
            // From afar the flash still fills 12% of the view's height, or 32% at full strength.
            diameter = std::max(diameter, camera->HeightAt(toEye.Length()) * (0.12f + 0.2f * burst.strength));
        }
        const float progress = Clamp01(burst.age / burst.duration);
        system->particles.push_back({.position = burst.position + burst.normal * burst.lift,
                                     .color = {fade, progress, burst.strength},
                                     .size = (0.85f + 0.15f * progress) * diameter});
    }
}

void NuclearFlashSystem::Clear() {
    bursts = {};
    next = 0;
    if (system) system->Clear();
}

} // namespace pelmora
