/*
 * Loads baked sounds and turns the calls on a source into voices of the mixer. Whether a source
 * plays is worked out from the frame's clock and the clip's length and never asked of the mixer,
 * so the answer is the same without a device. The volume is kept here, goes along with each new
 * voice, and is passed on to those already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Time.h"
#include "engine/storage/Assets.h"

#include <SDL_audio.h>
#include <cstring>
#include <fmt/core.h>
#include <map>

namespace pelmora {
namespace {

AudioClip ReadClip(const std::string& path) {
    const std::string file = Assets::ReadBaked(path);
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    const bool read = SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE, &format,
                                     &bytes, &size);
    // Owned before the checks, so that the buffer is also freed when the file is refused.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
    // Nothing is converted here, and the mixer steps through the samples as 16-bit stereo at its
    // own rate, so another format would play wrongly.
    if (!read || size == 0 || format.format != AUDIO_S16SYS || format.channels != 2 ||
        format.freq != AudioClip::framesPerSecond)
        Assets::ThrowDamaged(path);

    AudioClip clip{std::vector<std::int16_t>(size / sizeof(std::int16_t))};
    std::memcpy(clip.samples.data(), bytes, clip.samples.size() * sizeof(std::int16_t));
    return clip;
}

} // namespace

AudioClipPtr AudioClip::Load(std::string_view name) {
    static std::map<std::string, AudioClipPtr> loaded;
    const std::string path = fmt::format("sounds/{}.wav", name);
    // The entry is made before the file is read. If reading throws, it stays null and the next
    // call tries again.
    AudioClipPtr& clip = loaded[path];
    if (!clip) clip = std::make_shared<AudioClip>(ReadClip(path));
    return clip;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (Mixer* mixer = Mixer::Get()) mixer->SetVolume(*this, volume);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Two samples make a frame, so 88,200 samples last one second.
    const double seconds = static_cast<double>(clip->samples.size()) / 2 / AudioClip::framesPerSecond;
    playsUntil = loop ? infinity : Time::realNow + seconds;
    if (Mixer* mixer = Mixer::Get())
        mixer->Start({.source = this, .clip = clip, .volume = volume, .loop = loop, .ownClip = true});
}

void AudioSource::Stop() {
    playsUntil = 0;
    if (Mixer* mixer = Mixer::Get()) mixer->Stop(*this);
}

// One-shots do not count, as they leave `playsUntil` alone.
bool AudioSource::IsPlaying() const {
    return Time::realNow < playsUntil;
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound, float scale) {
    if (!sound || !IsActiveAndEnabled()) return;
    if (Mixer* mixer = Mixer::Get()) mixer->Start({.source = this, .clip = sound, .volume = volume, .scale = scale});
    OnOneShot(*sound, scale);
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace pelmora
