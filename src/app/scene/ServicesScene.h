#pragma once

#include "app/MainScene.h"

namespace pelmora {

class AudioManager;

/// The audio manager, and the `music` that the scene starts with.
void BuildAudio(void (AudioManager::*music)());

/// The wallet, the audio and the ads, which outlive a reset: the copies that a reloaded scene makes remove themselves.
void BuildServices(MainScene& scene);

} // namespace pelmora
