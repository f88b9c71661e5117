#pragma once

#include "engine/scene/Event.h"

namespace pelmora {

struct MenuEvents {
    /// Before an entry's click or a tab's selection takes effect. The cyclone gives up its target pick on it.
    static inline Event<> OnNavigating;
};

} // namespace pelmora
