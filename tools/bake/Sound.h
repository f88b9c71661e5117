#pragma once

#include "Maths.h"

#include <functional>
#include <string>
#include <vector>

namespace pelmora::bake {

constexpr int sampleRate = 44100;

/// A signal as a function of the seconds since its start. It is called once for each sample, in order.
using Voice = std::function<float(float)>;

/// A stereo clip that voices are mixed into.
class Sound {
public:
    /// What passes the end of a loop comes round to its start, so that it has no seam.
    enum class Kind { Once, Loop };

    explicit Sound(float seconds, Kind clipKind = Kind::Once);

    /// `pan` runs from -1 (left) to 1. The voice is faded out over its last fifth.
    void Add(float start, float seconds, float gain, float pan, const Voice& voice);

    /// Adds a hall whose echoes take `seconds` to die away.
    void Reverberate(float seconds, float gain);

    /// A 16-bit WAV file, scaled so that its loudest sample is `peak`.
    std::string Wav(float peak) const;

private:
    std::vector<vec2> frames;
    Kind kind;
};

/// A two-pole state-variable filter whose cutoff may move.
class LowPass {
public:
    float operator()(float input, float hertz);

private:
    float band = 0, low = 0;
};

/// A sine wave whose pitch may move.
class Oscillator {
public:
    float operator()(float hertz);

private:
    double turns = 0;
};

/// Rises over `attack` seconds and falls to a third in each `decay` seconds.
inline float Envelope(float time, float attack, float decay) {
    return Ramp(0, attack, time) * std::exp(-time / decay);
}

} // namespace pelmora::bake
