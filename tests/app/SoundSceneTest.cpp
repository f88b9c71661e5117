/*
 * Checks that music and click sounds behave across scenes: the startup scene plays a clip of its
 * own, a reset reloads the scene without disturbing the track, and a press sounds exactly one
 * click. The tests reach the interface by node paths below Canvas. The fixture takes its Ref to
 * the AudioManager before a test body runs, so that the manager found after a reload can be
 * compared with the earlier one.
 */
#include "app/MainSceneTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "shell/audio/AudioManager.h"
#include "shell/panel/UIDefaultsBinder.h"

namespace pelmora {
namespace {

using StartupSceneTest = WorldTest;

TEST_F(StartupSceneTest, TheTitleCardHasItsOwnMusic) {
    StartGame(world());
    RunFrames(2);
    ASSERT_EQ(world().SceneName(), "StartupScene");
    const AudioSource& music = *AudioManager::Instance->bgmSource;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.clip, AudioClip::Load("title_music"));
}

class SoundSceneTest : public MainSceneTest {
protected:
    static Node& At(std::string_view path) { return Ref(World::FindNode("Canvas"))->At(path); }
    static void Click(std::string_view path) { At(path).Get<Button>()->onClick(); }

    Slider& OpenMusicSlider() {
        Click("TopBar/SettingsBtn");
        RunFrames();
        return *At("SettingsPanel/Music/Slider").Get<Slider>();
    }

    const Ref<AudioManager> audio = AudioManager::Instance;
};

TEST_F(SoundSceneTest, AResetKeepsTheMusicAndItsVolume) {
    const Ref<AudioSource> music = audio->bgmSource;
    OpenMusicSlider().SetValue(0.25f);
    music->loop = false; // Starting the track afresh would set it again.

    const int loads = world().SceneLoadCount();
    Click("ResetPanel/YesBtn");
    RunFrames(3);
    ASSERT_EQ(world().SceneLoadCount(), loads + 1);
    // The list must hold the manager from before the reload and no second one, or two managers
    // could each play music.
    ASSERT_EQ(World::FindAll<AudioManager>(), std::vector{audio.Get()});
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->clip, AudioClip::Load("sim_music"));
    EXPECT_FALSE(music->loop);
    EXPECT_EQ(music->Volume(), 0.25f);
    EXPECT_EQ(OpenMusicSlider().Value(), 0.25f);
}

TEST_F(SoundSceneTest, ButtonsClickOnceHoweverAndWheneverTheyWereBound) {
    int clicks = 0;
    audio->sfxSource->OnOneShot.Add(this, [&clicks](const AudioClip&, float) { ++clicks; });
    Built<UIDefaultsBinder>().Edit(UIDefaultsBinder::ExtremeType::CO2, 50, true);
    for (const char* path :
         {"ExtremePanel/NoBtn", "TopBar/TopBarMenu/MenuButton", "Menu/Tabs/Climate",
          "Menu/MenuScroll/Viewport/OutlineContent/1.Mass", "Menu/MenuScroll/Viewport/OutlineContent/1.MassBtn/x2"}) {
        Click(path);
        // std::exchange hands back the count and zeroes it, so each path is judged by its own
        // press.
        EXPECT_EQ(std::exchange(clicks, 0), 1) << path;
    }
}

} // namespace
} // namespace pelmora
