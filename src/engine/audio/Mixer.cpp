/*
 * Sums the playing voices into stereo floats whenever `Mix` is called. The other calls only add or
 * mark voices, under the same lock, and `Mix` alone erases them. A stopped voice therefore stays
 * in the list until its gain has glided to zero or its clip has run out.
 */
#include "engine/audio/Mixer.h"

#include "engine/math/Scalar.h"

namespace pelmora {
namespace {

Mixer* current = nullptr;

constexpr std::size_t mostVoices = 32;
constexpr float gainStep = 1 / (0.005f * AudioClip::framesPerSecond); ///< From full to silent in 5 ms.

/// Leaves quiet sound alone, and bends a loud sum towards full scale instead of cutting it off.
float SoftLimit(float sample) {
    constexpr float knee = 0.8f;
    const float over = std::abs(sample) - knee;
    // A sample of 1 is 0.2 over the knee and comes out at about 0.95; 2 comes out just under 1.
    // The curve leaves the knee with a slope of 1, so there is no audible corner.
    return over <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(over / (1 - knee)), sample);
}

/// Tells whether the voice has more to play.
bool AddVoice(Mixer::Voice& voice, std::span<float> output) {
    const std::vector<std::int16_t>& samples = voice.clip->samples;
    const float goal = voice.stopping ? 0 : voice.volume * voice.scale;
    for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
        // Wrapping comes before the end check, so a loop goes on, while a clip too short for one
        // frame still ends instead of being read past its end.
        if (voice.loop && voice.position + 1 >= samples.size()) voice.position = 0;
        if (voice.position + 1 >= samples.size()) return false;
        // One step a frame makes the glide last equally long whatever the buffer's size.
        voice.gain = MoveTowards(voice.gain, goal, gainStep);
        for (std::size_t side = 0; side < 2; ++side)
            output[i + side] += static_cast<float>(samples[voice.position++]) / 32768 * voice.gain;
    }
    // A voice that is merely turned down to 0 stays, so that it can be turned up again.
    return !voice.stopping || voice.gain > 0;
}

} // namespace

Mixer::Mixer() {
    current = this;
}

Mixer::~Mixer() {
    current = nullptr;
}

Mixer* Mixer::Get() {
    return current;
}

void Mixer::Start(Voice voice) {
    const std::scoped_lock lock(mutex);
    for (Voice& other : voices) other.stopping |= voice.ownClip && other.ownClip && other.source == voice.source;
    if (voices.size() >= mostVoices) {
        // Voices are appended, so the first match is the oldest one-shot. It still fades out, and
        // sources' own clips are spared, so the list can grow past the limit for a while.
        const auto oldest = std::ranges::find_if(voices, [](const Voice& v) { return !v.ownClip && !v.stopping; });
        if (oldest != voices.end()) oldest->stopping = true;
    }
    // A new voice starts at its full gain, so the glide does not soften its attack.
    voice.gain = voice.volume * voice.scale;
    voices.push_back(std::move(voice));
}

void Mixer::SetVolume(const AudioSource& source, float volume) {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices)
        if (voice.source == &source) voice.volume = volume;
}

void Mixer::Stop(const AudioSource& source) {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) voice.stopping |= voice.source == &source;
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(mutex);
    for (auto voice = voices.begin(); voice != voices.end();)
        voice = AddVoice(*voice, output) ? voice + 1 : voices.erase(voice);
    std::ranges::transform(output, output.begin(), SoftLimit);
}

} // namespace pelmora
