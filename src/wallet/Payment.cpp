#include "wallet/Payment.h"

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "wallet/store/DataController.h"

namespace pelmora {

bool PayOrOpenShop(int cost, std::string_view reason, Node* shopPanel) {
    DataController* wallet = DataController::I;
    if (wallet && wallet->TrySpendCoins(cost, reason)) return true;
    // The wallet has told the player of a failure of its own, which no coins from the shop would mend.
    if (wallet && (!wallet->IsReady() || wallet->CanAfford(cost))) return false;
    SetActive(shopPanel, true);
    LOG_INFO("Not enough coins!");
    return false;
}

} // namespace pelmora
