/*
 * Checks a ledger that holds the wallet to account for each move of a play-through. A move is
 * opened, its touches are noted, the game's log tells of rewards, and settling compares the
 * balance with what the touched price and the announced rewards allow. A balance outside that
 * makes settling throw, and the tests compare the text of the exception. Prices and most reward
 * amounts are read from labels on the canvas, so the fixture builds just those labels.
 */
#include "Ledger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "wallet/WalletTest.h"

#include <ranges>

namespace pelmora {
namespace {

using testing::HasSubstr;

/// A canvas in pixels with a control that shows a price of 100 round (100, 100), one without a price round (300, 100),
/// and the amounts that the shop and the attendance panel's first day promise.
class LedgerTest : public WalletTest {
protected:
    static constexpr Vector2 priced{100, 100}, unpriced{300, 100};

    // Members are built in the order of their declaration, so the wallet and the canvas exist
    // before the ledger and before the constructor adds controls.
    DataController& wallet = Restart();
    Node& canvas = Make<Canvas>([](Canvas& root) { root.referenceHeight = 720; }).node();
    Ledger ledger;

    LedgerTest() {
        AddLabel(Control(canvas, "PaidBtn", {0, 0}), "Cost", "100");
        Control(canvas, "FreeBtn", {200, 0});
        AddLabel(Panel("ShopPanel/Offer"), "Amount", "+1,000");
        AddLabel(Panel("AttendancePanel/Days/Day1"), "Amount", "+50");
        RunFrames();
    }

    // Each control is 200 pixels square, so the touch points of the fixture are the centres of the
    // two.
    static Node& Control(Node& parent, std::string name, Vector2 corner) {
        Node& node = AddRect(parent, std::move(name), Placement::At({0, 0}, corner, {200, 200}));
        node.Add<Image>();
        node.Add<Button>();
        return node;
    }
    static void AddLabel(Node& parent, std::string name, std::string_view text) {
        AddRect(parent, std::move(name), Placement::Fill()).Add<Label>().SetText(text);
    }
    // Adds one nested node for each part of the path and returns the innermost, so that a label
    // can be found under its full path.
    Node& Panel(std::string_view path) {
        Node* panel = &canvas;
        for (const auto part : std::views::split(path, '/'))
            panel = &AddRect(*panel, std::string(part.begin(), part.end()), Placement::Fill());
        return *panel;
    }

    /// What the ledger says of a move, or nothing when it lets the move pass.
    std::string Verdict(std::string_view what, const std::function<void()>& move) {
        // The coins are reset before the ledger opens, so that the reset is not taken for a part
        // of the move. All the balances expected below count from 1000.
        wallet.ResetCoins(1000);
        ledger.Open();
        move();
        try {
            ledger.Settle(7, what);
            return "";
        } catch (const std::runtime_error& failure) {
            // Only the ledger's kind of failure becomes a verdict; an exception of another type
            // fails the test.
            return failure.what();
        }
    }
    void Spend(int coins) { EXPECT_TRUE(wallet.TrySpendCoins(coins, "Test")); }
    void Earn(int coins) { EXPECT_TRUE(wallet.EarnCoins(coins, "Test")); }
};

TEST_F(LedgerTest, LetsATouchedPriceBePaidOnceOrNotAtAll) {
    EXPECT_EQ(Verdict("paid", [&] { ledger.NotePress(priced), Spend(100); }), "");
    EXPECT_EQ(Verdict("refused", [&] { ledger.NotePress(priced); }), "");
    // The touch without a price must not wipe out the price that the other finger found.
    EXPECT_EQ(Verdict("two fingers", [&] { ledger.NotePress(unpriced), ledger.NotePress(priced), Spend(100); }), "");
    EXPECT_EQ(Verdict("a wait", [] {}), "");
}

TEST_F(LedgerTest, NamesTheMoveAndTheBalancesWhenCoinsAreLostOrMade) {
    // One ledger serves all the cases, so opening it must forget the last move. If the 100 touched
    // in the first case were remembered, the later spending without a priced touch would pass.
    const struct {
        std::string_view what;
        std::function<void()> move;
        std::string_view verdict;
    } faults[]{
        {"charged twice", [&] { ledger.NotePress(priced), Spend(100), Spend(100); },
         "after move 7 (charged twice), the wallet holds 800 coins where the ledger allows 1000 or 900: it held 1000, "
         "the touch showed a price of 100, and the game announced no reward"},
        {"over the price", [&] { ledger.NotePress(priced), Spend(150); },
         "holds 850 coins where the ledger allows 1000 or 900"},
        {"charged for nothing", [&] { ledger.NotePress(unpriced), Spend(100); },
         "holds 900 coins where the ledger allows 1000: it held 1000, the touch showed no price"},
        {"a price seen earlier", [&] { Spend(100); }, "holds 900 coins where the ledger allows 1000"},
        {"made unannounced", [&] { Earn(50); }, "holds 1050 coins where the ledger allows 1000"},
        {"a reward paid short",
         [&] { Log::Info("[DailyAttendance] Normal reward claimed. dayIndex=0, claimedToday=True"), Earn(40); },
         "holds 1040 coins where the ledger allows 1050: it held 1000, the touch showed no price, and the game "
         "announced rewards of 50 in all"},
    };
    // Only the first case holds the whole sentence; the others match the part that differs.
    for (const auto& [what, move, verdict] : faults) EXPECT_THAT(Verdict(what, move), HasSubstr(verdict)) << what;
}

TEST_F(LedgerTest, CreditsTheAmountsThatTheRewardPanelsShow) {
    EXPECT_EQ(Verdict("the day's reward",
                      [&] {
                          Log::Info("[DailyAttendance] Normal reward claimed. dayIndex=0, claimedToday=True");
                          Earn(50);
                      }),
              "");
    EXPECT_EQ(Verdict("doubled for an ad",
                      [&] {
                          // The reward for an ad is twice the label's amount, 2 x 50, although the
                          // label still shows +50.
                          Log::Info("[DailyAttendance] Ad reward claimed. dayIndex=0, claimedToday=True");
                          Earn(100);
                      }),
              "");
    EXPECT_EQ(Verdict("an ad in the shop, with a launch paid",
                      [&] {
                          // With the reward of 1000 the ledger allows 2000, or 1900 if the touched
                          // price was paid, and the move ends at 1900.
                          Log::Info("[Shop] Rewarded ad completed. +1000 coins");
                          ledger.NotePress(priced);
                          Earn(1000);
                          Spend(100);
                      }),
              "");
    // Day indexes count from 0 and the panel's nodes from 1, so index 3 looks for Day4. An amount
    // that can't be found is an error and is not taken as 0.
    EXPECT_THAT(Verdict("a day that no panel shows",
                        [&] {
                            Log::Info("[DailyAttendance] Normal reward claimed. dayIndex=3, claimedToday=True");
                            Earn(50);
                        }),
                HasSubstr("there is no AttendancePanel/Days/Day4/Amount"));
}

// Signs and commas are skipped. A text without digits, or a number too large for a 32-bit integer,
// gives nothing, so a wrapped value can't pass for a price.
TEST(ShownAmountTest, ReadsTheDigitsOfALabel) {
    EXPECT_EQ(ShownAmount("+1,000"), 1000);
    EXPECT_EQ(ShownAmount("100"), 100);
    EXPECT_EQ(ShownAmount("Double"), std::nullopt);
    EXPECT_EQ(ShownAmount("99999999999"), std::nullopt);
}

} // namespace
} // namespace pelmora
