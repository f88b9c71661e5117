/*
 * Passes a hazard on to the ground and the water; tools other than the meteor and the tsunami
 * change neither.
 */
#include "shell/input/ClickDeformEarthAdapter.h"

#include "engine/scene/Log.h"

namespace pelmora {

void ClickDeformEarthAdapter::OnHazard(ToolType tool, Vector3 worldPos, Vector3 worldNormal) {
    if (!deform) return Log::Warning("[ClickDeformEarthAdapter] deform is null");
    if (tool == ToolType::Meteor) deform(worldPos);
    // The wave takes its direction in the water node's own space, so the node's rotation is taken
    // out of the normal.
    if (waterWave && (tool == ToolType::Meteor || tool == ToolType::Tsunami))
        waterWave->TriggerWave(waterWave->node().DirectionToLocal(worldNormal), 1);
}

} // namespace pelmora
