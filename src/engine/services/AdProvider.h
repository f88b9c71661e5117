#pragma once

#include "engine/services/Service.h"

#include <string>

namespace pelmora {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
enum class BannerPosition { Top, Bottom };

constexpr bool IsRewarded(AdKind kind) {
    return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
}

/// In canvas units. The default is the standard banner.
struct AdSize {
    /// The provider picks the height of an adaptive banner, to suit that orientation.
    enum class Adaptive { No, Landscape, Portrait, CurrentOrientation };
    static constexpr int fullWidth = -1;

    int width = 640;
    int height = 100;
    Adaptive adaptive = Adaptive::No;
};

struct AdRequest {
    AdKind kind = AdKind::Banner;
    std::string unitId;
    std::string keyword;
    BannerPosition position = BannerPosition::Bottom; ///< These two are for banners.
    AdSize size;
};

/// A loaded ad. Letting go of it destroys it, and takes it off the screen without a word.
class Ad {
public:
    std::string response; ///< The provider's own description.
    Event<std::int64_t, std::string_view> OnPaid; ///< The value and its currency.
    Event<> OnImpression;
    Event<> OnClicked;
    Event<> OnOpened;
    Event<std::string_view, int> OnRewardEarned; ///< Its type and amount. It comes while the ad is still up.
    Event<> OnClosed;
    Event<std::string_view> OnFailedToShow;

    virtual ~Ad() = default;
    /// A full-screen ad shows only once.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    /// For banners.
    virtual void Hide() = 0;
};

using AdPtr = std::shared_ptr<Ad>;

/// Every answer and event comes on the main thread, and never inside the call that asked for it.
class AdProvider : public Service<AdProvider> {
public:
    /// With an ad, or with null and the error.
    using Loaded = std::function<void(const AdPtr& ad, const std::string& error)>;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(const AdRequest& request, Loaded done) = 0;
    virtual void OpenInspector() = 0;
};

} // namespace pelmora
