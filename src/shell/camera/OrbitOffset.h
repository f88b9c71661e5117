#pragma once

#include "engine/math/Quaternion.h"

namespace pelmora {

/// From what a camera orbits to the camera. With both angles at 0 degrees it looks along +Z.
inline Vector3 OrbitOffset(float pitch, float yaw, float distance) {
    return Quaternion::Euler(pitch, yaw, 0) * Vector3{0, 0, -distance};
}

} // namespace pelmora
