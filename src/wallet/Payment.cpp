#include "wallet/Payment.h"

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "wallet/store/DataController.h"

namespace pelmora {

bool PayOrOpenShop(int cost, std::string_view reason, Node* shopPanel) {
    if (DataController::I && DataController::I->TrySpendCoins(cost, reason)) return true;
    SetActive(shopPanel, true);
    LOG_INFO("Not enough coins!");
    return false;
}

} // namespace pelmora
