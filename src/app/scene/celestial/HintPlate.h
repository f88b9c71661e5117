#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace pelmora {

/// Keeps a hint that stands over the scene readable: it lays a plate under the shown lines of its node and of that
/// node's children, even over the Sun, and moves and narrows them into the room between the panels and buttons on
/// either side of them, a side panel that slides in among them. The plate is a sibling drawn before the hint, and shows
/// exactly while the hint does.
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
