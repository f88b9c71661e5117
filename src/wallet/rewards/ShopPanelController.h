#pragma once

#include "engine/ui/Label.h"
#include "wallet/NamedOperations.h"

namespace pelmora {

/// Where a player with too few coins lands: it shows the balance, and pays the coins for a watched ad.
class ShopPanelController : public Component, public NamedOperations {
public:
    Ref<Label> coinText;
    int rewardAdAmount = 150;

    void RefreshCoinUI();
    void OnRewardAdCompleted();
    /// Pays without showing an ad, so the scene binds nothing to it.
    void OnClickRewardAd();
    std::vector<Operation> Operations() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleCoinsChanged(int /*oldValue*/, int /*newValue*/) { RefreshCoinUI(); }
};

} // namespace pelmora
