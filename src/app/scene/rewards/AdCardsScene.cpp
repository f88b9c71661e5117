/*
 * Shows what the local ad provider has to show, as a card in a dialog or as a banner. The view on
 * the canvas asks the provider for its state at each late update, and switches the card and the
 * banner on or off to match. The card's buttons call the provider directly and change nothing on
 * screen themselves: the next update picks up the result. The view finds the card's parts by name,
 * so the names given in AddCard must match those in DrawCard.
 */
#include "app/scene/rewards/RewardsScene.h"
#include "app/ui/Popups.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/text/Localization.h"

namespace pelmora {
namespace {

using namespace widgets;

struct Fact {
    const char* key;
    const char* texture;
    float u; ///< The longitude that faces the reader.
};

// Cards take these in turn, in this order. The length is measured where it is used, so a row can
// be added without other changes.
constexpr Fact facts[]{{"AD_FACT_JUPITER", "jupiter", 0.73f},
                       {"AD_FACT_MARS", "mars", 0.66f},
                       {"AD_FACT_MOON", "moon", 0.5f},
                       {"AD_FACT_NEPTUNE", "neptune", 0.5f},
                       {"AD_FACT_VENUS", "venus", 0.5f}};

/// Draws whatever the local provider has on screen.
class AdCardView : public Component {
public:
    Ref<LocalAdProvider> provider;
    Ref<Node> card;
    Ref<Node> banner;

private:
    // A null state or request means that there is nothing to show. This component is on the canvas
    // and not on the card, so hiding the card does not stop the updates that must show it again.
    void LateUpdate() override {
        const LocalAdProvider::CardState* state = provider->Card();
        card->SetActive(state != nullptr);
        if (state) DrawCard(*state);
        const AdRequest* request = provider->Banner();
        banner->SetActive(request != nullptr);
        if (request) PlaceBanner(*request);
    }

    void DrawCard(const LocalAdProvider::CardState& state) {
        // The exchange stores the new number and yields the old one, so the text and the picture
        // are set once for each card and not at every frame.
        if (std::exchange(drawnNumber, state.number) != state.number) {
            // Numbers count from 1: card 1 shows Jupiter, card 5 Venus, and card 6 Jupiter again.
            const Fact& fact = facts[(state.number - 1) % std::ssize(facts)];
            card->Find<Label>("Fact/Text")->SetText(Localize(fact.key));
            card->Find<Image>("Fact/Picture")->sprite = PlanetThumbnail(fact.texture, fact.u, 320);
        }
        // Rounded up, so 0.2 s left still reads as 1 and the count reaches 0 only when the time is
        // up.
        const int seconds = static_cast<int>(std::ceil(state.secondsLeft));
        const char* counting = IsRewarded(state.kind) ? "AD_REWARD_IN" : "AD_SECONDS_LEFT";
        card->Find<Label>("Countdown")->SetText(Localize(seconds > 0 ? counting : "AD_REWARD_EARNED", seconds));
        Placement elapsed = Placement::Fill();
        // The bar grows from the left as time runs out: with a quarter of the time left, it fills
        // 0.75 of the track.
        elapsed.anchorMax.x = 1 - state.secondsLeft / provider->cardSeconds;
        RectOf(card->At("Progress/Fill")).Place(elapsed);
    }

    void PlaceBanner(const AdRequest& request) {
        const Vector2 side = request.position == BannerPosition::Top ? anchor::top : anchor::bottom;
        const Vector2 size{static_cast<float>(request.size.width), static_cast<float>(request.size.height)};
        // Full width is a marker and not a size in units: the banner is then anchored to both
        // sides with no width of its own, and only the height is taken from the request.
        const bool spans = request.size.width == AdSize::fullWidth;
        RectOf(*banner).Place(spans ? Placement{{0, side.y}, {1, side.y}, side, {}, {0, size.y}}
                                    : Placement::At(side, {}, size));
    }

    // The card last drawn. It starts at 0, which no card may use, or its fact would not be drawn.
    int drawnNumber = 0;
};

Node& AddCard(Node& canvas, LocalAdProvider& provider) {
    Node& card = AddDialog(canvas, "AdCard", "AD_HEADING", 1120);
    Lift(card, order::adCard);
    card.Find<Image>("Scrim")->color.a = 0.94f;
    AddCloseButton(card).onClick.Bind(&provider, &LocalAdProvider::CloseCard);

    // The whole fact, picture and text together, is one button that reports a click on the ad.
    Button& fact = AddButton(card, "Fact", {}, Tone::Bare);
    fact.showsState = false;
    fact.onClick.Bind(&provider, &LocalAdProvider::ClickCard);
    FixHeight(fact.node(), 440);
    AddBox(fact.node(), "Sky", Placement::Fill(), theme::scrim.WithAlpha(1));
    AddBox(fact.node(), "Picture", Placement::At(anchor::left, {40, 0}, {360, 360}), Color::white, 0);
    TextStyle style = theme::Paragraph(40);
    style.vertical = Align::Center;
    // The picture ends at 400 from the left, so the text starts 48 beyond it.
    AddLabel(fact.node(), "Text", Placement::Fill(448, 24, 40, 24), style);

    Node& track = AddBox(card, "Progress", {}, theme::key, 4).node();
    FixHeight(track, 8);
    AddBox(track, "Fill", Placement::Fill(), theme::coin, 4);
    FixHeight(AddLabel(card, "Countdown", {}, theme::Line(30, Align::Center, Font::Bold), theme::coin).node(), 48);
    return card;
}

Node& AddBanner(Node& canvas) {
    Node& banner = AddBox(canvas, "AdBanner", {}, theme::popup, 0).node();
    banner.SetSiblingIndex(0); // Under the controls, which it must not hide.
    banner.SetActive(false);
    // The banner keeps this one fact, which is not among those that the cards go through.
    AddCaption(banner, "Text", Placement::Fill(24, 4, 24, 4), theme::Line(26, Align::Center), "AD_FACT_SATURN");
    return banner;
}

} // namespace

void BuildAdCards(MainScene& scene) {
    auto& view = scene.canvas->Add<AdCardView>();
    // Set before the card is built, because the card's buttons bind to the provider through this
    // field.
    view.provider = Built<LocalAdProvider>();
    view.card = AddCard(*scene.canvas, *view.provider);
    view.banner = AddBanner(*scene.canvas);
}

} // namespace pelmora
