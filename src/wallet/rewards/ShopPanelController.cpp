/*
 * Shows the wallet's balance on a label and pays a set amount of coins into the wallet for a
 * rewarded ad. While the panel is enabled, a change in the wallet comes back through its event and
 * redraws the label, so paying needs no redraw of its own.
 */
#include "wallet/rewards/ShopPanelController.h"

#include "engine/scene/Log.h"
#include "engine/services/Analytics.h"
#include "wallet/rewards/AnalyticsInitializer.h"
#include "wallet/store/DataController.h"

namespace pelmora {

void ShopPanelController::OnEnable() {
    RefreshCoinUI();
    if (DataController::I) DataController::I->OnCoinsChanged.Add(this, &ShopPanelController::HandleCoinsChanged);
}

void ShopPanelController::OnDisable() {
    // The wallet is kept across scenes and can outlive the panel, so the listener has to go.
    if (DataController::I) DataController::I->OnCoinsChanged.Remove(this);
}

void ShopPanelController::RefreshCoinUI() {
    if (DataController::I) SetText(coinText, FormatNumber(DataController::I->GetCoins(), "N0"));
}

void ShopPanelController::OnRewardAdCompleted() {
    // A full or unreadable wallet adds nothing, and then no reward is reported.
    if (!DataController::I || !DataController::I->EarnCoins(rewardAdAmount, "RewardedAd_CoinPack")) return;
    if (AnalyticsInitializer::IsReady())
        Analytics::Get().LogEvent(
            "reward_ad_completed",
            {{"ad_type", "rewarded"}, {"reward_type", "experiment_point"}, {"amount", std::int64_t{rewardAdAmount}}});
    LOG_INFO("[Shop] Rewarded ad completed. +{0} coins", rewardAdAmount);
}

void ShopPanelController::OnClickRewardAd() {
    LOG_INFO("[Shop] Show rewarded ad for coins");
    OnRewardAdCompleted();
}

std::vector<NamedOperations::Operation> ShopPanelController::Operations() {
    return {{"OnRewardAdCompleted", [this] { OnRewardAdCompleted(); }}};
}

} // namespace pelmora
