/*
 * Drives a wallet through payments, faults and restarts, and compares its balance with what is on
 * disk. Restart destroys the running wallet, reopens the preferences and makes a new one, so a
 * balance read after it comes from the wallet file, from the copy mirrored in the preferences or,
 * with neither, from the starting 1000 coins. The fault tests first damage one of those places or
 * block the save, then look at the balance, the faults told through OnFault, the log and the
 * shop's node.
 */
#include "wallet/Payment.h"
#include "wallet/WalletTest.h"

namespace pelmora {
namespace {

using DataControllerTest = WalletTest;
using testing::ElementsAre;
using testing::Pair;

TEST_F(DataControllerTest, SpendsAndEarnsWithinItsLimitsAndTellsOfEachChange) {
    DataController& wallet = Restart();
    std::vector<std::pair<int, int>> changes;
    std::vector<int> refused;
    // Added ahead of the recording listener, so the list of changes below also shows that an
    // exception in one listener does not keep the next from being told.
    wallet.OnCoinsChanged.Add(this, [](int, int) { throw std::runtime_error("A faulty view"); });
    // Reads the balance inside the call instead of taking the new value passed in: the wallet must
    // already have changed when it tells.
    wallet.OnCoinsChanged.Add(this, [&](int old, int) { changes.emplace_back(old, wallet.GetCoins()); });
    wallet.OnInsufficientCoins.Add(this, [&](int cost) { refused.push_back(cost); });

    // Encrypting one record twice gives different bytes, so an equal file means that the refused
    // calls did not save at all.
    const auto stored = ReadFile(file);
    EXPECT_FALSE(wallet.TrySpendCoins(1001, "Test"));
    EXPECT_FALSE(wallet.EarnCoins(-5, "Test"));
    EXPECT_EQ(ReadFile(file), stored);
    // A negative cost succeeds but changes nothing: no pair for it appears in the list below.
    EXPECT_TRUE(wallet.TrySpendCoins(-5, "Test"));
    EXPECT_TRUE(wallet.TrySpendCoins(1000, "Test"));
    // Leaves room for 647 coins below 2,147,483,647, the largest int. Earning 1000 fills the
    // wallet to that limit and still succeeds, and the next coin is refused. The reset to -1 gives
    // the starting 1000.
    wallet.ResetCoins(2'147'483'000);
    EXPECT_TRUE(wallet.EarnCoins(1000, "Test"));
    EXPECT_FALSE(wallet.EarnCoins(1, "Test")) << "a full wallet takes nothing";
    wallet.ResetCoins(-1);

    EXPECT_THAT(refused, ElementsAre(1001));
    EXPECT_THAT(changes, ElementsAre(Pair(1000, 0), Pair(0, 2'147'483'000), Pair(2'147'483'000, 2'147'483'647),
                                     Pair(2'147'483'647, 1000)));
    EXPECT_TRUE(Logged("Balance listener failed: runtime_error"));
}

TEST_F(DataControllerTest, StoresOnlyWhatItIsAskedTo) {
    // With false as the last argument the coin stays in memory, and destroying the wallet does not
    // save it. The total at the end is therefore 1000 + 2, not 1003.
    Restart().EarnCoins(1, "Test", false);
    EXPECT_EQ(Restart().GetCoins(), 1000);
    DataController::I->EarnCoins(2, "Test", false);
    DataController::I->Save();
    EXPECT_EQ(Restart().GetCoins(), 1002);
}

TEST_F(DataControllerTest, DerivesItsKeyOnlyOnce) {
    DataController& wallet = Restart();
    // The wallet saves while the device has another identifier. The file opens after the old one
    // is put back only if that save used the key derived at the start.
    const std::string identifier = std::exchange(Device::Get().identifier, "would give another key");
    wallet.EarnCoins(1, "Test");
    Device::Get().identifier = identifier;
    EXPECT_EQ(Restart().GetCoins(), 1001);
}

TEST_F(DataControllerTest, RestoresAMissingFileFromTheMirror) {
    Restart().EarnCoins(7, "Test");
    std::filesystem::remove(file);
    EXPECT_EQ(Restart().GetCoins(), 1007);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(DataControllerTest, AtStartAFileThatIsGoneIsFoundInThePreferencesSetAsideThenOrItsLossIsTold) {
    namespace fs = std::filesystem;
    std::vector<WalletFault> told;
    DataController::OnFault.Add(this, [&told](WalletFault fault) { told.push_back(fault); });
    const auto rewrite = [this](const std::function<std::string(std::string)>& change) {
        ASSERT_TRUE(WriteFileAtomically(preferences, change(ReadFile(preferences).value())));
    };
    // Drops the last closing brace and what follows, so the text is no longer whole JSON though
    // the wallet's copy is still in it.
    const auto cut = [](std::string text) { return text.substr(0, text.rfind('}')); };
    const auto withoutFile = [this](std::function<void()> damage) {
        // The file goes first: a damage step that restarts the wallet itself must already find it
        // missing.
        return [this, damage = std::move(damage)] { fs::remove(file), damage(); };
    };
    const struct {
        const char* what;
        std::function<void()> inject;
        int coins;
        std::vector<WalletFault> told;
    } cases[]{
        {"cut", withoutFile([&] { rewrite(cut); }), 5000, {}},
        {"a value of another kind",
         withoutFile([&] { rewrite([](std::string text) { return text.replace(0, 1, R"({"sound": true,)"); }); }),
         5000,
         {}},
        {"grown out of all measure",
         withoutFile([this] { fs::resize_file(preferences, std::uintmax_t{1} << 40); }),
         5000,
         {}},
        {"wiped", withoutFile([&] { rewrite([](const std::string&) { return "\x01"; }); }), 1000, {WalletFault::Lost}},
        {"a copy that was changed",
         withoutFile([&] {
             rewrite([&cut](std::string text) {
                 // The key's name is 21 characters long, so 40 from its start lies within the
                 // stored copy. The swap always changes the character, and the copy must then be
                 // refused, not restored.
                 char& inside = text.at(text.find("Vantor.App.Persistent") + 40);
                 inside = inside == 'A' ? 'B' : 'A';
                 return cut(text);
             });
         }),
         1000,
         {WalletFault::Lost}},
        {"set aside at an earlier start, its coins spent since",
         withoutFile([&] {
             // The inner restart recovers 5000 coins from the cut preferences, and spending leaves
             // 1000. With the file and the mirror then gone, a balance of 5000 would mean that the
             // outdated set-aside copy had been brought back.
             rewrite(cut);
             Restart().TrySpendCoins(4000, "Test");
             fs::remove(file);
             Preferences::Remove("Vantor.App.Persistent");
             ASSERT_TRUE(Preferences::Save());
         }),
         1000,
         {}},
        {"beside a file that is newer",
         [&] {
             // Taken before the spending, so this copy still says 5000 while the file says 3000.
             // The file has to win.
             const std::string older = ReadFile(preferences).value();
             DataController::I->TrySpendCoins(2000, "Test");
             ASSERT_TRUE(WriteFileAtomically(preferences, cut(older)));
         },
         3000,
         {}},
        {"beside a file that cannot be read",
         [this] { AtomicWalletFile::Write(file, "-garbage"); },
         0,
         {WalletFault::Paused}},
    };
    for (const auto& [what, inject, coins, expected] : cases) {
        SCOPED_TRACE(what);
        // Also removes copies set aside by the case before, which could otherwise be found by this
        // one.
        for (const fs::directory_entry& entry : fs::directory_iterator(preferences.parent_path()))
            if (entry.path().filename().string().starts_with("preferences.json")) fs::remove(entry.path());
        fs::remove(file);
        Restart().EarnCoins(4000, "Test");
        inject();
        told.clear();
        EXPECT_EQ(Restart().GetCoins(), coins);
        // Restart runs its frames before it makes the wallet, so the new one needs some of its own
        // before its faults are compared.
        RunFrames();
        EXPECT_EQ(told, expected);
        EXPECT_EQ(Restart().GetCoins(), coins) << "as it was stored";
        Logged("Payments are paused");
    }
}

TEST_F(DataControllerTest, ASecondWalletGivesWayToTheFirst) {
    DataController& first = Restart();
    first.EarnCoins(5, "Test");
    // The key is changed so that any load or save by the second wallet would leave a trace of its
    // own in the preferences.
    const Ref<DataController> second = Make<DataController>([](DataController& copy) { copy.prefsKey = "Another"; });
    RunFrames();
    EXPECT_EQ(DataController::I.Get(), &first);
    EXPECT_FALSE(second) << "its node is gone";
    EXPECT_FALSE(Preferences::Has("Another")) << "it neither loaded nor saved";
    EXPECT_EQ(DataController::I->GetCoins(), 1005);
}

TEST_F(DataControllerTest, OnlyAShortageOpensTheShopAndAStoreThatFailsSaysSo) {
    std::vector<WalletFault> faults;
    DataController::OnFault.Add(this, [&faults](WalletFault fault) { faults.push_back(fault); });
    Node& shop = World::Create("Shop");
    const struct {
        WalletFault fault;
        std::function<void()> inject;
        const char* logged;
    } cases[]{{WalletFault::Unsaved, [this] { BreakNextSave(); }, "Save deferred"},
              {WalletFault::Unreadable, [this] { AtomicWalletFile::Write(file, "-garbage"), Restart(); },
               "Payments are paused"}};
    for (const auto& [fault, inject, logged] : cases) {
        Restart();
        inject();
        shop.SetActive(false);
        faults.clear();
        EXPECT_FALSE(PayOrOpenShop(100, "Test", &shop));
        EXPECT_FALSE(DataController::I->EarnCoins(150, "Test"));
        // One fault for each refused call, the payment and the earning.
        EXPECT_THAT(faults, ElementsAre(fault, fault));
        EXPECT_FALSE(shop.IsActive());
        EXPECT_TRUE(Logged(logged));
        EXPECT_FALSE(Logged("Not enough coins!"));
        MendSaving();
        std::filesystem::remove(file);
    }
}

TEST_F(DataControllerTest, ARefusedPaymentOpensTheShop) {
    Node& shop = World::Create("Shop");
    shop.SetActive(false);
    // With no wallet at all, a payment is refused, and the shop may be null.
    EXPECT_FALSE(PayOrOpenShop(1, "Without a wallet", nullptr));
    Restart();
    EXPECT_TRUE(PayOrOpenShop(600, "Test", &shop));
    EXPECT_FALSE(shop.IsActive());
    // 400 coins are left after the first payment, so the same price is now a shortage.
    EXPECT_FALSE(PayOrOpenShop(600, "Test", &shop));
    EXPECT_TRUE(shop.IsActive());
    EXPECT_TRUE(Logged("Not enough coins!"));
}

} // namespace
} // namespace pelmora
