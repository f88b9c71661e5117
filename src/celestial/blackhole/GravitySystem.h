#pragma once

#include "celestial/blackhole/GravityBody.h"

namespace pelmora {

/// Moves the black hole and what it takes by softened mutual gravity in the physics steps, lets black holes swallow
/// the Moon's fragments that come close, and removes bodies that fly too far. One per scene.
class GravitySystem : public Component {
public:
    static inline Ref<GravitySystem> Instance; ///< Set when the first one wakes, and never cleared.

    float G = 1;
    float softeningLength = 1; ///< World units.
    float timeScale = 1; ///< Of the physics step.
    bool autoCollectOnAwake = true;
    std::vector<Ref<GravityBody>> bodies; ///< In the order of registration.
    float destroyDistance = 200000; ///< From the world origin; 0 switches the test off.
    float blackHoleConsumeRadius = 10;
    float consumeRadiusMassFactor = 0; ///< Extra radius per cube root of the black hole's mass.
    bool enableMoonFragmentConsumption = true;

    void RegisterBody(GravityBody* body);
    void UnregisterBody(GravityBody* body);
    void CollectBodies();
    /// For values edited by hand: no negative distances.
    void Validate();
    float ConsumeRadius(const GravityBody& blackHole) const;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Integrate(const std::vector<GravityBody*>& live, float seconds) const;
    void ConsumeFragments();
    void RemoveFarBodies();
    void Prune();

    float destroyDistSqr = 200000.0f * 200000.0f;
};

/// The Plummer-softened pull on a body at `from` by a mass at `to`.
Vector3 SoftenedPull(Vector3 from, Vector3 to, float gravityTimesMass, float softening);

} // namespace pelmora
