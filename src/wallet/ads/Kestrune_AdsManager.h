#pragma once

#include "engine/ui/Button.h"

namespace pelmora {

/// Ties buttons to ads: some ask for an interstitial now and then, and the rewarded ones pay once their ad is watched.
class Kestrune_AdsManager : public Component {
public:
    struct FunctionInfo {
        bool ShowRewardedInterstial = false;
        Ref<Button> RewardedButton;
        Ref<Component> script; ///< Pays the reward, through one of its `NamedOperations`.
        std::vector<std::string> functionNames;
        int selectedFunctionIndex = 0;
    };

    /// Interstitial requests since the last one was shown. It outlasts scene loads.
    static inline int s_interstitialCallCount = 0;

    bool DebugAdInspector = true;
    Ref<Button> AdInspectorButton;
    Ref<Button> ShowBannerAdButton; ///< For a banner that is not loaded at the start.
    float rewardedWaitTimeoutSeconds = 2; ///< Real ones.
    bool lockRewardedButtonsWhileWaiting = true;
    std::vector<Ref<Button>> ActionButtonsToInvokeInterstitalAds;
    std::vector<FunctionInfo> functions;
    int showInterstitialEveryNCalls = 3;

    static std::vector<std::string> GetFunctionNames(Component* script);
    /// Adds an entry to `functions`, whose reward is the operation of that name.
    FunctionInfo& AddReward(Button& button, Component& script, std::string_view operation);
    std::vector<Button*> GetRewardedButtons() const;

    /// Lets every Nth request through to `TryShowInterstitial`.
    void ShowInterstitial();
    void TryShowInterstitial();
    void ShowRewarded(Button* clickedButton);
    /// The ad service calls it when a full-screen ad has earned its reward, and when it has ended.
    void CheckForAdCompletion();
    /// Pays the pending reward, at most once.
    void OnButtonClick();
    void ResetAndReloadFullAds();

private:
    void Start() override;
    Routine RewardedFlow(Ref<Button> button, bool asInterstitial);

    std::optional<FunctionInfo> functionInfo; ///< Of the running or last flow, until its reward is paid.
    RoutineHandle rewardedFlow;
};

} // namespace pelmora
