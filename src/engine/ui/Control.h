#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace pelmora {

/// What buttons, sliders and dropdowns share.
class Control : public Component, public PressHandler {
public:
    bool interactable = true;
    /// Lightens `target` under the mouse, darkens it while pressed and dims it while not interactable.
    bool showsState = true;
    Ref<Graphic> target; ///< The graphic on its own node while unset.

    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return hold.fingers > 0; }

protected:
    void OnAttached() override { RectOf(node()); }
    void OnPress(const PointerEvent&) override { ++hold.fingers; }
    void OnRelease(const PointerEvent&) override { --hold.fingers; }
    void Remap(const CloneMap& map) override { map.Remap(target); }

private:
    struct Hold {
        int fingers = 0;
    };

    Uncopied<Hold> hold;
};

} // namespace pelmora
