#pragma once

#include "engine/ui/Label.h"

#include <optional>

namespace pelmora {

/// The overlay that shows while a rewarded ad is awaited, and the toast for when none came. It outlives scene loads.
/// Both show the texts that the scene put on their labels.
class AdsUIManager : public Component {
public:
    static inline Ref<AdsUIManager> Instance;

    Ref<Node> loadingRoot;
    Ref<Label> loadingText;
    Ref<Node> toastRoot;
    Ref<Label> toastText; ///< No toast shows without it.
    float toastDurationSeconds = 1.8f; ///< Real ones.
    bool replaceToastIfShowing = true;

    void ShowLoading_On() { ShowAdLoading(true); }
    void ShowLoading_Off() { ShowAdLoading(false); }
    void ShowAdLoading(bool show) { SetActive(loadingRoot, show); }
    void Toast_RewardLoadFailed() { ShowToast(); }
    void ShowToast(std::optional<float> durationOverride = {});

    /// "ad_loading" or "ad_reward_load_failed" in the device's language. Anything else is taken as the text itself.
    static std::string ResolveText(std::string_view messageKeyOrText);
    static std::string_view GetLanguageCode();

private:
    void Awake() override;
    Routine HideToastAfter(float seconds);

    RoutineHandle pendingHide;
};

} // namespace pelmora
