/*
 * Loads the calendar's state from the preferences, moves it to a new date and writes it back.
 * RollOverTo changes only the object in hand, so its callers have to store the result.
 */
#include "wallet/rewards/Attendance.h"

#include "engine/storage/Preferences.h"

namespace pelmora {
namespace {

using namespace std::chrono;

constexpr std::string_view KEY_CURRENT_DAY = "Attendance_CurrentDay";
constexpr std::string_view KEY_LAST_DATE = "Attendance_LastDate";
constexpr std::string_view KEY_CLAIMED_TODAY = "Attendance_ClaimedToday";

/// Exactly "yyyyMMdd".
std::optional<sys_days> ParseDate(const std::string& text) {
    // Eight digits fit an int, so stoi cannot throw.
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int digits = std::stoi(text);
    // 20240315 splits into 2024, 3 and 15. 20240230 splits as well, but ok() refuses it.
    const year_month_day date = year(digits / 10'000) / (digits / 100 % 100) / (digits % 100);
    return date.ok() ? std::optional<sys_days>(date) : std::nullopt;
}

} // namespace

Attendance Attendance::Load() {
    const int day = Preferences::GetInt(KEY_CURRENT_DAY);
    if (day < 0 || day >= days) {
        Preferences::Reject(KEY_CURRENT_DAY);
        return {};
    }
    return {day, Preferences::GetInt(KEY_CLAIMED_TODAY) == 1, ParseDate(Preferences::GetString(KEY_LAST_DATE))};
}

void Attendance::Store() const {
    // Throws when there is no date, before anything is written.
    const year_month_day date = lastDate.value();
    Preferences::SetInt(KEY_CURRENT_DAY, currentDayIndex);
    Preferences::SetInt(KEY_CLAIMED_TODAY, claimedToday ? 1 : 0);
    Preferences::SetString(KEY_LAST_DATE,
                           fmt::format("{:04}{:02}{:02}", static_cast<int>(date.year()),
                                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())));
    Preferences::Save();
}

bool Attendance::RollOverTo(sys_days today) {
    if (lastDate == today) return false;
    // Slot 2 claimed yesterday gives slot 3, and slot 6 wraps to 0. A gap, an unclaimed day, a
    // missing date or a clock set back gives slot 0.
    const bool streak = claimedToday && lastDate == today - std::chrono::days(1);
    *this = {streak && currentDayIndex < days - 1 ? currentDayIndex + 1 : 0, false, today};
    return true;
}

} // namespace pelmora
