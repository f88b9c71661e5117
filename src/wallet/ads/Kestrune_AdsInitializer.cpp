/*
 * Starts the ad service, keeps one slot loaded for each enabled kind, and decides when an ad may
 * show. `OnInitialized` opens the gate that the loads check and sends the first requests; after
 * that, the listeners set up in `Awake` reload a full-screen slot whenever its ad closes or fails
 * to show. How an ad ended is kept in flags, and `EndWith` sets one and tells the ads manager.
 * `Update` watches for scene loads, which may bring up an app open ad, and runs the interstitial
 * timer.
 */
#include "wallet/ads/Kestrune_AdsInitializer.h"

#include "engine/scene/Log.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "wallet/ads/Kestrune_AdsManager.h"

namespace pelmora {
namespace {

constexpr std::string_view removalAppliedKey = "AdsRemovedSuccessfully";
constexpr std::string_view runCountedKey = "Ads_IsAppOpened";
constexpr std::string_view openCountKey = "Ads_AppOpenCount";

AdRequest RequestFor(const std::string& unitId) {
    return {.unitId = unitId, .keyword = Settings::Text("ads.keyword")};
}

} // namespace

// Read afresh at each call, so a change counts from the next load or show. The rewarded kinds do
// not ask it, and go on after removal.
bool Kestrune_AdsInitializer::AdsRemoved() {
    return Preferences::GetInt("AdsRemoved") != 0;
}

std::vector<NamedOperations::Operation> Kestrune_AdsInitializer::Operations() {
    return {{"InitializeAndLoadAds", [this] { InitializeAndLoadAds(); }}};
}

void Kestrune_AdsInitializer::Awake() {
    if (!ClaimInstance(instance, *this)) return SetEnabled(false);
    node().KeepAcrossScenes();
    // Opens the count for this run: `CountAppOpen` counts only while this is 0, and sets it to 1.
    Preferences::SetInt(runCountedKey, 0);
    // Taken here so that the scenes loaded so far do not look like a new load in the first
    // `Update`.
    scenesSeen = World::Get().SceneLoadCount();
    ListenToSlots();
}

void Kestrune_AdsInitializer::Start() {
    // With consent in use, nothing starts here; `InitializeAndLoadAds` is offered by name in
    // `Operations` for whatever follows the consent.
    if (!UseGDPRConsent) InitializeAndLoadAds();
}

void Kestrune_AdsInitializer::Update() {
    const int scenes = World::Get().SceneLoadCount();
    // Stores the new count and compares the old one, so several loads between two frames count as
    // one. A load before initialization is used up here as well, and `OnInitialized` does its own
    // count.
    const bool sceneLoaded = std::exchange(scenesSeen, scenes) != scenes;
    if (sceneLoaded && IsInitializationCompleted && EnableAppOpenAds && !AdsRemoved()) CountAppOpen();
    StepInterstitialTimer();
}

// The listeners sit on the slots, not on single ads, so hooking them once serves each ad that a
// slot will hold.
void Kestrune_AdsInitializer::ListenToSlots() {
    // An interstitial has no reward to earn, so closing it ends as skipped.
    interstitialAd.OnClosed.Add(this, [this] { EndWith(IsAdSkipped); });
    rewardedAd.OnRewardEarned.Add(this, [this](std::string_view, int) {
        LOG_INFO("Give reward to player !!");
        IsRewardedAdCompleted = true;
        EndWith(IsAdCompleted);
    });
    rewardedInterstitialAd.OnRewardEarned.Add(this, [this](std::string_view type, int amount) {
        LOG_INFO("Rewarded interstitial rewarded. Type:{0}, amount:{1}", type, amount);
        EndWith(IsAdCompleted);
    });
    for (AdSlot* slot : {&rewardedAd, &rewardedInterstitialAd}) {
        slot->OnClosed.Add(this, [this] {
            // The reward comes before the close, so a close with `IsAdCompleted` still set is not
            // reported as a skip too.
            if (!IsAdCompleted) EndWith(IsAdSkipped);
        });
        slot->OnFailedToShow.Add(this, [this] { EndWith(IsAdUnknown); });
    }

    // An ad that has closed or failed to show is spent, so both events ask for the next one. The
    // `Enable` flags are read at that moment, and switching one off stops its reloads.
    const auto whenOver = [this](AdSlot& slot, const std::function<void()>& reload) {
        slot.OnClosed.Add(this, reload);
        slot.OnFailedToShow.Add(this, reload);
    };
    whenOver(interstitialAd, [this] {
        if (EnableInterstitialAds) LoadInterstitial();
    });
    whenOver(rewardedAd, [this] {
        if (EnableRewardedAds) LoadRewarded();
    });
    whenOver(rewardedInterstitialAd, [this] {
        if (EnableRewardedInterstitialAds) LoadRewardedInterstitialAd();
    });
    whenOver(appOpenAd, [this] { LoadAppOpenAd(); });
}

void Kestrune_AdsInitializer::EndWith(bool& endState) {
    // Set before the manager is told, so that the flag already stands when `CheckForAdCompletion`
    // runs.
    endState = true;
    if (!AdsManagerScript) AdsManagerScript = World::Find<Kestrune_AdsManager>();
    if (AdsManagerScript) AdsManagerScript->CheckForAdCompletion();
}

void Kestrune_AdsInitializer::InitializeAndLoadAds() {
    AdProvider::Get().Initialize(WhileAlive(this, [this] { OnInitialized(); }));
}

void Kestrune_AdsInitializer::OnInitialized() {
    // Must come first, since the loads below return without it.
    IsInitializationCompleted = true;
    if (ShowBannerAdsInStart && EnableBannerAds) LoadBanner();
    LoadEnabledFullScreenAds();
    // Guards only the app open ad: the banner and interstitial loads ask `AdsRemoved` themselves.
    if (!EnableAppOpenAds || AdsRemoved()) return;
    LoadAppOpenAd();
    // Only starts the delay before showing, which gives the request above time to bring its ad.
    CountAppOpen();
}

void Kestrune_AdsInitializer::LoadEnabledFullScreenAds() {
    if (EnableInterstitialAds) LoadInterstitial();
    if (EnableRewardedAds) LoadRewarded();
    if (EnableRewardedInterstitialAds) LoadRewardedInterstitialAd();
}

void Kestrune_AdsInitializer::OpenInspector() {
    AdProvider::Get().OpenInspector();
}

AdSize Kestrune_AdsInitializer::BannerSize() const {
    using enum AdSize::Adaptive;
    // In the order of the option's values: 0 gives `Landscape`, 1 `Portrait` and 2
    // `CurrentOrientation`.
    constexpr std::array orientations{Landscape, Portrait, CurrentOrientation};
    if (!UseAdaptiveBannerSize) return BannerAdSize;
    return {.width = UseCustomAdaptiveBannerWidth ? CustomAdaptiveBannerWidth : AdSize::fullWidth,
            .adaptive = orientations.at(static_cast<std::size_t>(AdaptiveBannerAdSizeOptions))};
}

void Kestrune_AdsInitializer::LoadBanner() {
    if (AdsRemoved() || !IsInitializationCompleted) return;
    // A banner that is already loaded is shown again, for instance after `HideBanner`, instead of
    // requesting a new one.
    if (bannerView.Current() && IsBannerStartShowing) return ShowBanner();
    AdRequest request = RequestFor(AndroidBannerId);
    request.position = ChooseBannerPosition;
    request.size = BannerSize();
    LOG_INFO("Loading banner Ad !!");
    bannerView.Load(request);
    IsBannerStartShowing = true;
}

void Kestrune_AdsInitializer::ShowBanner() {
    if (!bannerView.Current()) return;
    LOG_INFO("Showing banner view.");
    bannerView.Current()->Show();
}

void Kestrune_AdsInitializer::HideBanner() {
    if (!bannerView.Current()) return;
    LOG_INFO("Hiding banner view.");
    bannerView.Current()->Hide();
}

void Kestrune_AdsInitializer::DestroyBannerAd() {
    if (bannerView.Current()) LOG_INFO("Destroying banner Ad");
    // Called even without a banner, because it also drops the answer to a request that is still
    // out.
    bannerView.Destroy();
}

void Kestrune_AdsInitializer::LoadInterstitial() {
    if (!AdsRemoved() && IsInitializationCompleted) interstitialAd.Load(RequestFor(AndroidInterstitalId));
}

void Kestrune_AdsInitializer::ShowInterstitialAd(bool ShowInterstitialImmediately) {
    // Showing immediately passes over the timer only. Removed ads and an ad that is not ready
    // still stop it.
    if (AdsRemoved() || (!ShowInterstitialImmediately && IsInterstitialBlockedByTimer())) return;
    if (!CanShowInterstitialNow()) return LOG_INFO("Intersititial ad not ready!!");
    interstitialAd.Show();
}

void Kestrune_AdsInitializer::ResetInterstitialAdTimer() {
    Timer = 0;
    IsInterstitialAdTimerCompleted = false;
}

void Kestrune_AdsInitializer::StepInterstitialTimer() {
    if (!EnableInterstitialAds || Preferences::GetInt(removalAppliedKey) != 0) return;
    // With an interval of 60, the frame after `Timer` reaches 60 sets the flag and starts again
    // from 0. The flag then stays set until `ResetInterstitialAdTimer`.
    if (Timer >= static_cast<float>(InterstitialAdIntervalSeconds)) {
        Timer = 0;
        IsInterstitialAdTimerCompleted = true;
    } else if (EnableTimedInterstitalAds) {
        Timer += Time::delta;
        if (!AdsRemoved()) return;
        DestroyBannerAd();
        // Stored so that taking the banner down happens once: from then on the check at the top
        // returns early.
        Preferences::SetInt(removalAppliedKey, 1);
    }
}

void Kestrune_AdsInitializer::LoadRewarded() {
    if (IsInitializationCompleted) rewardedAd.Load(RequestFor(AndroidRewardedId));
}

void Kestrune_AdsInitializer::EnsureRewardedLoaded() {
    // Loads only when nothing can be shown, as `Load` would let go of an ad that is ready.
    if (EnableRewardedAds && !CanShowRewardedNow()) LoadRewarded();
}

void Kestrune_AdsInitializer::ShowRewardedAd() {
    if (!CanShowRewardedNow()) return LOG_INFO("Rewarded ad not ready");
    // Has to come before the show: an `IsAdCompleted` left from the last ad would keep an early
    // close from counting as a skip.
    ClearEndState();
    IsRewardedAdCompleted = false;
    rewardedAd.Show();
}

void Kestrune_AdsInitializer::LoadRewardedInterstitialAd() {
    if (!IsInitializationCompleted) return;
    LOG_INFO("Loading the rewarded interstitial ad.");
    rewardedInterstitialAd.Load(RequestFor(AndroidRewardedInterstitialID));
}

void Kestrune_AdsInitializer::EnsureRewardedInterstitialLoaded() {
    if (EnableRewardedInterstitialAds && !CanShowRewardedInterstitialNow()) LoadRewardedInterstitialAd();
}

void Kestrune_AdsInitializer::ShowRewardedInterstitialAd() {
    if (!CanShowRewardedInterstitialNow()) return;
    ClearEndState();
    rewardedInterstitialAd.Show();
}

void Kestrune_AdsInitializer::LoadAppOpenAd() {
    // Runs after each app open ad too, so once ads are removed the next call drops the slot's ad
    // instead of loading another.
    if (AdsRemoved()) return DestroyAppOpenAd();
    if (!IsInitializationCompleted) return;
    LOG_INFO("Loading the app open ad.");
    appOpenAd.Load({.unitId = AndroidAppOpenId});
}

void Kestrune_AdsInitializer::CountAppOpen() {
    if (Preferences::GetInt(runCountedKey) == 0) {
        // With a threshold of 3, the first two runs store 1 and 2 and stop below; the third
        // reaches 3, shows the ad and goes back to 0. The `min` holds a larger stored count, left
        // from a higher threshold, to 3 + 1.
        openCount = std::min(Preferences::GetInt(openCountKey), AppOpensToCheckBeforeShowingAppOpenAd) + 1;
        Preferences::SetInt(openCountKey, openCount);
        Preferences::Save();
        Preferences::SetInt(runCountedKey, 1);
    }
    // Later scene loads in the same run come here with the count unchanged, so moving between
    // scenes does not add to it.
    if (openCount < AppOpensToCheckBeforeShowingAppOpenAd) return;
    After(DelayShowAppOpenAd, [this] { ShowAppOpenAd(); });
    Preferences::SetInt(openCountKey, 0);
    openCount = 0;
}

void Kestrune_AdsInitializer::ShowAppOpenAd() {
    // Asked again because ads may have been removed during the delay.
    if (AdsRemoved()) return;
    if (!appOpenAd.CanShow()) return Log::Error("App open ad is not ready yet.");
    LOG_INFO("Showing app open ad.");
    appOpenAd.Show();
}

} // namespace pelmora
