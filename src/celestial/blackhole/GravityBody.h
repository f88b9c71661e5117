#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// A body of the black hole's small n-body system. It joins `GravitySystem::Instance` while it is enabled.
class GravityBody : public Component {
public:
    enum class BodyType : std::int32_t { Default, BlackHole, MoonFragment };

    float mass = 1; ///< In the system's own units, where G is 1 by default.
    bool canMove = true;
    bool canAttractOthers = true;
    Vector3 velocity; ///< World units a second of step time.
    Vector3 acceleration; ///< The pull summed in the last step.
    BodyType bodyType = BodyType::Default; ///< Black holes swallow `MoonFragment`s.

    void SetVelocity(Vector3 value) { velocity = value; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace pelmora
