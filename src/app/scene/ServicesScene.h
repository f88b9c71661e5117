#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The wallet, the audio and the ads, which outlive a reset: the copies that a reloaded scene makes remove themselves.
void BuildServices(MainScene& scene);

} // namespace pelmora
