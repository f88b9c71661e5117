#include "app/scene/rewards/RewardsScene.h"

#include "engine/ui/Button.h"
#include "wallet/ads/Kestrune_AdsManager.h"

namespace pelmora {

void BuildRewards(MainScene& scene) {
    BuildShop(scene);
    BuildAttendance(scene);
    BuildAdCards(scene);
    // Putting a report away is the one natural break in play, should interstitials be switched on.
    Built<Kestrune_AdsManager>().ActionButtonsToInvokeInterstitalAds = {
        scene.canvas->Find<Button>("DeathPanel/CloseBtn")};
}

} // namespace pelmora
