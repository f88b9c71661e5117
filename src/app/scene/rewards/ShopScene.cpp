/*
 * Builds the shop dialog, where coins are earned by watching an ad: the balance, the offer and the
 * button that starts the ad. The controller is added first, because the offer shows the amount
 * that it holds. The ads manager is then given the button, the controller and the name of the
 * reward to report.
 */
#include "app/scene/rewards/RewardsScene.h"
#include "app/ui/Popups.h"
#include "wallet/ads/Kestrune_AdsManager.h"
#include "wallet/rewards/ShopPanelController.h"

namespace pelmora {
namespace {

using namespace widgets;

Label& AddBalance(Node& dialog) {
    Node& row = AddBox(dialog, "Balance", {}, theme::well).node();
    FixHeight(row, theme::touch);
    AddIcon(row, "Icon", Placement::At(anchor::left, {theme::inset, 0}, {40, 40}), "account_balance_wallet",
            theme::muted);
    // Keeps 320 free on the right for the coin count, which is 280 wide.
    AddCaption(row, "Text", Placement::Fill(80, 0, 320, 0), theme::Line(28), "SHOP_BALANCE", theme::muted);
    return AddLabel(row, "coinText", Placement::At(anchor::right, {-theme::inset, 0}, {280, theme::touch}),
                    theme::Line(36, Align::End, Font::Bold), theme::coin);
}

void AddOffer(Node& dialog, int amount) {
    Node& offer = AddPanel(dialog, "Offer", {}, theme::card);
    FixHeight(offer, 344);
    Node& pile = AddRect(offer, "Pile", Placement::At(anchor::top, {0, -32}, {320, 144}));
    AddCoinPile(pile, 5, 112);
    // The offer's parts are stacked to fit its height of 344: the text takes 28 to 72 from the
    // bottom, the amount 76 to 164, and the pile starts at 168.
    AddLabel(offer, "Amount", BottomStrip(88, 76), theme::Line(72, Align::Center, Font::Bold), theme::coin,
             Format("+{0:N0}", amount));
    AddCaption(offer, "Text", BottomStrip(44, 28, 24, 24), theme::Line(28, Align::Center), "SHOP_OFFER", theme::muted);
}

} // namespace

void BuildShop(MainScene& scene) {
    // The launchers look this dialog up by its name, so renaming it here would break their links.
    Node& dialog = AddDialog(*scene.canvas, "ShopPanel", "SHOP_TITLE");
    Lift(dialog, order::shop);
    ShowOnClick(*scene.canvas->Find<Button>("TopBar/MainTopMenu/ShopBtn"), dialog);
    ShowOnClick(AddCloseButton(dialog), dialog, false);

    auto& shop = dialog.Add<ShopPanelController>();
    shop.coinText = AddBalance(dialog);
    AddOffer(dialog, shop.rewardAdAmount);
    Button& watch = AddTextButton(dialog, "RewardAdBtn", {}, "SHOP_WATCH", Tone::Primary);
    FixHeight(watch.node(), 96);
    AddIcon(watch.node(), "Icon", Placement::At(anchor::left, {theme::inset, 0}, {48, 48}), "smart_display",
            theme::ink);
    // The name is plain text, so a change to it must be made by hand on the controller's side too.
    Built<Kestrune_AdsManager>().AddReward(watch, shop, "OnRewardAdCompleted");
}

} // namespace pelmora
