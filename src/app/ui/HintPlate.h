#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace pelmora {

/// Keeps a hint that stands over the scene readable, even over the Sun or the air's bright limb: it lays a plate under
/// the shown lines of its node and of that node's children, and keeps them in the room between the panels, buttons
/// and bodies in space beside them, moving them aside or narrowing them while a side panel is slid in or the Moon
/// passes. The plate is a sibling drawn before the hint, and shows exactly while the hint does.
class HintPlate : public Component {
public:
    /// A body in the world, kept clear of where it shows on the screen.
    struct Body {
        std::string name; ///< Of its node, found once it exists.
        float radius = 0; ///< In world units.
        Ref<Node> found;
    };

    Ref<Image> plate;
    Color color; ///< The plate's, at the hint's full opacity: it fades with the hint.
    std::vector<std::string> keepClearOf; ///< Paths from the canvas.
    std::vector<Body> keepClearOfBodies;
    Body occluder; ///< Hides those of them that pass behind it.

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void KeepClear(UiRect& rect, const Node& parent);
    std::vector<Rect> Panels(const Node& parent, const Rect& band) const;
    std::vector<Rect> Bodies(const Node& parent, const Rect& band);
    /// In screen pixels, with its distance in front of the camera.
    struct Disc {
        Vector2 centre;
        float radius = 0, depth = 0;
    };
    std::optional<Disc> OnScreen(Body& body);
    void LayPlate(const Node& parent);

    std::optional<Placement> home;
};

} // namespace pelmora
