#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The camera with its rig, and the input hub with the tools that listen to it.
void BuildCamera(MainScene& scene);

} // namespace pelmora
