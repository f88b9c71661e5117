/*
 * Checks what a Mixer makes of the sounds that an AudioSource starts, by mixing a few frames into
 * a buffer and reading the samples. Test clips are constant, so each expected sample is a product
 * of volumes or a sum of voices. The last test makes no mixer and follows playback by frame time
 * alone.
 */
#include "engine/audio/Mixer.h"
#include "engine/storage/Assets.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

using testing::Each;
using testing::ElementsAre;

class AudioTest : public WorldTest {
protected:
    /// At half of full scale on the left, and the opposite on the right.
    static AudioClipPtr Steady(int frames) {
        AudioClip clip;
        // 16384 is half of 32768, so a frame is heard as 0.5 and -0.5.
        for (int i = 0; i < frames; ++i) clip.samples.insert(clip.samples.end(), {16384, -16384});
        return std::make_shared<AudioClip>(clip);
    }
    static std::vector<float> Hear(Mixer& mixer, std::size_t frames) {
        // Filled with 9 so that samples the mixer fails to overwrite stand out.
        std::vector<float> output(frames * 2, 9);
        mixer.Mix(output);
        return output;
    }

    AudioSource& source = Make<AudioSource>();
};

TEST_F(AudioTest, OneShotsAddToALoopThatPlayingAgainDoesNotDouble) {
    Mixer mixer;
    source.clip = Steady(1);
    source.loop = true;
    source.SetVolume(0.5f);
    source.Play();
    source.Play();
    // Gives the loop time to settle at its level of 0.5 * 0.5 = 0.25. The one-shot then adds 0.5 *
    // 0.5 * 0.5 = 0.125 for its single frame.
    Hear(mixer, 1000);
    source.PlayOneShot(Steady(1), 0.5f);
    EXPECT_THAT(Hear(mixer, 2), ElementsAre(0.375f, -0.375f, 0.25f, -0.25f));
}

TEST_F(AudioTest, ALoudSumBendsAndStaysWithinFullScale) {
    Mixer mixer;
    std::vector<float> peaks;
    for (const int voices : {2, 3, 20}) {
        // Two voices sum to 1, three to 1.5 and twenty to 10. The clips last one frame, so none
        // carries over into the next round.
        for (int i = 0; i < voices; ++i) source.PlayOneShot(Steady(1));
        const std::vector<float> heard = Hear(mixer, 2);
        EXPECT_EQ(heard[1], -heard[0]);
        peaks.push_back(heard[0]);
    }
    EXPECT_GT(peaks[0], 0.9f);
    EXPECT_LT(peaks[0], peaks[1]);
    EXPECT_LE(peaks[2], 1);
}

TEST_F(AudioTest, AVolumeChangeAndTheSourcesEndReachWhatPlaysWithoutAClick) {
    Mixer mixer;
    // Long enough that the silence at the end comes from the destroyed source and not from the end
    // of the clip.
    source.PlayOneShot(Steady(10'000));
    source.SetVolume(0.5f);
    const std::vector<float> heard = Hear(mixer, 1000);
    EXPECT_NEAR(heard.front(), 0.5f, 0.01f);
    EXPECT_EQ(heard.back(), -0.25f);

    source.Destroy();
    RunFrames();
    EXPECT_NEAR(Hear(mixer, 1000).front(), 0.25f, 0.01f);
    EXPECT_THAT(Hear(mixer, 10), Each(0));
}

TEST_F(AudioTest, WithoutADeviceABakedClipStillPlaysForItsLength) {
    source.clip = AudioClip::Load("ui_click");
    source.Play();
    RunFrames();
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(AudioClip::Load("no_such_sound"), AssetError);
}

} // namespace
} // namespace pelmora
