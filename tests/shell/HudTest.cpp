/*
 * Checks the interface around the simulation: number texts, toasts, the share text, the consent
 * step before the main scene, click sounds and music. Each test builds the few components it needs
 * in an empty world and sets their fields by hand. Since much of this behaviour is a matter of
 * timing, the tests advance simulated time and look at labels, volumes, logs or counters in
 * between.
 */
#include "engine/services/LocalConsent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/UIClickSfxBinder.h"
#include "shell/hud/ButtonManager.h"
#include "shell/hud/ToastMessage.h"
#include "shell/hud/UIManager.h"
#include "shell/startup/ConsentThenLoadMain.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

using HudTest = WorldTest;
using testing::StartsWith;

TEST_F(HudTest, AbbreviatesNumbers) {
    // The unit is chosen before rounding, so 999,999 becomes 999.999 thousand and then 1000K, not
    // 1M. Trailing zeros are dropped, and a negative number is shortened by its magnitude.
    const std::pair<std::int64_t, const char*> cases[]{{999, "999"},        {1234, "1.23K"},       {999'999, "1000K"},
                                                       {1'500'000, "1.5M"}, {2'000'000'000, "2B"}, {-1500, "-1.5K"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Abbreviate(number), text);

    auto& hud = Make<UIManager>();
    hud.populationText = hud.node().Add<Label>();
    // A population below zero is shown as 0.
    hud.SetPopulation(-3);
    EXPECT_EQ(hud.populationText->Text(), "0");
    hud.abbreviateNumbers = false;
    hud.SetPopulation(12345);
    EXPECT_EQ(hud.populationText->Text(), "12,345");
}

TEST_F(HudTest, AToastToldWhileAnotherIsUpWaitsItsTurnAndAFailedOneShowsNothing) {
    auto& toast = Make<ToastMessage>();
    toast.messageText = toast.node().Add<Label>();
    // The toast starts hidden, so Show has to work on an inactive node and wake it.
    toast.node().SetActive(false);
    toast.Show("A");
    toast.Show("B");
    toast.Show("C");
    toast.Show("B"); // Already waiting: told once.
    RunSeconds(1.5f);
    toast.Show("A"); // The one that is up: its time starts afresh.
    // A failed lookup must not join the queue; if it did, something would still be up at 7.6 s.
    toast.ShowLocalized("New Table", "ABSENT");
    EXPECT_TRUE(Logged("Failed to load localized string: New Table/ABSENT"));

    // From the first message on: A until 3.5 s, then B and C for 2 s each.
    const std::pair<float, const char*> seen[]{{1.9f, "A"}, {3.4f, "A"}, {3.6f, "B"}, {5.4f, "B"},
                                               {5.6f, "C"}, {7.4f, "C"}, {7.6f, ""}};
    float now = 1.5f;
    for (const auto& [at, text] : seen) {
        // exchange returns the previous moment, so each step runs just the difference, such as 1.9
        // - 1.5 = 0.4 s. From 3.4 s on, the moments lie 0.1 s on either side of a change.
        RunSeconds(at - std::exchange(now, at));
        EXPECT_EQ(toast.node().IsActive() ? toast.messageText->Text() : "", text) << at << " s";
    }
}

TEST_F(HudTest, AToastStandsClearOfAQuestionBeneathIt) {
    Node& canvas = AddRect(World::Create("Canvas"), "Screen", Placement::At({0, 0}, {}, {1440, 1080}));
    const Vector2 home{0, 96};
    // The question begins at a height of 32 and is 280 high, so the toast's home at 96 would lie
    // on top of it.
    Node& question = AddRect(canvas, "Question", Placement::At({0.5f, 0}, {-240, 32}, {640, 280}));
    Node& aside = AddRect(canvas, "Aside", Placement::At({0, 1}, {16, -16}, {400, 200}));
    auto& toast = AddRect(canvas, "Toast", Placement::At({0.5f, 0}, home, {880, 88})).Add<ToastMessage>();
    toast.messageText = toast.node().Add<Label>();
    // The first name matches no node and the second one that is not in the way, so the search must
    // go on to the third.
    toast.keepClearOf = {"Absent", "Aside", "Question"};
    toast.Show("Not saved");
    RunFrames();
    const Rect own = RectOf(toast.node()).RectIn(canvas), box = RectOf(question).RectIn(canvas);
    EXPECT_NEAR(own.min.y, box.max.y + toast.clearance, 1e-3);
    // The question is 240 left of the middle, and the toast moves sideways to stand centred over
    // it.
    EXPECT_NEAR(own.Center().x, box.Center().x, 1e-3);

    question.SetActive(false);
    aside.SetActive(false);
    RunFrames();
    EXPECT_EQ(RectOf(toast.node()).Position(), home) << "with the question answered, it goes back";
}

TEST_F(HudTest, SharesInTheDevicesLanguage) {
    // A tag with a region can find its language, as nb-NO does, but zh-CN must not be given the
    // zh-TW text and opens like uk, which has none of its own here.
    const std::pair<const char*, const char*> cases[]{
        {"zh-CN", "Simulate"}, {"uk", "Simulate"}, {"zh-TW", "在你手中"}, {"nb-NO", "Eksperimenter med jorden"}};
    for (const auto& [tag, opening] : cases) EXPECT_THAT(ButtonManager::PrepareShare(tag).text, StartsWith(opening));
    EXPECT_THAT(ButtonManager::PrepareShare("en").text,
                testing::ContainsRegex("with me!\n\nAndroid: http.*\niPhone / iPad: http"));
}

TEST_F(HudTest, TheMainSceneIsBuiltOnceWhateverConsentSays) {
    struct Case {
        std::function<void(LocalConsent&)> script;
        const char* logged;
        bool atOnce;
    };
    // Agreement loads the scene within the first four frames. A refusal or an error holds it back
    // for longer, but the player still gets in before the second is over.
    const Case cases[]{{[](LocalConsent&) {}, "사용자가 동의함", true},
                       {[](LocalConsent& consent) { consent.playerAgrees = false; }, "사용자가 거절함", false},
                       {[](LocalConsent& consent) { consent.updateError = "Timeout"; }, "Update error: Timeout", false},
                       {[](LocalConsent& consent) { consent.formError = "No form"; }, "Form error: No form", false}};
    int built = 0;
    world().AddScene("Start", [] {});
    world().AddScene("MainScene", [&built] { ++built; });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.logged);
        // The count starts afresh for each case, as the world and its scenes are shared by the
        // whole loop.
        built = 0;
        Make<LocalConsent>(each.script);
        Make<ConsentThenLoadMain>().enableConsentDebug = true; // Makes the form required.
        RunFrames(4);
        EXPECT_EQ(built, each.atOnce ? 1 : 0);
        RunSeconds(1);
        // Still exactly one: the scene must neither stay away nor be loaded a second time by a
        // late answer.
        EXPECT_EQ(built, 1);
        EXPECT_TRUE(Logged(each.logged));
    }
}

TEST_F(HudTest, AButtonClicksOnceAtTheEffectVolume) {
    auto& audio = Make<AudioManager>();
    audio.uiClickClip = AudioClip::Load("ui_click");
    std::vector<float> heard;
    audio.sfxSource->OnOneShot.Add(
        this, [&](const AudioClip&, float scale) { heard.push_back(scale * audio.sfxSource->Volume()); });
    Node& canvas = Make<UIClickSfxBinder>().node();
    // A second binder on the same canvas: the button must still sound once per click, and although
    // it is hidden when it is bound.
    canvas.Add<UIClickSfxBinder>();
    auto& button = canvas.CreateChild("Hidden").Add<Button>();
    button.node().SetActive(false);
    RunFrames();
    for (const float volume : {1.5f, 0.5f, -0.2f}) {
        audio.SetSfxVolume(volume);
        button.onClick();
    }
    // 1.5 is cut to 1 and played at 0.8, 0.5 gives 0.4, and the negative volume plays nothing at
    // all.
    EXPECT_THAT(heard, testing::ElementsAre(0.8f, 0.4f));
}

TEST_F(HudTest, TheMusicGoesOnThroughASceneLoad) {
    const auto second = std::make_shared<AudioClip>(AudioClip{std::vector<std::int16_t>(2 * 44100)});
    // The scene brings its own AudioManager, so the second load creates a rival to the one that is
    // already playing.
    world().AddScene("Scene", [&second] { World::Create("Audio").Add<AudioManager>().simBgm = second; });
    World::LoadScene(0);
    RunFrames();
    const Ref<AudioManager> audio = AudioManager::Instance;
    audio->PlaySimBgm();
    audio->SetBgmVolume(0.3f);
    World::LoadScene(0);
    RunSeconds(2);
    // The first manager must be the survivor, with its playback and its volume of 0.3 intact.
    ASSERT_EQ(World::FindAll<AudioManager>(), std::vector{audio.Get()});
    EXPECT_TRUE(audio->bgmSource->IsPlaying());
    EXPECT_EQ(audio->bgmSource->Volume(), 0.3f);
    audio->titleBgm = AudioClip::Load("title_music");
    audio->PlayTitleBgm();
    EXPECT_EQ(audio->bgmSource->clip, audio->titleBgm);
    audio->StopBgm();
    EXPECT_FALSE(audio->bgmSource->IsPlaying());
}

} // namespace
} // namespace pelmora
