#pragma once

#include "engine/scene/Component.h"

namespace pelmora {

/// Gives every button below its node the click sound, once, at the start. Buttons made later play it themselves.
class UIClickSfxBinder : public Component {
public:
    bool includeInactive = true;

private:
    void Start() override;
};

} // namespace pelmora
