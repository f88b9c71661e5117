#pragma once

#include "engine/scene/Component.h"
#include "shell/menu/SlideLerp.h"

namespace pelmora {

/// Hides what lies under its panel while the panel covers it, for the panel is translucent and whatever is under it
/// would show through; once the panel has moved off, it shows again what it hid. Others may show those nodes at any
/// time (an impact brings back the planet buttons), so it looks every frame, before the frame is laid out and drawn.
class PanelCover : public Component {
public:
    std::vector<Ref<Node>> covered;
    /// While set, the panel covers nothing once it is closing, so that what it hid may be touched at once.
    Ref<SlideLerp> slide;

private:
    void LateUpdate() override;
    void OnDisable() override;

    std::vector<Ref<Node>> hidden; ///< What it hid itself, and so shows again.
};

} // namespace pelmora
