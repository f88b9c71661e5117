#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The canvas with its top bar, its side menu and its report window. The last two are empty, for later areas to fill.
void BuildCanvas(MainScene& scene);

void BuildTopBar(MainScene& scene);
void BuildMenu(MainScene& scene);

} // namespace pelmora
