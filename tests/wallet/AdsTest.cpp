/*
 * Plays the ad flows against a local provider and a local consent service, and checks what is
 * requested, shown and paid. Consent comes first, then the initializer starts the provider and
 * loads the kinds that are allowed, and the manager shows them when its buttons are pressed. A
 * rewarded ad that was watched pays into the wallet, while the overlay covers the wait and reports
 * failures. Results arrive some frames later, so the helpers press or close and then run frames
 * before a test looks.
 */
#include "engine/scene/Time.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/services/LocalConsent.h"
#include "wallet/WalletTest.h"
#include "wallet/ads/AdsUIManager.h"
#include "wallet/ads/Kestrune_AdsInitializer.h"
#include "wallet/ads/Kestrune_AdsManager.h"
#include "wallet/ads/Kestrune_Consent_Controller.h"
#include "wallet/rewards/ShopPanelController.h"

#include <set>

namespace pelmora {
namespace {

using enum AdKind;

/// All five kinds are on, and the provider is not started yet.
class AdsTest : public WalletTest {
protected:
    AdsTest() {
        // The count is static and would carry over from the test before, which would shift the
        // "every third" rule.
        Kestrune_AdsManager::s_interstitialCallCount = 0;
        // Only requests made after this point are recorded, so `requested` shows which kinds a
        // start really asked for.
        provider.OnRequest.Add(this, [this](const AdRequest& request) { requested.insert(request.kind); });
        manager.AddReward(watch, Make<ShopPanelController>(), "OnRewardAdCompleted");
        manager.ActionButtonsToInvokeInterstitalAds = {action};
    }

    void StartAds() {
        ads->InitializeAndLoadAds();
        RunFrames(4);
    }
    void Press(Button& button) {
        button.onClick();
        RunFrames();
    }
    void CloseCard() {
        provider.CloseCard();
        RunFrames(2);
    }
    std::optional<AdKind> OnScreen() const {
        return provider.Card() ? std::optional(provider.Card()->kind) : std::nullopt;
    }

    DataController& wallet = Restart();
    LocalAdProvider& provider = Make<LocalAdProvider>();
    // Kept as a reference that can be set again, because one test destroys the initializer and
    // makes another.
    Ref<Kestrune_AdsInitializer> ads = Make<Kestrune_AdsInitializer>();
    Kestrune_AdsManager& manager = Make<Kestrune_AdsManager>();
    Button& watch = Make<Button>();
    Button& action = Make<Button>();
    AdsUIManager& overlay = Make<AdsUIManager>([](AdsUIManager& ui) {
        ui.loadingRoot = ui.node().CreateChild("Loading");
        ui.toastRoot = ui.node().CreateChild("Toast");
        ui.toastText = ui.toastRoot->Add<Label>();
    });
    std::set<AdKind> requested;
};

TEST_F(AdsTest, BothRewardedKindsPayOnceWhenWatchedAndStayUpUntilClosed) {
    StartAds();
    for (const AdKind kind : {Rewarded, RewardedInterstitial}) {
        manager.functions[0].ShowRewardedInterstial = kind == RewardedInterstitial;
        const int coins = wallet.GetCoins();
        Press(watch);
        // The ad has to run for longer than 4.8 seconds and no longer than 6 before it pays.
        // Closing it at 4.8 gives nothing, even after more time has passed.
        RunSeconds(4.8f);
        CloseCard();
        RunSeconds(1);
        EXPECT_EQ(wallet.GetCoins(), coins) << "closed early";

        Press(watch);
        RunSeconds(6);
        EXPECT_EQ(OnScreen(), kind);
        EXPECT_EQ(wallet.GetCoins(), coins + 150);
        // The reward came while the card was still up, so closing it must not pay the 150 coins
        // again.
        CloseCard();
        EXPECT_EQ(wallet.GetCoins(), coins + 150);
    }
}

TEST_F(AdsTest, WaitsTwoSecondsForASlowAdBehindTheOverlay) {
    provider.loadSeconds = 1.5f;
    StartAds();
    Press(watch);
    // The second press arrives while the first flow waits. A second flow would store the locked
    // state of the button as the one to restore, and `watch` would stay locked.
    Press(watch);
    RunSeconds(1);
    EXPECT_TRUE(overlay.loadingRoot->IsActive());
    EXPECT_FALSE(watch.interactable);
    RunSeconds(0.7f);
    EXPECT_EQ(OnScreen(), Rewarded);
    EXPECT_TRUE(watch.interactable) << "a second flow would have remembered it as locked";
    EXPECT_FALSE(overlay.toastRoot->IsActive());

    // Set before the card closes, because closing it starts the load of the next ad. That load
    // takes 2.5 seconds, so the wait of two runs out and the toast appears.
    provider.loadSeconds = 2.5f;
    CloseCard();
    Press(watch);
    RunSeconds(2.1f);
    EXPECT_TRUE(overlay.toastRoot->IsActive());
    EXPECT_FALSE(overlay.loadingRoot->IsActive());
    RunSeconds(2);
    EXPECT_FALSE(overlay.toastRoot->IsActive());
    // The ad has finished loading by now, but it must not open by itself after the player was told
    // that it failed.
    EXPECT_FALSE(OnScreen());
}

TEST_F(AdsTest, AnAdThatFailsToLoadOrToShowPaysNothingAndTheNextOneWorks) {
    provider.loadError = "No fill";
    StartAds();
    Press(watch);
    RunSeconds(2.1f);
    EXPECT_TRUE(overlay.toastRoot->IsActive());
    EXPECT_TRUE(Logged("failed to load"));

    provider.loadError = "";
    provider.showError = "Broken";
    // The failed load is tried again by this press. The ad then loads but can't open, which pays
    // nothing either, and the press after that gets a new ad.
    Press(watch);
    RunSeconds(6);
    EXPECT_TRUE(Logged("Rewarded ad failed to open full screen content with error : Broken"));
    EXPECT_EQ(wallet.GetCoins(), 1000);

    provider.showError = "";
    Press(watch);
    RunSeconds(6);
    EXPECT_EQ(wallet.GetCoins(), 1150);
}

TEST_F(AdsTest, AFlowThatIsCutShortTakesTheOverlayDown) {
    // The provider was never started, so no ad can arrive and the flow is sure to be waiting when
    // its manager is destroyed.
    RunFrames();
    Press(watch);
    ASSERT_TRUE(overlay.loadingRoot->IsActive());
    // Taking down the overlay and unlocking the button can't be left to the end of the flow, which
    // is never reached here.
    manager.node().Destroy();
    RunFrames();
    EXPECT_FALSE(overlay.loadingRoot->IsActive());
    EXPECT_TRUE(watch.interactable);
}

TEST_F(AdsTest, AnInterstitialNeedsEveryThirdRequestAndTenQuietSeconds) {
    const auto request = [this](int times) {
        for (int i = 0; i < times; ++i) Press(action);
        return OnScreen() == Interstitial;
    };
    StartAds();
    // The quiet time also counts from the start, so it has to pass before the first request can
    // succeed.
    RunSeconds(10);
    EXPECT_FALSE(request(2));
    EXPECT_TRUE(request(1));
    CloseCard();
    RunSeconds(4);
    // The third of these would be due, but only about four seconds have passed. The blocked
    // request still uses up its turn, so three new ones are needed afterwards.
    EXPECT_FALSE(request(3));
    EXPECT_TRUE(Logged("blocked by timer"));
    RunSeconds(7);
    EXPECT_FALSE(request(2));
    EXPECT_TRUE(request(1));
}

TEST_F(AdsTest, EveryThirdStartShowsTheAppOpenAd) {
    for (int start = 1; start <= 6; ++start) {
        StartAds();
        // If this call counted as well, the third start would be reached in the second round
        // already.
        StartAds(); // As after a reset, which counts nothing.
        RunSeconds(2);
        EXPECT_EQ(OnScreen() == AppOpen, start % 3 == 0) << start;
        // A new initializer stands for a new run of the game. The number of starts has to outlive
        // the old one.
        ads->node().Destroy();
        RunFrames();
        ads = Make<Kestrune_AdsInitializer>();
    }
}

TEST_F(AdsTest, TheBannerHidesReturnsAndGoesWhenAdsAreRemoved) {
    StartAds();
    ASSERT_TRUE(provider.Banner());
    EXPECT_EQ(provider.Banner()->size.adaptive, AdSize::Adaptive::CurrentOrientation);
    ads->HideBanner();
    EXPECT_FALSE(provider.Banner());
    requested.clear();
    // The hidden banner comes back as it was, which the empty set of requests proves.
    ads->LoadBanner();
    EXPECT_TRUE(provider.Banner());
    EXPECT_TRUE(requested.empty());
    // The purchase takes effect while the banner is up, within one frame and without a call to the
    // initializer.
    Preferences::SetInt("AdsRemoved", 1);
    RunFrames();
    EXPECT_FALSE(provider.Banner());
}

TEST_F(AdsTest, RemovingAdsLeavesOnlyTheRewardedKinds) {
    Preferences::SetInt("AdsRemoved", 1);
    StartAds();
    EXPECT_EQ(requested, (std::set{Rewarded, RewardedInterstitial}));
}

TEST_F(AdsTest, NothingIsRequestedUnlessConsentAllowsIt) {
    struct Case {
        const char* name;
        std::function<void(LocalConsent&)> script;
        bool starts;
        std::string error;
    };
    // `requested` is not cleared between the cases, so the one that starts the ads has to be the
    // last.
    const Case cases[]{
        {"offline", [](LocalConsent&) { Device::Get().isOnline = false; }, false},
        {"refused", [](LocalConsent& consent) { consent.playerAgrees = false; }, false},
        {"update fails", [](LocalConsent& consent) { consent.updateError = "Timeout"; }, false, "Timeout"},
        {"form fails", [](LocalConsent& consent) { consent.formError = "No form"; }, false, "No form"},
        {"agreed", [](LocalConsent&) {}, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Device::Get().isOnline = true;
        Make<LocalConsent>(each.script).formRequired = true;
        auto& controller = Make<Kestrune_Consent_Controller>();
        controller.targetScript = ads;
        // The controller is given the method to call by name, so this text has to change along
        // with the initializer's method.
        controller.selectedMethodName = "InitializeAndLoadAds";
        controller.ErrorPopup = controller.node().CreateChild("Error");
        controller.ErrorText = controller.ErrorPopup->Add<Label>();
        // These three calls come before there is consent and must be ignored, whatever the case.
        // The requests of an agreed start come only between 2.4 and 2.7 seconds, and then for all
        // five kinds.
        ads->LoadEnabledFullScreenAds();
        ads->LoadBanner();
        ads->LoadAppOpenAd();
        RunSeconds(2.4f);
        EXPECT_TRUE(requested.empty());
        RunSeconds(0.3f);
        EXPECT_EQ(requested.size(), each.starts ? 5 : 0);
        EXPECT_EQ(controller.ErrorText->Text(), each.error);
        EXPECT_EQ(controller.ErrorPopup->IsActive(), !each.error.empty());
        EXPECT_EQ(Logged("Failed to gather consent with error: " + each.error), !each.error.empty());
    }
}

TEST_F(AdsTest, PrivacyOptionsShowOnlyWhereTheyAreRequired) {
    auto& consent = Make<LocalConsent>();
    Button& options = Make<Button>();
    Make<Kestrune_Consent_Controller>().UpdateConsentButton = options;
    int shown = 0;
    consent.OnPrivacyOptionsShown.Add(this, [&shown] { ++shown; });
    RunFrames();
    // The required case comes first and raises the count to 1. It has to stay there in the second
    // round, where the press opens nothing and the button is locked.
    for (const bool required : {true, false}) {
        consent.offersPrivacyOptions = required;
        Press(options);
        RunFrames(2);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(options.interactable, required);
    }
}

TEST_F(AdsTest, ConsentCanBeResetAndAFailedOptionsFormSaysWhy) {
    auto& consent = Make<LocalConsent>();
    auto& controller = Make<Kestrune_Consent_Controller>();
    controller.ResetConsentButton = Make<Button>();
    controller.ErrorText = Make<Label>();
    // Gathering consent takes more than two seconds, so the reset is tried only once it is
    // through.
    RunSeconds(3);
    ASSERT_TRUE(controller.CanRequestAds());
    Press(*controller.ResetConsentButton);
    EXPECT_FALSE(controller.CanRequestAds());

    consent.formError = "No form";
    std::string told;
    // The error goes both to the caller's function and to the controller's own text.
    controller.ShowConsentOptionsForm([&told](const std::string& error) { told = error; });
    RunFrames(2);
    EXPECT_EQ(told, "No form");
    EXPECT_EQ(controller.ErrorText->Text(), "No form");
}

TEST_F(AdsTest, ABannerThatIsNotLoadedAtTheStartComesByItsButton) {
    ads->ShowBannerAdsInStart = false;
    manager.ShowBannerAdButton = Make<Button>();
    StartAds();
    EXPECT_FALSE(provider.Banner());
    Press(*manager.ShowBannerAdButton);
    RunFrames(2);
    EXPECT_TRUE(provider.Banner());
}

TEST_F(AdsTest, TheOverlayKeepsItsToastUpAndKnowsTheDevicesLanguage) {
    // With the game's time stopped, the toast has to run on real time or it would never go away.
    Time::scale = 0;
    overlay.Toast_RewardLoadFailed();
    RunSeconds(1);
    // The second call starts the toast's time again. It is still up 1.7 seconds later and gone
    // after 1.9, whereas the first call's time would have run out before.
    overlay.Toast_RewardLoadFailed();
    RunSeconds(1.7f);
    EXPECT_TRUE(overlay.toastRoot->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(overlay.toastRoot->IsActive());

    // A region falls back to its language or to the one variant that exists, so `de-AT` gives `de`
    // and `pt-PT` gives `pt-BR`. Simplified Chinese is not served with the traditional texts and
    // gets English. German has to stay last, because the text looked up below is expected in it.
    for (const auto& [tag, code] :
         {std::pair{"it", "en"}, {"zh-CN", "en"}, {"zh", "zh-TW"}, {"pt-PT", "pt-BR"}, {"de-AT", "de"}}) {
        Device::Get().language = tag;
        EXPECT_EQ(AdsUIManager::GetLanguageCode(), code);
    }
    EXPECT_EQ(AdsUIManager::ResolveText("ad_loading"), "Anzeige wird geladen...");
    // A key without a text is returned as it is.
    EXPECT_EQ(AdsUIManager::ResolveText("No key"), "No key");
}

} // namespace
} // namespace pelmora
