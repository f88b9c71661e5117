/*
 * Connects the mixer to an SDL device, whose callback asks it for stereo floats. After
 * construction the mixer exists only if a device opened; otherwise `Mixer::Get` gives null and the
 * sources skip it.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/scene/Log.h"

#include <SDL.h>

namespace pelmora {

AudioOutput::AudioOutput() {
    SDL_AudioSpec format{.freq = AudioClip::framesPerSecond, .format = AUDIO_F32SYS, .channels = 2, .samples = 1024};
    format.userdata = &mixer.emplace();
    format.callback = [](void* user, Uint8* bytes, int size) {
        static_cast<Mixer*>(user)->Mix(
            {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
        Log::Warning("[Audio] There is no audio device ({}), so the game runs silent.", SDL_GetError());
        mixer.reset();
    }
    // SDL opens a device paused, so nothing is heard before this.
    SetPaused(false);
}

AudioOutput::~AudioOutput() {
    // Closing waits for a running callback, so the mixer outlives its last use.
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetPaused(bool paused) const {
    if (device != 0) SDL_PauseAudioDevice(device, paused);
}

} // namespace pelmora
