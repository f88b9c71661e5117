/*
 * Loads one ad at a time for its kind and passes that ad's events on as its own. An answer from
 * the provider goes to `Hold`, which makes the ad current and hooks the listeners. `Show` takes a
 * second reference in `onScreen`, so a `Load` started while the ad is open can replace `current`
 * without letting go of the one being watched.
 */
#include "wallet/ads/AdSlot.h"

#include "engine/scene/Log.h"

namespace pelmora {
namespace {

struct Wording {
    std::string_view subject;
    std::string_view loaded; ///< A pattern that may take the response.
    std::string_view loadFailed;
    bool loadFailureIsError;
};

// Indexed by the value of `AdKind`, so the rows must keep the order of that enum.
constexpr std::array<Wording, 5> wordings{{
    {"Banner view", "Banner view loaded an ad with response : {}",
     "Banner view failed to load an ad with error : ", true},
    {"Interstitial ad", "Interstitial ad loaded !!{}", "Interstitial ad failed to load", false},
    {"Rewarded ad", "Rewarded ad loaded !!", "Rewarded failed to load", false},
    {"Rewarded interstitial ad", "Rewarded interstitial ad loaded with response : {}",
     "rewarded interstitial ad failed to load an ad with error : ", true},
    {"App open ad", "App open ad loaded with response : {}", "app open ad failed to load an ad with error : ", true},
}};

const Wording& WordingOf(AdKind kind) {
    return wordings.at(static_cast<std::size_t>(kind));
}

} // namespace

void AdSlot::Load(AdRequest request) {
    // The old ad goes before the answer comes, so `CanShow` is false in between, and stays so if
    // the load fails.
    current.reset();
    wanted = true;
    request.kind = kind;
    AdProvider::Get().Load(request, WhileAlive(this, [this](const AdPtr& ad, const std::string& error) {
                               // `Destroy` was called while the request was out, so the ad is not
                               // taken.
                               if (!wanted) return;
                               if (ad) return Hold(ad);
                               const Wording& wording = WordingOf(kind);
                               if (wording.loadFailureIsError) return Log::Error("{}{}", wording.loadFailed, error);
                               LOG_INFO("{}{}", wording.loadFailed, error);
                           }));
}

void AdSlot::Destroy() {
    current.reset();
    wanted = false;
}

// Needs a current ad, so callers check that one can be shown first.
void AdSlot::Show() {
    // A second one would only fail to show, and must not take the first one's place.
    if (onScreen) return;
    onScreen = current;
    onScreen->Show();
}

void AdSlot::Hold(const AdPtr& ad) {
    // Points into the constant table, so the listeners may keep it for as long as they live.
    const std::string_view subject = WordingOf(kind).subject;
    // The pattern is picked at run time, hence `fmt::runtime`. One without a placeholder simply
    // ignores the response.
    LOG_INFO(fmt::runtime(WordingOf(kind).loaded), ad->response);
    current = ad;
    ad->OnPaid.Add(this, [subject](std::int64_t value, std::string_view currency) {
        LOG_INFO("{} paid {} {}.", subject, value, currency);
    });
    ad->OnImpression.Add(this, [subject] { LOG_INFO("{} recorded an impression.", subject); });
    ad->OnClicked.Add(this, [subject] { LOG_INFO("{} was clicked.", subject); });
    ad->OnOpened.Add(this, [subject] { LOG_INFO("{} full screen content opened.", subject); });
    ad->OnRewardEarned.Add(this, [this](std::string_view type, int amount) { OnRewardEarned(type, amount); });
    ad->OnClosed.Add(this, [this, subject] {
        LOG_INFO("{} full screen content closed.", subject);
        // Cleared before `OnClosed` is raised, so a listener that shows another ad is not turned
        // away by `Show`.
        onScreen.reset();
        OnClosed();
    });
    ad->OnFailedToShow.Add(this, [this, subject](std::string_view error) {
        Log::Error("{} failed to open full screen content with error : {}", subject, error);
        onScreen.reset();
        OnFailedToShow();
    });
    if (kind == AdKind::Banner) ad->Show();
}

} // namespace pelmora
