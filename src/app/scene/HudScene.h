#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The toast, the share button, the bundled pages, the click sound and the heads-up display. The last two come after
/// every button and menu, because they bind and clone what is there when they start.
void BuildHud(MainScene& scene);

} // namespace pelmora
