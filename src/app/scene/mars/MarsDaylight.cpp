/*
 * Turns the Sun with the camera while Mars is shown, and gives back the saved rotation once, on
 * the first late update after the visit.
 */
#include "app/scene/mars/MarsDaylight.h"

#include "mars/mode/MarsSimulationController.h"

namespace pelmora {

void MarsDaylight::LateUpdate() {
    const MarsSimulationController* mars = MarsSimulationController::Instance;
    if (mars && mars->IsMars()) {
        if (!overEarth) overEarth = node().Rotation();
        node().SetRotation(camera->Rotation() * Quaternion::Euler(18, 34, 0));
    } else if (overEarth) {
        node().SetRotation(*std::exchange(overEarth, std::nullopt));
    }
}

} // namespace pelmora
