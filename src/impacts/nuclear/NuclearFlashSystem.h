#pragma once

#include "engine/render/ParticleSystem.h"

#include <array>

namespace pelmora {

/// Draws the flashes of all nuclear bursts in one batch. Its node's origin is the planet's centre. The resource
/// "NuclearFlash" gets each flash's fade in red, its progress in green and its strength in blue.
class NuclearFlashSystem : public Component {
public:
    static constexpr std::size_t Capacity = 64; ///< One more takes the oldest slot.

    void Spawn(Vector3 worldPoint, float yieldMt, float unitsPerKm);
    /// False, with an error, while the material cannot be had.
    bool Initialize();
    void Render(float dt);
    void Tick(float deltaTime) { Render(std::max(deltaTime, 0.0f)); }
    void Clear();
    /// How many the last render drew.
    int ActiveCount() const { return system ? static_cast<int>(system->particles.size()) : 0; }

private:
    /// Lengths are in the node's units, and times in seconds.
    struct Burst {
        Vector3 position;
        Vector3 normal;
        float age = 0;
        float duration = 0;
        float diameter = 0;
        float strength = 0; ///< 0..1.
        float lift = 0;
        bool active = false;
    };

    std::array<Burst, Capacity> bursts;
    Ref<ParticleSystem> system;
    std::size_t next = 0;
};

} // namespace pelmora
