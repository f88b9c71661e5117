#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// Registers what Mars mode loads. The HUD installs the mode itself when it starts.
void BuildMars(MainScene& scene);

} // namespace pelmora
