#pragma once

#include "engine/storage/Settings.h"
#include "wallet/NamedOperations.h"
#include "wallet/ads/AdSlot.h"

namespace pelmora {

class Kestrune_AdsManager;

/// The one ad service: starts the provider, keeps an ad of each kind loaded, and records how the last one ended.
/// Removing ads switches off all but the two rewarded kinds, which the player asks for.
class Kestrune_AdsInitializer : public Component, public NamedOperations {
public:
    enum class AdaptiveBannerAdSizeOptionsEnum { Landscape, Portrait, LandscapeAndPortrait };

    static inline Ref<Kestrune_AdsInitializer> instance;

    bool UseGDPRConsent = true; ///< Leaves it to the consent controller to start the provider.
    bool EnableBannerAds = true;
    bool EnableInterstitialAds = true;
    bool EnableRewardedAds = true;
    bool EnableRewardedInterstitialAds = true;
    bool EnableAppOpenAds = true;
    std::string AndroidBannerId = Settings::Text("ads.android.banner");
    std::string AndroidInterstitalId = Settings::Text("ads.android.interstitial");
    std::string AndroidRewardedId = Settings::Text("ads.android.rewarded");
    std::string AndroidAppOpenId = Settings::Text("ads.android.appOpen");
    std::string AndroidRewardedInterstitialID = Settings::Text("ads.android.rewardedInterstitial");

    bool ShowBannerAdsInStart = true;
    BannerPosition ChooseBannerPosition = BannerPosition::Bottom;
    bool UseAdaptiveBannerSize = true;
    bool UseCustomAdaptiveBannerWidth = false;
    int CustomAdaptiveBannerWidth = 0;
    AdaptiveBannerAdSizeOptionsEnum AdaptiveBannerAdSizeOptions = AdaptiveBannerAdSizeOptionsEnum::LandscapeAndPortrait;
    AdSize BannerAdSize; ///< While it is not adaptive.

    bool EnableTimedInterstitalAds = true;
    int InterstitialAdIntervalSeconds = 10;
    bool ResetInterstitalAdTimerOnRewardedAd = true;
    int AppOpensToCheckBeforeShowingAppOpenAd = 3;
    float DelayShowAppOpenAd = 2; ///< In scaled seconds.

    bool IsInterstitialAdTimerCompleted = false;
    float Timer = 0;
    // How the last full-screen ad ended: closed without a reward, with its reward earned, or unable to show.
    bool IsAdSkipped = false;
    bool IsAdCompleted = false;
    bool IsAdUnknown = false;
    bool IsRewardedAdCompleted = false;
    bool IsBannerStartShowing = false;
    bool IsInitializationCompleted = false; ///< Nothing is requested before this, and so nothing before consent.
    Ref<Kestrune_AdsManager> AdsManagerScript; ///< Found when it is needed.

    static bool AdsRemoved();

    void InitializeAndLoadAds();
    void OpenInspector();
    std::vector<Operation> Operations() override;

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBannerAd();

    void LoadInterstitial();
    bool CanShowInterstitialNow() const { return interstitialAd.CanShow(); }
    bool IsInterstitialBlockedByTimer() const { return EnableTimedInterstitalAds && !IsInterstitialAdTimerCompleted; }
    void ShowInterstitialAd(bool ShowInterstitialImmediately);
    void ResetInterstitialAdTimer();

    void LoadRewarded();
    void EnsureRewardedLoaded();
    bool CanShowRewardedNow() const { return rewardedAd.CanShow(); }
    void ShowRewardedAd();

    void LoadRewardedInterstitialAd();
    void EnsureRewardedInterstitialLoaded();
    bool CanShowRewardedInterstitialNow() const { return rewardedInterstitialAd.CanShow(); }
    void ShowRewardedInterstitialAd();

    void LoadAppOpenAd();
    void DestroyAppOpenAd() { appOpenAd.Destroy(); }

    /// Those of the interstitial and the two rewarded kinds that are switched on.
    void LoadEnabledFullScreenAds();
    void ClearEndState() { IsAdSkipped = IsAdCompleted = IsAdUnknown = false; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void ListenToSlots();
    void OnInitialized();
    void CountAppOpen();
    void ShowAppOpenAd();
    void StepInterstitialTimer();
    AdSize BannerSize() const;
    void EndWith(bool& endState);

    AdSlot bannerView{AdKind::Banner};
    AdSlot interstitialAd{AdKind::Interstitial};
    AdSlot rewardedAd{AdKind::Rewarded};
    AdSlot rewardedInterstitialAd{AdKind::RewardedInterstitial};
    AdSlot appOpenAd{AdKind::AppOpen};
    int openCount = 0;
    int scenesSeen = 0;
};

} // namespace pelmora
