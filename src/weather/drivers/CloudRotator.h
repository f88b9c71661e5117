#pragma once

#include "engine/scene/Component.h"

namespace pelmora {

/// Turns its node about the world's up axis, in scaled time.
class CloudRotator : public Component {
public:
    float rotationSpeed = 5; ///< Degrees per second.
    bool clockwise = true; ///< Seen from above; false turns the other way at the same speed.

private:
    void Update() override;
};

} // namespace pelmora
