/*
 * Queues a dent straight up on each press of P, provided that both the Earth and the deformer are
 * set.
 */
#include "impacts/terrain/DeformTestHotkeys.h"

#include "engine/input/Input.h"
#include "engine/scene/Log.h"

namespace pelmora {

void DeformTestHotkeys::Update() {
    if (!earth || !deformer || !Input::WasPressed(Key::P)) return;
    deformer->QueueDeform(Vector3::up, -3, std::nullopt, true);
    LOG_INFO("[DeformTestHotkeys] Forced deform at north pole. R={}, normal=(0, 1, 0)",
             std::max(earth->WorldScale().x / 2, earthRadiusUnit));
}

} // namespace pelmora
