/*
 * Draws the seven-day calendar and pays for its current slot, either straight from a button or
 * doubled through an ad operation. Showing the popup loads the state, rolls it over to today and
 * draws it. A claim then works on that loaded copy: it pays the wallet, stores the day and draws
 * again. Slots count from 0 in the code and from 1 in operation names and coin reasons.
 */
#include "wallet/rewards/DailyAttendancePopup.h"

#include "engine/scene/Log.h"
#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

constexpr Color ACTIVE_TEXT_COLOR = Color::Hex(0xA7BBCA);
constexpr Color INACTIVE_TEXT_COLOR = Color::Hex(0x243950);
constexpr float ICON_ALPHA_ACTIVE = 1;
constexpr float ICON_ALPHA_INACTIVE = 80.0f / 255;
constexpr float TEXT_ALPHA_ACTIVE = 1;
constexpr float TEXT_ALPHA_INACTIVE = 80.0f / 255;

} // namespace

bool DailyAttendancePopup::HasRewardAvailableToday() {
    Attendance stored = Attendance::Load();
    // Stored only on a change of date, so asking again on the same day writes nothing.
    if (stored.RollOverTo(Device::Get().LocalDate())) stored.Store();
    return !stored.claimedToday;
}

std::vector<NamedOperations::Operation> DailyAttendancePopup::Operations() {
    std::vector<Operation> all{{"GrantAdReward_Today", [this] { GrantAdReward_Today(); }}};
    // GrantAdReward_Day3, for example, claims slot 2.
    for (int i = 0; i < Attendance::days; ++i)
        all.push_back({fmt::format("GrantAdReward_Day{}", i + 1), [this, i] { GrantAdRewardForDay(i); }});
    return all;
}

void DailyAttendancePopup::Awake() {
    for (int i = 0; i < Attendance::days; ++i) {
        const DaySlot& slot = daySlots[i];
        // The ad buttons get no handler here: their reward arrives through an operation.
        if (slot.normalButton) slot.normalButton->onClick.Add(this, [this, i] { OnClickRewardNormal(i); });
        SetActive(slot.clearMark, false);
        SetActive(slot.focus, false);
    }
    SetActive(redDot, false);
}

void DailyAttendancePopup::OnEnable() {
    const std::chrono::sys_days today = Device::Get().LocalDate();
    attendance = Attendance::Load();
    const bool undated = !attendance.lastDate;
    // An undated state is taken for today's and keeps its slot and its claimed mark. RollOverTo
    // then sees no change, so undated has to ask for the store itself.
    if (undated) attendance.lastDate = today;
    if (attendance.RollOverTo(today) || undated) attendance.Store();
    Draw();
}

void DailyAttendancePopup::Claim(int dayIndex, bool viaAd) {
    // Before the first OnEnable there is no date, and nothing is open. Both ways of claiming share
    // one mark, so a normal claim also closes the day to the ad.
    const bool open = attendance.lastDate && !attendance.claimedToday && dayIndex == attendance.currentDayIndex;
    if (!open || dayIndex < 0 || dayIndex >= Attendance::days) return;
    // With the default amounts, slot 2 pays 100, or 200 after an ad.
    const int amount = rewardAmounts[dayIndex] * (viaAd ? 2 : 1);
    const std::string reason = viaAd ? fmt::format("Daily attendance day {0} (x2 via ad)", dayIndex + 1)
                                     : fmt::format("Daily attendance day {0}", dayIndex + 1);
    // The coins are stored before the day, so that nothing between the two saves loses a coin. A day that could not
    // be stored would be paid again at every start, so the store is tried before anything is paid.
    if (!Preferences::SaveEvenUnchanged()) return OnUnrecorded();
    // An amount of zero or less skips the wallet and still closes the day.
    if (amount > 0 && !(DataController::I && DataController::I->EarnCoins(amount, reason))) return;

    attendance.claimedToday = true;
    attendance.Store();
    Draw();
    if (viaAd)
        LOG_INFO("[DailyAttendance] Ad reward claimed. dayIndex={0}, claimedToday={1}", dayIndex, "True");
    else
        LOG_INFO("[DailyAttendance] Normal reward claimed. dayIndex={0}, claimedToday={1}", dayIndex, "True");
}

void DailyAttendancePopup::Draw() {
    for (int i = 0; i < Attendance::days; ++i) {
        const DaySlot& slot = daySlots[i];
        const bool current = i == attendance.currentDayIndex;
        const bool active = current && !attendance.claimedToday;
        for (Button* button : {slot.normalButton, slot.adButton})
            if (button) button->interactable = active;
        if (slot.label) slot.label->color = active ? ACTIVE_TEXT_COLOR : INACTIVE_TEXT_COLOR;
        for (Label* text : {slot.normalText, slot.adText})
            if (text) text->color.a = active ? TEXT_ALPHA_ACTIVE : TEXT_ALPHA_INACTIVE;
        if (slot.icon) slot.icon->color.a = active ? ICON_ALPHA_ACTIVE : ICON_ALPHA_INACTIVE;
        // With slot 2 current, slots 0 and 1 are marked, and 2 joins them once it is claimed.
        SetActive(slot.clearMark, i < attendance.currentDayIndex || (current && attendance.claimedToday));
        SetActive(slot.focus, active);
    }
    SetActive(redDot, !attendance.claimedToday);
}

} // namespace pelmora
