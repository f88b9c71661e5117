/*
 * Imitates the loading and showing of ads with deferred callbacks. Load hands out a LocalAd, whose
 * Show queues a call to Present; that puts up the banner or card and raises the ad's events.
 * Update counts a card down to its reward. The provider holds its ads only weakly, so one leaves
 * the screen when its last owner lets go.
 */
#include "engine/services/LocalAdProvider.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace pelmora {

class LocalAdProvider::LocalAd : public Ad, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(LocalAdProvider& provider, AdRequest request) : request(std::move(request)), provider(provider) {
        // The parameter has been moved from by now, so the member is read.
        response = "local card for " + this->request.unitId;
    }

    bool CanShow() const override { return !used; }
    void Show() override {
        used = request.kind != AdKind::Banner;
        hidden = false;
        // Deferred, so that no event fires inside Show. The weak pointer lets an ad released in
        // the meantime drop out quietly.
        provider->After(0, [weak = weak_from_this()] {
            if (const auto ad = weak.lock()) ad->provider->Present(ad);
        });
    }
    void Hide() override { hidden = true; }

    const AdRequest request;
    bool hidden = false;

private:
    Ref<LocalAdProvider> provider;
    bool used = false;
};

void LocalAdProvider::Load(const AdRequest& request, Loaded done) {
    ++requests;
    OnRequest(request);
    After(loadSeconds, [this, request, done = std::move(done)] {
        done(loadError.empty() ? std::make_shared<LocalAd>(*this, request) : nullptr, loadError);
    });
}

void LocalAdProvider::OpenInspector() {
    LOG_INFO("[Ads] Inspector: {} requests, {} cards shown.", requests, card.number);
}

const AdRequest* LocalAdProvider::Banner() const {
    const auto ad = banner.lock();
    return ad && !ad->hidden ? &ad->request : nullptr;
}

void LocalAdProvider::Present(const std::shared_ptr<LocalAd>& ad) {
    if (ad->request.kind == AdKind::Banner) {
        banner = ad;
    } else {
        if (!showError.empty()) return ad->OnFailedToShow(showError);
        if (Card()) return ad->OnFailedToShow("Another ad is on screen.");
        fullScreen = ad;
        card = {ad->request.kind, card.number + 1, cardSeconds};
        ad->OnOpened();
    }
    ad->OnImpression();
    ad->OnPaid(0, "USD");
}

void LocalAdProvider::Update() {
    const auto ad = fullScreen.lock();
    // A card already at zero returns here, so its reward is raised once, on the frame that ends
    // the countdown.
    if (!ad || card.secondsLeft <= 0) return;
    card.secondsLeft = std::max(0.0f, card.secondsLeft - Time::realDelta);
    if (IsRewarded(card.kind) && card.secondsLeft <= 0) ad->OnRewardEarned("card", 1);
}

void LocalAdProvider::ClickCard() {
    if (const auto ad = fullScreen.lock()) ad->OnClicked();
}

void LocalAdProvider::CloseCard() {
    // Emptied before the event, so handlers of OnClosed already find Card null.
    if (const auto ad = std::exchange(fullScreen, {}).lock()) ad->OnClosed();
}

} // namespace pelmora
