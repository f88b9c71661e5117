/*
 * Checks that daily rewards and rewarded ads pay once, and only when both the claim and the coins
 * can be stored. The attendance fixture builds a wallet and a seven-slot calendar, moves the
 * device's clock, and reopens the panel on preferences read afresh from disk. Its tests then press
 * the buttons and read the slots back as a short picture. The shop test follows a paid ad from the
 * balance to the label and the analytics log.
 */
#include "engine/services/LogAnalytics.h"
#include "wallet/WalletTest.h"
#include "wallet/rewards/AnalyticsInitializer.h"
#include "wallet/rewards/DailyAttendancePopup.h"
#include "wallet/rewards/ShopPanelController.h"

namespace pelmora {
namespace {

class AttendanceTest : public WalletTest {
protected:
    // Members are initialised in the order of declaration, so the wallet stands before the
    // calendar is made. The reference holds as long as no test calls Restart again, which would
    // destroy the wallet's node.
    DataController& wallet = Restart();
    DailyAttendancePopup& calendar = Make<DailyAttendancePopup>([](DailyAttendancePopup& popup) {
        for (auto& slot : popup.daySlots) {
            slot.normalButton = popup.node().CreateChild("Claim").Add<Button>();
            slot.clearMark = popup.node().CreateChild("Mark");
            slot.focus = popup.node().CreateChild("Focus");
        }
        popup.redDot = popup.node().CreateChild("Dot");
    });

    void ComeBackAfter(int days) {
        // Zero days reopens the panel on the same day, and a negative number sets the clock back.
        // The preferences are reopened while the panel is off, so when it comes on it sees what
        // was stored, not what was still in memory.
        Device::Get().utcOffset += std::chrono::days(days);
        calendar.node().SetActive(false);
        Preferences::Open(preferences);
        calendar.node().SetActive(true);
    }

    /// Presses every day's button, and returns what that paid.
    int PressAll() {
        const int before = wallet.GetCoins();
        // Calls the handlers directly, past the interactable flag, so the calendar itself has to
        // refuse the days that are not open.
        for (const auto& slot : calendar.daySlots) slot.normalButton->onClick();
        return wallet.GetCoins() - before;
    }

    /// x for a claimed day, and o for the one that can be.
    std::string Picture() const {
        std::string days;
        for (const auto& slot : calendar.daySlots) {
            days += slot.clearMark->IsActive() ? 'x' : slot.focus->IsActive() ? 'o' : '.';
            // Holds in whatever state a test asks for the picture: a button can be pressed exactly
            // when its day has the focus.
            EXPECT_EQ(slot.normalButton->interactable, slot.focus->IsActive());
        }
        return days;
    }
};

TEST_F(AttendanceTest, WalksSevenDaysPayingOnceEachAndStartsOver) {
    // The eighth amount is the first day's again. Claims fall on 15 to 22 June, and the last
    // return moves the clock to the 23rd: opening the panel stores that date, though nothing has
    // been claimed on it.
    for (const int amount : {50, 75, 100, 125, 150, 175, 200, 50}) {
        EXPECT_TRUE(DailyAttendancePopup::HasRewardAvailableToday());
        EXPECT_TRUE(calendar.redDot->IsActive());
        EXPECT_EQ(PressAll(), amount);
        ComeBackAfter(0);
        EXPECT_EQ(PressAll(), 0);
        EXPECT_FALSE(DailyAttendancePopup::HasRewardAvailableToday());
        EXPECT_FALSE(calendar.redDot->IsActive());
        ComeBackAfter(1);
    }
    EXPECT_EQ(Picture(), "xo.....");
    EXPECT_EQ(Preferences::GetString("Attendance_LastDate"), "20250623");
}

TEST_F(AttendanceTest, StartsOverAfterAMissedDayAnUnclaimedOneOrAClockSetBack) {
    // Each round claims the first day and returns on the second. Coming back two days after a
    // claim skips a day, coming back one day after no claim leaves the second day unused, and -1
    // is a clock set back. Each ends on an open first day, where the next round begins.
    for (const auto& [claimed, days] : {std::pair{true, 2}, {false, 1}, {true, -1}}) {
        PressAll();
        ComeBackAfter(1);
        if (claimed) PressAll();
        EXPECT_EQ(Picture(), claimed ? "xx....." : "xo.....");
        ComeBackAfter(days);
        EXPECT_EQ(Picture(), "o......");
    }
}

TEST_F(AttendanceTest, AnAdDoublesTodayAndNoOtherDay) {
    PressAll();
    ComeBackAfter(1);
    // On the second day the call for day 5 pays nothing, the one for day 2 pays 2 * 75, and the
    // one for today finds the day claimed. Call returns true for all three, so it does not tell
    // whether anything was paid.
    for (const char* name : {"GrantAdReward_Day5", "GrantAdReward_Day2", "GrantAdReward_Today"})
        EXPECT_TRUE(NamedOperations::Call(&calendar, name));
    EXPECT_EQ(PressAll(), 0);
    EXPECT_EQ(wallet.GetCoins(), 1000 + 50 + 2 * 75);
}

TEST_F(AttendanceTest, ADayThatWasNotPaidStaysOpenUnlessItIsWorthNothing) {
    BreakNextSave();
    EXPECT_EQ(PressAll(), 0);
    EXPECT_TRUE(Logged("Save deferred"));
    EXPECT_FALSE(Logged("reward claimed"));
    EXPECT_TRUE(DailyAttendancePopup::HasRewardAvailableToday());
    // Saving is still broken here. A day worth nothing can be claimed all the same, as no coins
    // have to be stored for it.
    calendar.rewardAmounts[0] = 0;
    PressAll();
    EXPECT_EQ(Picture(), "x......");
}

TEST_F(AttendanceTest, ADayThatCannotBeStoredIsRefusedAndPaysNothing) {
    int refused = 0;
    DailyAttendancePopup::OnUnrecorded.Add(this, [&refused] { ++refused; });
    // A folder in the place of the draft blocks saving the preferences but not the wallet's own
    // file. That this file stays unchanged shows that a claim which cannot be recorded does not
    // reach the coins.
    const std::filesystem::path blocked = preferences.string() + ".tmp";
    std::filesystem::create_directory(blocked);
    const auto coins = ReadFile(file);
    EXPECT_EQ(PressAll(), 0);
    calendar.GrantAdReward_Today();
    // One refusal for the open day's button and one for the ad; the six presses on closed days add
    // none.
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(ReadFile(file), coins);
    EXPECT_EQ(Picture(), "o......");

    std::filesystem::remove(blocked);
    EXPECT_EQ(PressAll(), 50);
    ComeBackAfter(0);
    EXPECT_EQ(Picture(), "x......");
    EXPECT_EQ(refused, 2);
}

TEST_F(AttendanceTest, ASlotOutsideTheCalendarIsDamageThatIsSetAside) {
    const std::filesystem::path aside = preferences.string() + ".damaged";
    // 99 and -3 are readable numbers outside the seven slots, so the other entry, kept, survives.
    // The last number is 2^64 - 1, too large for an int, and with it kept is lost and reads as 0.
    for (const auto& [day, kept] : {std::pair{"99", 5}, {"-3", 5}, {"18446744073709551615", 0}}) {
        calendar.node().SetActive(false);
        const std::string stored = fmt::format(
            R"({{"Attendance_CurrentDay": {}, "Attendance_ClaimedToday": 1, "Attendance_LastDate": "20250615", )"
            R"("kept": 5}})",
            day);
        ASSERT_TRUE(WriteFileAtomically(preferences, stored));
        Preferences::Open(preferences);
        EXPECT_TRUE(DailyAttendancePopup::HasRewardAvailableToday()) << day;
        calendar.node().SetActive(true);
        EXPECT_EQ(Picture(), "o......") << day;
        EXPECT_EQ(PressAll(), 50) << day;
        // The copy set aside must hold the very text that was found, including what could not be
        // used. It is removed after each case so that the next cannot pass on an old copy.
        EXPECT_EQ(ReadFile(aside), stored) << day;
        EXPECT_EQ(Preferences::GetInt("kept"), kept) << day;
        std::filesystem::remove(aside);
    }
}

TEST_F(AttendanceTest, ADateThatIsNoneRestartsTheCalendar) {
    // None of these is a date: 20250230 would be 30 February, the third has seven digits, and the
    // last has eight characters but one is a sign.
    for (const char* date : {"", "20250230", "2025615", "-2025061"}) {
        Preferences::SetString("Attendance_LastDate", date);
        Preferences::SetInt("Attendance_CurrentDay", 4);
        Preferences::SetInt("Attendance_ClaimedToday", 1);
        EXPECT_TRUE(DailyAttendancePopup::HasRewardAvailableToday());
        ComeBackAfter(0);
        EXPECT_EQ(Picture(), "o......") << date;
    }
}

TEST_F(AttendanceTest, ThePanelDatesAnUndatedDayTodayAndKeepsItsSlot) {
    // Slots count from zero, so 3 is the fourth. Claimed, it gives four marks; unclaimed, three
    // marks and the focus.
    for (const auto& [date, claimed, picture] : {std::tuple{"", 1, "xxxx..."}, {"20250230", 0, "xxxo..."}}) {
        calendar.node().SetActive(false);
        Preferences::SetString("Attendance_LastDate", date);
        Preferences::SetInt("Attendance_CurrentDay", 3);
        Preferences::SetInt("Attendance_ClaimedToday", claimed);
        calendar.node().SetActive(true);
        EXPECT_EQ(Picture(), picture) << date;
        // Reopening drops whatever is only in memory, so the date must already be on disk.
        Preferences::Open(preferences);
        EXPECT_EQ(Preferences::GetString("Attendance_LastDate"), "20250615") << "stored at once";
    }
}

using ShopTest = WalletTest;

TEST_F(ShopTest, ReportsOnlyWhatWasPaid) {
    Restart();
    Make<LogAnalytics>();
    Make<AnalyticsInitializer>();
    auto& shop =
        Make<ShopPanelController>([](ShopPanelController& panel) { panel.coinText = panel.node().Add<Label>(); });
    const std::string event = "reward_ad_completed ad_type=rewarded reward_type=experiment_point amount=150";

    // Pays 150 at once, before any frame has run; only the analytics event is missing. The second
    // reward comes after the frames and is reported.
    shop.OnClickRewardAd();
    EXPECT_EQ(shop.coinText->Text(), "1,150");
    EXPECT_FALSE(Logged(event)) << "analytics is not ready yet";
    RunFrames();
    shop.OnRewardAdCompleted();
    EXPECT_TRUE(Logged(event));
    EXPECT_TRUE(Logged("Rewarded ad completed. +150 coins"));

    BreakNextSave();
    // The label stays at 1,300 instead of going to 1,450: a reward that was not stored is neither
    // shown nor reported.
    shop.OnRewardAdCompleted();
    EXPECT_TRUE(Logged("Save deferred"));
    EXPECT_FALSE(Logged("completed"));
    EXPECT_EQ(shop.coinText->Text(), "1,300");
}

} // namespace
} // namespace pelmora
