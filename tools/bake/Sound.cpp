/*
 * Mixes voices into a buffer of stereo frames and turns it into the bytes of a WAV file. The
 * voices must be added before the reverberation, which hears only what the buffer holds by then.
 * The filter and the oscillator carry state from one call to the next, so each must be run once
 * for each sample, in order.
 */
#include "Sound.h"

#include "Output.h"

namespace pelmora::bake {
namespace {

// Rounds down: 0.7f lies just under 0.7 and gives 30869 samples, not 30870.
std::size_t Samples(float seconds) {
    return std::size_t(double(seconds) * sampleRate);
}

// Its 44 bytes go into the file as they lie in memory, so the fields must keep this order and
// leave no padding.
struct WavHeader {
    std::array<char, 4> riff{'R', 'I', 'F', 'F'};
    std::uint32_t bytesAfterThis = 0;
    std::array<char, 8> format{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t pcm = 1, channels = 2;
    std::uint32_t framesPerSecond = sampleRate, bytesPerSecond = sampleRate * 4;
    std::uint16_t bytesPerFrame = 4, bitsPerSample = 16;
    std::array<char, 4> data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};

/// Eight delay lines that feed each other through a reflection matrix and lose their treble on each round.
class Hall {
public:
    explicit Hall(float seconds) {
        // Each gain makes a sound fade by 60 dB in `seconds`, whatever the line's length: 1559
        // samples at 2.2 s give about 0.895 a round.
        for (const std::size_t length : {1559, 1907, 2311, 2741, 3187, 3671, 4201, 4799})
            lines.push_back({std::vector<float>(length), std::pow(1e-3f, float(length) / (seconds * sampleRate))});
    }

    vec2 operator()(vec2 input) {
        vec2 echo(0);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            line.output = mix(line.output, line.samples[clock % line.samples.size()] * line.gain, 0.45f);
            echo[int(i % 2)] += line.output;
        }
        // This needs a second loop, since the reflection takes the sum of all eight outputs. With
        // eight lines, taking a quarter of that sum from each keeps the energy unchanged.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            line.samples[clock % line.samples.size()] =
                input[int(i % 2)] * (i % 4 < 2 ? 1.f : -1.f) + line.output - (echo.x + echo.y) / 4;
        }
        ++clock;
        return echo / 4.f;
    }

private:
    struct Line {
        std::vector<float> samples;
        float gain;
        float output = 0;
    };
    std::vector<Line> lines;
    std::size_t clock = 0;
};

} // namespace

Sound::Sound(float seconds, Kind clipKind) : frames(Samples(seconds), vec2(0)), kind(clipKind) {}

void Sound::Add(float start, float seconds, float gain, float pan, const Voice& voice) {
    // The squares of the two gains add up to the square of `gain`, so panning keeps the power the
    // same.
    const vec2 gains = gain * sqrt(0.5f * vec2(1 - pan, 1 + pan));
    const std::size_t first = Samples(start);
    for (std::size_t i = 0; i < Samples(seconds) && (kind == Kind::Loop || first + i < frames.size()); ++i) {
        const float time = float(i) / sampleRate;
        frames[(first + i) % frames.size()] += gains * voice(time) * Ramp(seconds, 0.8f * seconds, time);
    }
}

void Sound::Reverberate(float seconds, float gain) {
    Hall hall(seconds);
    if (kind == Kind::Loop) // The start must already hold the echoes of the end.
        for (const vec2 frame : frames) hall(frame);
    for (vec2& frame : frames) frame += gain * hall(frame);
}

std::string Sound::Wav(float peak) const {
    float loudest = 0;
    for (const vec2 frame : frames) loudest = std::max({loudest, std::abs(frame.x), std::abs(frame.y)});
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Reaches 0 on the last frame, so that a clip cut off in mid-sound does not click.
        const float fade = kind == Kind::Loop ? 1 : Ramp(1, 0.85f, float(i + 1) / float(frames.size()));
        for (const float value : {frames[i].x, frames[i].y})
            samples.push_back(std::int16_t(std::rint(value * fade * peak / loudest * 32767)));
    }
    const auto size = std::uint32_t(samples.size() * sizeof(std::int16_t));
    const WavHeader header{.bytesAfterThis = size + 36, .dataBytes = size};
    return std::string(AsBytes<WavHeader>({&header, 1})).append(AsBytes<std::int16_t>(samples));
}

float LowPass::operator()(float input, float hertz) {
    // The cutoff must stay below 22050 Hz, half the sample rate, where the tangent has its pole.
    const float g = std::tan(pi * hertz / sampleRate);
    const float newBand = (band + g * (input - low)) / (1 + g * (g + std::numbers::sqrt2_v<float>));
    const float newLow = low + g * newBand;
    // The fields hold the states of the two integrators, not their outputs, and may change only
    // after both new outputs are known.
    band = 2 * newBand - band;
    low = 2 * newLow - low;
    return newLow;
}

float Oscillator::operator()(float hertz) {
    const float value = std::sin(2 * pi * float(turns));
    // Adding up the phase lets the pitch change without a jump in the wave.
    turns = glm::fract(turns + double(hertz) / sampleRate);
    return value;
}

} // namespace pelmora::bake
