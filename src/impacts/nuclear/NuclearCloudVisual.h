#pragma once

#include "engine/render/ParticleSystem.h"
#include "impacts/nuclear/NuclearCloudProfile.h"

namespace pelmora {

/// One mushroom cloud, which rises along its node's +Y, spreads, cools and fades. Every puff's place follows from the
/// cloud's age alone. Its parent is the planet.
class NuclearCloudVisual : public Component {
public:
    static constexpr int PuffCount = 144;
    static constexpr int FirePuffCount = 12;
    static constexpr float Lifetime = 55; ///< Seconds.
    static constexpr float PresentationScale = 1.7f; ///< Of the drawn size over the true one.
    static constexpr float SecondsPerVisualSecond = 20;

    /// The material's shader gets "_Glow", "_Planet", and "_Cloud": the middle of the cap and its radius in the world.
    void Initialize(const Material& source);
    void Begin(float yieldMt, float kmToUnits, bool overOcean, float leastScreenShare = leastCloudScreenShare);
    void Tick(float dt);
    void RenderAt(float visualSeconds);
    /// Switches the node off, which frees it for another burst.
    void Clear();

    float Age() const { return age; }
    const NuclearCloudProfile& Profile() const { return profile; }

private:
    struct Shape;

    ParticleSystem& MakeParticles(std::string label, MaterialPtr material);
    void KeepVisible();
    void PlaceSmoke(const Shape& shape);
    void PlaceFire(const Shape& shape);

    Ref<ParticleSystem> smoke;
    Ref<ParticleSystem> glow;
    NuclearCloudProfile profile;
    float age = 0; ///< Seconds of play.
    float unitsPerKm = 0;
    float seed = 0;
    float minimumScreenFraction = 0;
    bool ocean = false;
};

} // namespace pelmora
