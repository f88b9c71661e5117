#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "wallet/NamedOperations.h"
#include "wallet/rewards/Attendance.h"

namespace pelmora {

/// The calendar that pays once a day, and double after an ad. It reads its state each time it is shown.
class DailyAttendancePopup : public Component, public NamedOperations {
public:
    /// Any of these may be unset.
    struct DaySlot {
        Ref<Button> normalButton;
        Ref<Button> adButton;
        Ref<Label> label;
        Ref<Image> icon;
        Ref<Node> clearMark; ///< On the days that are claimed.
        Ref<Node> focus; ///< On the day that can be.
        Ref<Label> normalText;
        Ref<Label> adText;
    };

    std::array<DaySlot, Attendance::days> daySlots;
    std::array<int, Attendance::days> rewardAmounts{50, 75, 100, 125, 150, 175, 200};
    Ref<Node> redDot; ///< Shown while today's reward waits.

    /// Raised when a claim is refused because the day could not be stored. Like the wallet's faults, it belongs to no
    /// panel, so that the scene that tells the player listens before any panel is shown.
    static inline Event<> OnUnrecorded;

    /// Also rolls the stored state over to today.
    static bool HasRewardAvailableToday();

    // These ignore every slot but today's, and leave it open when the wallet cannot store the coins or the
    // preferences the day.
    void OnClickRewardNormal(int dayIndex) { Claim(dayIndex, false); }
    void GrantAdRewardForDay(int dayIndex) { Claim(dayIndex, true); }
    void GrantAdReward_Today() { GrantAdRewardForDay(attendance.currentDayIndex); }
    /// "GrantAdReward_Today", and "GrantAdReward_Day1" to "GrantAdReward_Day7".
    std::vector<Operation> Operations() override;

private:
    void Awake() override;
    void OnEnable() override;
    void Claim(int dayIndex, bool viaAd);
    void Draw();

    Attendance attendance;
};

} // namespace pelmora
