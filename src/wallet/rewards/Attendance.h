#pragma once

#include <chrono>
#include <optional>

namespace pelmora {

/// Where the player stands in the seven-day calendar, as the preferences keep it.
struct Attendance {
    static constexpr int days = 7;

    int currentDayIndex = 0;
    bool claimedToday = false;
    std::optional<std::chrono::sys_days> lastDate; ///< The local date that the other two speak of.

    /// A slot out of the calendar is damage: the preferences set their file aside, and the calendar starts over.
    static Attendance Load();
    /// Saves the preferences. It needs a date.
    void Store() const;
    /// Moves on a slot after a claimed yesterday, and starts over after anything else. Tells whether the date changed.
    bool RollOverTo(std::chrono::sys_days today);
};

} // namespace pelmora
