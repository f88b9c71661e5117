#pragma once

#include "engine/audio/Mixer.h"

#include <optional>

namespace pelmora {

/// Plays the mix on the audio device for as long as it lives. Without a device it warns, and the game runs silent.
class AudioOutput {
public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    void SetPaused(bool paused) const;

private:
    std::optional<Mixer> mixer;
    std::uint32_t device = 0;
};

} // namespace pelmora
