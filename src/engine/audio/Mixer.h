#pragma once

#include "engine/audio/AudioSource.h"

#include <mutex>
#include <span>

namespace pelmora {

/// Adds up what the sources play. They are heard while one exists. `Mix` may run on another thread.
class Mixer {
public:
    struct Voice {
        const AudioSource* source = nullptr; ///< Only ever compared.
        AudioClipPtr clip;
        float volume = 1;
        float scale = 1;
        bool loop = false;
        bool ownClip = false; ///< Takes the place of its source's last such voice.

        std::size_t position = 0; ///< The next sample.
        float gain = 0; ///< As last heard. It glides to a new volume, and to silence at a stop, since a jump clicks.
        bool stopping = false;
    };

    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();
    /// Null without an audio device.
    static Mixer* Get();

    void Start(Voice voice);
    void SetVolume(const AudioSource& source, float volume);
    void Stop(const AudioSource& source);

    /// Fills `output` with the next stereo frames, within -1..1.
    void Mix(std::span<float> output);

private:
    std::mutex mutex;
    std::vector<Voice> voices;
};

} // namespace pelmora
