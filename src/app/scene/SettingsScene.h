#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The two dialogs of the top bar that need nothing but the game's own state: the settings, and the reset.
void BuildSettings(MainScene& scene);

} // namespace pelmora
