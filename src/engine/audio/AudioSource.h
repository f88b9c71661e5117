#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace pelmora {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Stereo at 44.1 kHz.
struct AudioClip {
    static constexpr int framesPerSecond = 44100;

    std::vector<std::int16_t> samples;

    /// A baked "sounds/NAME.wav", read once and then shared. Throws `AssetError`.
    static AudioClipPtr Load(std::string_view name);
};

/// Plays one clip of its own and any number of one-shots. It behaves the same, unheard, without an audio device.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;

    float Volume() const { return volume; }
    /// 0..1; it also reaches what is already playing.
    void SetVolume(float value);
    /// From the beginning.
    void Play();
    /// Also the one-shots.
    void Stop();
    bool IsPlaying() const;
    /// At `Volume()` times `scale`.
    void PlayOneShot(const AudioClipPtr& sound, float scale = 1);

    /// Raised by `PlayOneShot`, with the clip and its scale.
    Event<const AudioClip&, float> OnOneShot;

private:
    void OnDisable() override;

    float volume = 1;
    double playsUntil = 0; ///< By the frame's real time, so that a run does not depend on the device.
};

} // namespace pelmora
