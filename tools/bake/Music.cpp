#include "Jobs.h"
#include "Sound.h"

namespace pelmora::bake {
namespace {

/// Notes are MIDI numbers: 60 is middle C.
struct Bar {
    int bass;
    std::array<int, 4> chord;
    std::array<int, 4> melody; ///< One to a beat; 0 rests.
};

struct Score {
    float barSeconds;
    float arpeggioGain;
    std::array<Bar, 8> bars;
};

// D major, wide and hopeful.
constexpr Score title{6,
                      0.075f,
                      {{
                          {38, {57, 62, 64, 66}, {74, 0, 81, 0}},
                          {35, {54, 57, 62, 66}, {78, 0, 0, 76}},
                          {43, {55, 59, 62, 66}, {74, 0, 71, 74}},
                          {45, {57, 59, 64, 69}, {76, 0, 0, 0}},
                          {42, {57, 62, 66, 69}, {74, 0, 81, 83}},
                          {43, {55, 59, 62, 69}, {81, 0, 78, 0}},
                          {40, {55, 59, 62, 66}, {79, 78, 74, 0}},
                          {45, {57, 62, 64, 69}, {76, 0, 0, 0}},
                      }}};

// A minor, slower and sparser: it plays for a long time under everything else.
constexpr Score simulation{7.5f,
                           0.04f,
                           {{
                               {45, {55, 59, 60, 64}, {0, 76, 0, 0}},
                               {41, {53, 57, 60, 64}, {72, 0, 0, 69}},
                               {36, {55, 60, 62, 64}, {0, 0, 67, 0}},
                               {43, {55, 59, 62, 69}, {74, 0, 0, 0}},
                               {38, {53, 57, 60, 64}, {0, 77, 76, 0}},
                               {45, {52, 57, 60, 67}, {72, 0, 0, 0}},
                               {41, {53, 57, 60, 67}, {0, 69, 0, 72}},
                               {40, {52, 55, 59, 62}, {71, 0, 0, 0}},
                           }}};

float Hertz(int note) {
    return 440 * std::exp2(float(note - 69) / 12);
}

/// A soft tone that swells and fades over `seconds`, and is brightest when loudest.
Voice Pad(float hertz, float seconds, float brightness) {
    return [=, partials = std::array<Oscillator, 4>()](float time) mutable {
        const float swell = Ramp(0, 0.3f * seconds, time) * Ramp(seconds, 0.6f * seconds, time);
        float sum = 0, strength = swell, pitch = 0;
        for (Oscillator& partial : partials) {
            pitch += hertz;
            sum += strength * partial(pitch);
            strength *= brightness * (0.5f + 0.5f * swell);
        }
        return sum;
    };
}

/// A struck tone, like an electric piano's, whose overtones die first.
Voice Chime(float hertz, float decay) {
    return [=, partials = std::array<Oscillator, 3>()](float time) mutable {
        return partials[0](hertz) * Envelope(time, 0.012f, decay) +
               0.28f * partials[1](2 * hertz) * Envelope(time, 0.01f, decay / 2) +
               0.07f * partials[2](4 * hertz) * Envelope(time, 0.008f, decay / 6);
    };
}

Sound Perform(const Score& score) {
    constexpr int arpeggio[] = {0, 1, 2, 3, 1, 2, 3, 2};
    const float beat = score.barSeconds / 4, held = 1.45f * score.barSeconds;
    Sound sound(score.barSeconds * float(score.bars.size()), Sound::Kind::Loop);
    Dice dice(2);
    float start = 0;
    for (const Bar& bar : score.bars) {
        sound.Add(start, held, 0.13f, 0, Pad(Hertz(bar.bass), held, 0.35f));
        for (const int note : bar.chord)
            for (const float side : {-0.7f, 0.7f}) // Two voices a little out of tune shimmer.
                sound.Add(start, held, 0.04f, side,
                          Pad(Hertz(note) * (1 + side * dice.Between(0.001f, 0.003f)), held, 0.45f));
        // The struck notes wait until the new chord has taken over from the old.
        const float downbeat = start + beat;
        for (int i = 0; i < 8; ++i)
            sound.Add(downbeat + float(i) * beat / 2, 3.5f, score.arpeggioGain * dice.Between(0.6f, 1),
                      dice.Between(-0.6f, 0.6f), Chime(Hertz(bar.chord[arpeggio[i]]), 0.7f));
        for (int i = 0; i < 4; ++i)
            if (bar.melody[i] != 0)
                sound.Add(downbeat + float(i) * beat, 6, 0.13f, 0.1f, Chime(Hertz(bar.melody[i]), 1.4f));
        start += score.barSeconds;
    }
    sound.Reverberate(5, 0.7f);
    return sound;
}

} // namespace

void BakeMusic(const Sources&, Output& output) {
    output.Write("sounds/title_music.wav", Perform(title).Wav(0.6f));
    output.Write("sounds/sim_music.wav", Perform(simulation).Wav(0.5f));
}

} // namespace pelmora::bake
