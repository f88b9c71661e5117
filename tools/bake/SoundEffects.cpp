/*
 * Builds sound effects from filtered noise and sine waves, with no recordings. Small makers of
 * voices feed helpers that lay whole blasts and showers of rock into a clip, and one function for
 * each effect sets the length, places the parts and adds any hall last. Gains count only against
 * each other within a clip, since the final scaling sets its level.
 */
#include "Jobs.h"
#include "Noise.h"
#include "Sound.h"

namespace pelmora::bake {
namespace {

/// Noise under a moving cutoff, about as loud at any cutoff. What is too deep to hear is taken out.
Voice Roar(unsigned seed, const Voice& cutoff, const Voice& level) {
    return [=, dice = Dice(seed), treble = LowPass(), bass = LowPass()](float time) mutable {
        // The noise let through grows with the square root of the cutoff, which the factor undoes:
        // it is 1 at 6000 Hz and 10 at 60 Hz. The cutoff must stay above 0.
        const float hertz = cutoff(time), noise = treble(dice.Between(-1, 1), hertz) * std::sqrt(6000 / hertz);
        return (noise - bass(noise, 18)) * level(time);
    };
}

/// A different roar in each ear, which sounds wide.
void AddWideRoar(Sound& sound, float start, float seconds, float gain, unsigned seed, const Voice& cutoff,
                 const Voice& level) {
    sound.Add(start, seconds, gain, -0.7f, Roar(seed, cutoff, level));
    sound.Add(start, seconds, gain, 0.7f, Roar(seed + 1000, cutoff, level));
}

/// A tone that drops to `hertz`, driven a little so that small speakers have overtones to play.
Voice Thump(float hertz, float decay) {
    // The pitch starts at 2.8 times `hertz` and is down to about 1.66 times after a ninth of a
    // second.
    return [=, tone = Oscillator()](float time) mutable {
        return std::tanh(2 * tone(hertz * (1 + 1.8f * std::exp(-time * 9))) * Envelope(time, 0.004f, decay));
    };
}

/// Wanders about 1, some `rate` times a second.
float Flutter(float time, float rate) {
    return 1 + 0.8f * Fbm({time * rate, 0.3f, 0.7f}, 2, 1);
}

/// Short knocks of breaking and falling rock that thin out with time.
void AddDebris(Sound& sound, float start, float seconds, float gain, int count) {
    // The count is also the seed, so another count gives wholly different knocks, as does a change
    // in the order of the draws.
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        // The power crowds the knocks towards the start: a draw of 0.5 gives 0.33, which lowers
        // the pitch by a fifth and the strength by a third.
        const float late = std::pow(dice.Between(0, 1), 1.6f), hertz = dice.Between(350, 2400) * (1 - 0.6f * late);
        const float decay = dice.Between(0.012f, 0.06f), strength = dice.Between(0.2f, 1) * (1 - late);
        // After six decays the envelope is down to about 0.0025, so little is cut off.
        sound.Add(start + late * seconds, 6 * decay, gain * strength, dice.Between(-0.9f, 0.9f),
                  Roar(
                      i, [=](float) { return hertz; }, [=](float time) { return Envelope(time, 0.003f, decay); }));
    }
}

/// `size` is about the seconds for which the blast stays loud; the greater it is, the deeper.
void AddBlast(Sound& sound, float start, float size, float gain, unsigned seed) {
    // A size of 0.7 gives a thump that settles near 51 Hz, and 1.7 one near 41 Hz.
    sound.Add(start, 5 * size, 0.55f * gain, 0, Thump(34 + 12 / size, 0.55f * size));
    AddWideRoar(
        sound, start, 4 * size, 0.8f * gain, seed, [=](float time) { return 260 + 3800 * std::exp(-time * 6 / size); },
        [=](float time) { return Envelope(time, 0.004f, 0.5f * size); });
    // The rumble swells more slowly than the crack above and outlasts it. It takes `seed + 1`, so
    // blasts in one clip need seeds at least 2 apart.
    AddWideRoar(
        sound, start, 6 * size, 0.6f * gain, seed + 1, [=](float time) { return 70 + 130 * std::exp(-time / size); },
        [=](float time) { return Envelope(time, 0.15f, 1.3f * size) * Flutter(time, 5); });
}

Sound MeteorImpact() {
    Sound sound(4);
    // The rumble would last 4.2 s; what passes the clip's 4 s is dropped.
    AddBlast(sound, 0, 0.7f, 1, 1);
    AddDebris(sound, 0.15f, 2, 0.22f, 45);
    sound.Reverberate(2.2f, 0.4f);
    return sound;
}

Sound DeepImpact() {
    Sound sound(8);
    AddBlast(sound, 0, 1.7f, 1, 10);
    AddBlast(sound, 0.55f, 1.2f, 0.5f, 12);
    AddDebris(sound, 0.3f, 5, 0.2f, 110);
    sound.Reverberate(4, 0.45f);
    return sound;
}

Sound Earthquake() {
    Sound sound(6);
    const auto swell = [](float time) { return Ramp(0, 0.5f, time) * Ramp(6, 2, time); };
    AddWideRoar(
        sound, 0, 6, 1, 20, [](float time) { return 85 * Flutter(time, 1.5f); },
        [=](float time) { return swell(time) * Flutter(time, 9); });
    // Shifted by 9 s, this flutter runs through the noise from 54 to 90 and the one above from 0
    // to 54, so the two levels do not move together.
    AddWideRoar(
        sound, 0, 6, 0.3f, 21, [](float) { return 380.f; },
        [=](float time) { return swell(time) * std::pow(Flutter(time + 9, 6), 2.f); });
    AddDebris(sound, 0.4f, 4.5f, 0.3f, 70);
    sound.Reverberate(1.8f, 0.3f);
    return sound;
}

Sound Tsunami() {
    Sound sound(7);
    AddWideRoar(
        sound, 0, 7, 0.7f, 30, [](float) { return 130.f; },
        [](float time) { return Ramp(0, 0.9f, time) * Ramp(7, 2, time) * Flutter(time, 2); });
    // The third breaker starts at 2.4 s and lasts 4.6 s, so it ends with the clip.
    for (const unsigned wave : {0, 1, 2}) // Each breaker gathers, falls and hisses away.
        AddWideRoar(
            sound, 1.2f * float(wave), 4.6f, 0.9f / float(wave + 1), 31 + wave,
            [](float time) { return 300 + 2300 * Ramp(0.2f, 1.5f, time) + 500 * time; },
            [](float time) { return Envelope(time, 1.4f, 1.1f) * 2.5f * mix(1.f, Flutter(time, 7), 0.4f); });
    sound.Reverberate(2.5f, 0.35f);
    return sound;
}

Sound NukeWar() {
    Sound sound(9);
    for (const float pitch : {1.f, 1.2f}) // An air-raid siren sounds two notes a minor third apart.
        sound.Add(0, 7.5f, 0.1f, (pitch - 1.1f) * 4, [=, tone = Oscillator()](float time) mutable {
            // One speed drives both notes, which keeps their interval as they glide. It is full at
            // 1.6 s, when the first blast falls, and sinks from 3 s on.
            const float speed = Ramp(-0.6f, 1.6f, time) * (1 - 0.55f * Ramp(3, 8, time));
            return std::tanh(2 * tone(470 * pitch * speed)) * Ramp(0, 0.7f, time) * Ramp(8, 3, time);
        });
    AddBlast(sound, 1.6f, 1.4f, 1, 40);
    AddBlast(sound, 3.3f, 1.1f, 0.5f, 42);
    AddBlast(sound, 4.4f, 0.9f, 0.3f, 44);
    sound.Reverberate(3.5f, 0.5f);
    return sound;
}

Sound Tick(float hertz, float decay) {
    Sound sound(7 * decay);
    // The edge sounds at 2.7 times the pitch, which is no harmonic of it, and dies three times as
    // fast as the body.
    sound.Add(0, 7 * decay, 1, 0, [=, body = Oscillator(), edge = Oscillator()](float time) mutable {
        return body(hertz * (1 + 0.25f * std::exp(-time / decay))) * Envelope(time, 0.0015f, decay) +
               0.3f * edge(2.7f * hertz) * Envelope(time, 0.001f, decay / 3);
    });
    return sound;
}

} // namespace

void BakeSoundEffects(const Sources&, Output& output) {
    output.Write("sounds/meteor_impact.wav", MeteorImpact().Wav(0.8f));
    output.Write("sounds/deep_impact.wav", DeepImpact().Wav(0.89f));
    output.Write("sounds/earthquake.wav", Earthquake().Wav(0.8f));
    output.Write("sounds/tsunami.wav", Tsunami().Wav(0.7f));
    output.Write("sounds/nuke_war.wav", NukeWar().Wav(0.85f));
    output.Write("sounds/ui_click.wav", Tick(760, 0.016f).Wav(0.4f));
    output.Write("sounds/slider_move.wav", Tick(1250, 0.006f).Wav(0.2f));
}

} // namespace pelmora::bake
