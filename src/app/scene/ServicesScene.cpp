/*
 * Creates the wallet, the audio manager with its starting music, the ad service with its consent
 * controller, and the overlay that shows ads loading or failing. Several of these outlive the
 * scene, so the code here has to work both in a fresh game and after a reload: the music goes
 * through whichever manager survived, and an ad service that already exists is used again.
 */
#include "app/scene/ServicesScene.h"

#include "app/ui/Popups.h"
#include "shell/audio/AudioManager.h"
#include "wallet/ads/AdsUIManager.h"
#include "wallet/ads/Kestrune_AdsInitializer.h"
#include "wallet/ads/Kestrune_AdsManager.h"
#include "wallet/ads/Kestrune_Consent_Controller.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

/// Asks the manager that survived, since in every scene but the first this scene's own copy is gone.
class MusicAtStart : public Component {
public:
    // Set by BuildAudio right after the component is added, before Start makes use of it.
    void (AudioManager::*play)() = nullptr;

private:
    void Start() override { PlaySound(play); }
};

Kestrune_AdsInitializer& LiveAdService() {
    // A new one would remove itself after a reset, and leave the consent controller with nothing to start.
    if (Kestrune_AdsInitializer::instance) return *Kestrune_AdsInitializer::instance;
    auto& ads = World::Create("AdService").Add<Kestrune_AdsInitializer>();
    // The switches are read only when a service is made. One that is used again keeps those it
    // started with.
    ads.EnableBannerAds = Settings::Flag("ads.enabled.banner");
    ads.EnableInterstitialAds = Settings::Flag("ads.enabled.interstitial");
    ads.EnableRewardedAds = Settings::Flag("ads.enabled.rewarded");
    ads.EnableRewardedInterstitialAds = Settings::Flag("ads.enabled.rewardedInterstitial");
    ads.EnableAppOpenAds = Settings::Flag("ads.enabled.appOpen");
    return ads;
}

void BuildAds() {
    Node& node = World::Create("Ads");
    auto& consent = node.Add<Kestrune_Consent_Controller>();
    consent.targetScript = LiveAdService();
    // The method is given as text, which the compiler does not check, so a new name for it in the
    // initializer must be repeated here.
    consent.selectedMethodName = "InitializeAndLoadAds";
    // A player who taps at once must also sit out the 2.5 s before consent is gathered.
    node.Add<Kestrune_AdsManager>().rewardedWaitTimeoutSeconds = 3;
}

void BuildAdOverlay() {
    using namespace widgets;
    Node& canvas = AddCanvas("AdOverlay");
    Lift(canvas, order::adOverlay);
    auto& overlay = canvas.Add<AdsUIManager>();

    Image& scrim = AddBox(canvas, "AdLoading", Placement::Fill(), theme::scrim, 0);
    // The scrim fills the canvas and takes the presses, so that nothing beneath can be tapped
    // while an ad loads.
    scrim.takesPresses = true;
    Node& panel = AddPanel(scrim.node(), "Panel", Placement::At(anchor::center, {}, {480, 208}), theme::key);
    AddIcon(panel, "Icon", Placement::At(anchor::top, {0, -36}, {64, 64}), "hourglass_top");
    overlay.loadingRoot = scrim.node();
    overlay.loadingText =
        AddCaption(panel, "Text", BottomStrip(56, 32, 24, 24), theme::Line(30, Align::Center), "AD_LOADING");

    overlay.toastText = AddToast(canvas, "AdToast", "error_outline");
    overlay.toastText->node().Add<LocalizedText>().key = "AD_LOAD_FAILED";
    // AddToast returns the label, so the root to show and hide is its parent, which holds the icon
    // too.
    overlay.toastRoot = overlay.toastText->node().Parent();
}

} // namespace

// Called by the startup scene with the title music and by BuildServices with the simulation's.
void BuildAudio(void (AudioManager::*music)()) {
    auto& audio = World::Create("Audio").Add<AudioManager>();
    audio.titleBgm = AudioClip::Load("title_music");
    audio.simBgm = AudioClip::Load("sim_music");
    audio.meteorImpactClip = AudioClip::Load("meteor_impact");
    audio.deepImpactClip = AudioClip::Load("deep_impact");
    audio.earthquakeClip = AudioClip::Load("earthquake");
    audio.nukeWarClip = AudioClip::Load("nuke_war");
    audio.uiClickClip = AudioClip::Load("ui_click");
    audio.sliderMoveClip = AudioClip::Load("slider_move");
    audio.tsunamiClip = AudioClip::Load("tsunami");
    // On a node of its own, so that it still runs when this scene's copy of the manager has
    // removed itself.
    World::Create("Music").Add<MusicAtStart>().play = music;
}

void BuildServices(MainScene& /*scene*/) {
    World::Create("Wallet").Add<DataController>();
    BuildAudio(&AudioManager::PlaySimBgm);
    BuildAds();
    BuildAdOverlay();
}

} // namespace pelmora
