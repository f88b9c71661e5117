/*
 * Connects button clicks to ads and pays rewards, leaving the ads themselves to the one ad
 * service. Interstitial clicks pass a call counter, then the service's timer and readiness checks.
 * A rewarded click copies its entry into functionInfo and starts a routine that waits for an ad
 * and shows it. Payment happens outside that routine: once the service has set its end flags,
 * CheckForAdCompletion reloads the ads and runs the operation kept in functionInfo.
 */
#include "wallet/ads/Kestrune_AdsManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "wallet/ads/AdsUIManager.h"
#include "wallet/ads/Kestrune_AdsInitializer.h"

namespace pelmora {
namespace {

using AdService = Kestrune_AdsInitializer;

/// Shows the loading overlay and locks a button for as long as it lives, however the routine that holds it ends.
class Waiting {
public:
    explicit Waiting(Button* button) : locked(button) {
        // A button that was already off is remembered as off, so the destructor does not switch it
        // on. A null button locks nothing.
        if (locked) wasInteractable = std::exchange(locked->interactable, false);
        if (AdsUIManager::Instance) AdsUIManager::Instance->ShowLoading_On();
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting() {
        if (AdsUIManager* overlay = AdsUIManager::Instance) overlay->ShowLoading_Off();
        if (Button* button = locked) button->interactable = wasInteractable;
    }

private:
    Ref<Button> locked;
    bool wasInteractable = false;
};

} // namespace

std::vector<std::string> Kestrune_AdsManager::GetFunctionNames(Component* script) {
    std::vector<std::string> names;
    for (const auto& operation : NamedOperations::Of(script)) names.push_back(operation.name);
    return names;
}

Kestrune_AdsManager::FunctionInfo& Kestrune_AdsManager::AddReward(Button& button, Component& script,
                                                                  std::string_view operation) {
    const std::vector<std::string> names = GetFunctionNames(&script);
    // An unknown name yields names.size(), one past the last index, which the range check in
    // OnButtonClick turns away.
    const auto index = static_cast<int>(std::ranges::find(names, operation) - names.begin());
    return functions.emplace_back(FunctionInfo{false, button, script, names, index});
}

std::vector<Button*> Kestrune_AdsManager::GetRewardedButtons() const {
    std::vector<Button*> buttons;
    for (const FunctionInfo& entry : functions)
        if (entry.RewardedButton) buttons.push_back(entry.RewardedButton);
    return buttons;
}

void Kestrune_AdsManager::Start() {
    for (Button* button : GetRewardedButtons()) {
        // A button with several entries turns up here several times, and the removal leaves it
        // with one handler. The interstitial handlers have the same owner, so they are added after
        // this loop.
        button->onClick.Remove(this);
        button->onClick.Add(this, [this, button] { ShowRewarded(button); });
    }
    // The rewarded buttons are tied above this return because they keep working once ads are
    // removed.
    if (AdService::AdsRemoved()) return;
    if (AdService* ads = AdService::instance) {
        if (ShowBannerAdButton && !ads->ShowBannerAdsInStart)
            ShowBannerAdButton->onClick.Add(ads, &AdService::LoadBanner);
        if (DebugAdInspector && AdInspectorButton) AdInspectorButton->onClick.Add(ads, &AdService::OpenInspector);
    }
    for (Button* button : ActionButtonsToInvokeInterstitalAds)
        if (button) button->onClick.Add(this, &Kestrune_AdsManager::ShowInterstitial);
}

void Kestrune_AdsManager::ShowInterstitial() {
    if (AdService::AdsRemoved()) return;
    ++s_interstitialCallCount;
    // With the default of 3, requests 1 and 2 stop here and 3 goes on. If no ad can be shown then,
    // the count stays at 3 and the next attempt is request 6. The first test also keeps a zero out
    // of the remainder.
    if (showInterstitialEveryNCalls > 1 && s_interstitialCallCount % showInterstitialEveryNCalls != 0)
        return LOG_INFO("[Ads] Interstitial skipped by frequency gate. count={0}", s_interstitialCallCount);
    TryShowInterstitial();
}

void Kestrune_AdsManager::TryShowInterstitial() {
    AdService* ads = AdService::instance;
    if (!ads) return;
    if (ads->IsInterstitialBlockedByTimer()) return LOG_INFO("[Ads] Interstitial blocked by timer.");
    if (!ads->CanShowInterstitialNow()) return LOG_INFO("[Ads] Interstitial not ready. Keep call count.");
    ads->ShowInterstitialAd(false);
    // Only a request that reached the service starts the count over.
    s_interstitialCallCount = 0;
}

void Kestrune_AdsManager::ShowRewarded(Button* clickedButton) {
    if (rewardedFlow || !AdService::instance) return;
    const auto entry =
        std::ranges::find_if(functions, [&](const auto& f) { return f.RewardedButton == clickedButton; });
    if (entry == functions.end()) return functionInfo.reset();
    // A copy, so that later changes to functions do not alter what the running flow pays.
    functionInfo = *entry;
    rewardedFlow = StartRoutine(RewardedFlow(clickedButton, entry->ShowRewardedInterstial));
}

Routine Kestrune_AdsManager::RewardedFlow(Ref<Button> button, bool asInterstitial) {
    const Waiting waiting(lockRewardedButtonsWhileWaiting ? button.Get() : nullptr);
    const Ref<AdService> ads = AdService::instance;
    const auto ready = [&] {
        return ads && (asInterstitial ? ads->CanShowRewardedInterstitialNow() : ads->CanShowRewardedNow());
    };

    if (asInterstitial) LOG_INFO("[Ads] Rewarded Interstitial requested");
    asInterstitial ? ads->EnsureRewardedInterstitialLoaded() : ads->EnsureRewardedLoaded();
    // Counts real time, so a paused or slowed game does not stretch the wait. An ad that is
    // already loaded skips it.
    for (float waited = 0; waited < rewardedWaitTimeoutSeconds && !ready(); waited += Time::realDelta)
        co_await Wait::NextFrame();

    if (ready()) {
        LOG_INFO("[Ads] The rewarded ad is ready.");
        asInterstitial ? ads->ShowRewardedInterstitialAd() : ads->ShowRewardedAd();
    } else {
        LOG_INFO("[Ads] The rewarded ad is not ready.");
        if (AdsUIManager::Instance) AdsUIManager::Instance->Toast_RewardLoadFailed();
    }
}

void Kestrune_AdsManager::CheckForAdCompletion() {
    const AdService* ads = AdService::instance;
    if (!ads) return;
    // Read before the reset below, which clears the flag.
    const bool earned = ads->IsAdCompleted;
    if (earned || ads->IsAdSkipped || ads->IsAdUnknown) ResetAndReloadFullAds();
    if (earned) OnButtonClick();
}

void Kestrune_AdsManager::OnButtonClick() {
    if (!functionInfo) return;
    // A negative index becomes a huge unsigned one, so the single comparison refuses it as well.
    const auto index = static_cast<std::size_t>(functionInfo->selectedFunctionIndex);
    if (index >= functionInfo->functionNames.size()) return;
    // Forgotten only when the call succeeds, so a second report of the same ad finds nothing to
    // pay.
    if (NamedOperations::Call(functionInfo->script, functionInfo->functionNames[index])) functionInfo.reset();
}

void Kestrune_AdsManager::ResetAndReloadFullAds() {
    AdService* ads = AdService::instance;
    if (!ads) return;
    if (ads->ResetInterstitalAdTimerOnRewardedAd || ads->EnableTimedInterstitalAds) ads->ResetInterstitialAdTimer();
    // Otherwise the next call of CheckForAdCompletion would take the old ending for a new one.
    ads->ClearEndState();
    ads->LoadEnabledFullScreenAds();
}

} // namespace pelmora
