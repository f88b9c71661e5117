#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The walk to the first meteor and its report. It comes after the HUD, whose drop-down it points at.
void BuildTutorial(MainScene& scene);

} // namespace pelmora
