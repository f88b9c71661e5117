/*
 * Scales the turn by the frame's length, so the speed does not depend on the frame rate.
 */
#include "weather/drivers/CloudRotator.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace pelmora {

void CloudRotator::Update() {
    node().RotateWorld(Vector3::up, rotationSpeed * (clockwise ? 1.0f : -1.0f) * Time::delta);
}

} // namespace pelmora
