#include "shell/input/InteractionManager.h"

namespace pelmora {

void InteractionManager::Awake() {
    if (input) input->OnTapWorld.Add(this, &InteractionManager::OnTapWorld);
}

void InteractionManager::OnTapWorld(Vector3 worldPos, Vector3 worldNormal) {
    // Mars silences the tools by switching this node off.
    if (currentTool != ToolType::None && node().IsActiveInHierarchy())
        OnHazardSpawn(currentTool, worldPos, worldNormal);
}

} // namespace pelmora
