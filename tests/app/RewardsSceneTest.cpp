/*
 * Runs the rewarded ad in the real scene, once across a reload and once with a card that fails,
 * and checks the coins and what is shown.
 */
#include "app/MainSceneTest.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/ui/Button.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

/// The real scenes, for what a scenario cannot script: the provider.
class RewardsSceneTest : public MainSceneTest {
protected:
    // Inactive nodes are found too, since the tests also ask about nodes that may be switched off.
    static Node& Named(std::string_view name) { return *Ref(World::FindNode(name, Inactive::Include)); }
    static void WatchAnAd() { Named("RewardAdBtn").Get<Button>()->onClick(); }
};

TEST_F(RewardsSceneTest, AResetBeforeConsentStillStartsTheAdsAndOnlyTheRewardedKind) {
    auto& provider = Built<LocalAdProvider>();
    // Runs at each request, so one of another kind fails the test whenever it comes.
    provider.OnRequest.Add(this, [](const AdRequest& request) { EXPECT_EQ(request.kind, AdKind::Rewarded); });
    provider.cardSeconds = 0.1f;
    World::LoadScene("MainScene");
    RunFrames(2);
    WatchAnAd();
    RunSeconds(3);
    EXPECT_TRUE(Named("AdCard").IsActive());
    EXPECT_EQ(DataController::I->GetCoins(), 1150);
    EXPECT_EQ(world().SceneLoadCount(), 3);
}

TEST_F(RewardsSceneTest, ACardThatDoesNotLoadShowsTheToast) {
    Built<LocalAdProvider>().loadError = "No fill";
    WatchAnAd();
    RunSeconds(3.2f);
    EXPECT_TRUE(Named("AdToast").IsActiveInHierarchy());
    EXPECT_FALSE(Named("AdLoading").IsActive());
    // Without a card nothing is credited: 1000 coins stay.
    EXPECT_EQ(DataController::I->GetCoins(), 1000);
}

} // namespace
} // namespace pelmora
