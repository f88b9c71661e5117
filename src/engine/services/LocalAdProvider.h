#pragma once

#include "engine/services/AdProvider.h"

namespace pelmora {

/// Serves every kind of ad as a card of the game's own, which the scene draws from `Card` and `Banner`.
class LocalAdProvider : public AdProvider {
public:
    struct CardState {
        AdKind kind = AdKind::Rewarded;
        int number = 0; ///< Counts the cards, so that each can say something else.
        float secondsLeft = 0;
    };

    float cardSeconds = 5; ///< Real ones, until the reward is earned.
    // These script a provider that is slow, or fails.
    float loadSeconds = 0;
    std::string loadError;
    std::string showError;
    Event<const AdRequest&> OnRequest;

    void Initialize(std::function<void()> done) override { After(0, std::move(done)); }
    void Load(const AdRequest& request, Loaded done) override;
    void OpenInspector() override;

    /// The full-screen card that is up; null when there is none.
    const CardState* Card() const { return fullScreen.expired() ? nullptr : &card; }
    /// Likewise the banner, as it was asked for.
    const AdRequest* Banner() const;
    /// What the player does to the card.
    void ClickCard();
    void CloseCard();

private:
    class LocalAd;

    void Update() override;
    void Present(const std::shared_ptr<LocalAd>& ad);

    std::weak_ptr<LocalAd> fullScreen;
    std::weak_ptr<LocalAd> banner;
    CardState card;
    int requests = 0;
};

} // namespace pelmora
