#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace pelmora {

/// Keeps a hint that stands over the scene readable, even over the Sun: it lays a plate under the shown lines of its
/// node and of that node's children, and keeps them in the room between the panels and buttons beside them, narrowing
/// them while a side panel is slid in. The plate is a sibling drawn before the hint, and shows exactly while the hint
/// does.
class HintPlate : public Component {
public:
    Ref<Image> plate;
    Color color; ///< The plate's, at the hint's full opacity: it fades with the hint.
    std::vector<std::string> keepClearOf; ///< Paths from the hint's parent.

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void KeepClear(UiRect& rect, const Node& parent);
    void LayPlate(const Node& parent);

    std::optional<Placement> home;
};

} // namespace pelmora
