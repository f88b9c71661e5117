#pragma once

#include "shell/input/InputHub.h"

namespace pelmora {

enum class ToolType { None, Meteor, Tsunami, Quake, Volcano, Hurricane };

/// The tool, and the point and normal in the world.
using HazardEvent = Event<ToolType, Vector3, Vector3>;

/// Turns a tap on the world into a hazard of the selected tool.
class InteractionManager : public Component {
public:
    Ref<InputHub> input;
    ToolType currentTool = ToolType::None;
    HazardEvent OnHazardSpawn;

    void SelectTool(ToolType tool) { currentTool = tool; }
    void OnTapWorld(Vector3 worldPos, Vector3 worldNormal);

private:
    void Awake() override;
};

} // namespace pelmora
