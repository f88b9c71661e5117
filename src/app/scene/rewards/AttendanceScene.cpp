/*
 * Builds the attendance calendar: a dialog opened from the top bar, with a cell for each day. The
 * popup component is added before the cells, because their amounts are read from it, and each
 * finished cell is stored back into it as a slot. Each day's ad button is also registered with the
 * ads manager, under a reward name of its own.
 */
#include "app/scene/rewards/RewardsScene.h"
#include "app/ui/Popups.h"
#include "wallet/ads/Kestrune_AdsManager.h"
#include "wallet/rewards/DailyAttendancePopup.h"

namespace pelmora {
namespace {

using namespace widgets;

// Shared by the row and by the icon's position inside a cell, so the two change together.
constexpr float cellHeight = 424;
constexpr float pad = 8;

// Builds one cell and returns references to the parts that change with the day's state. Days count
// from 1.
DailyAttendancePopup::DaySlot AddDay(Node& row, int day, int amount) {
    DailyAttendancePopup::DaySlot slot;
    Node& cell = AddBox(row, fmt::format("Day{}", day), {}, theme::card).node();
    ShareWidth(cell);

    // The calendar writes a day in dark ink, and today in light: so the band is pale, and the focus covers it.
    const Placement band = TopStrip(48, pad, pad, pad);
    AddBox(cell, "Band", band, theme::muted.Scaled(0.85f), 10);
    Image& focus = AddBox(cell, "Focus", Placement::Fill(), theme::ink);
    focus.borderWidth = 3;
    focus.borderColor = theme::accent;
    slot.focus = focus.node();
    slot.label = AddCaption(cell, "Label", band, theme::Line(28, Align::Center, Font::Bold), "ATTENDANCE_DAY",
                            theme::text, {{"", day}});

    // The icon grows with the day, from 70 on day 1 to 76 on day 2 and so on.
    const float iconSize = 64 + 6 * static_cast<float>(day);
    // Measured from the cell's middle: 424 / 2 - 120 = 92 above it, which puts the icon's centre
    // 120 below the top edge.
    const Vector2 iconCenter{0, cellHeight / 2 - 120};
    slot.icon = AddIcon(cell, "Icon", Placement::At(anchor::center, iconCenter, {iconSize, iconSize}),
                        day == Attendance::days ? "redeem" : "monetization_on", theme::coin);
    AddLabel(cell, "Amount", TopStrip(52, 176), theme::Line(38, Align::Center, Font::Bold), theme::coin,
             Format("+{0}", amount));

    // This button stands above the ad button: that one starts at pad + 2 = 10 and is `touch` high,
    // and this one starts at `touch` + 18, which leaves a gap of one pad.
    slot.normalButton = AddTextButton(cell, "NormalBtn", BottomStrip(theme::touch, theme::touch + 2 * pad + 2, 10, 10),
                                      "ATTENDANCE_CLAIM");
    slot.adButton =
        AddTextButton(cell, "AdBtn", BottomStrip(theme::touch, pad + 2, 10, 10), "ATTENDANCE_DOUBLE", Tone::Primary);
    slot.normalText = slot.normalButton->node().Find<Label>("Text");
    slot.adText = slot.adButton->node().Find<Label>("Text");

    // Added last so that it lies over the rest of the cell. The seal uses the icon's centre and so
    // lands right on the icon.
    slot.clearMark = AddBox(cell, "ClearMark", Placement::Fill(), theme::ink.WithAlpha(0.55f)).node();
    Image& seal =
        AddBox(*slot.clearMark, "Seal", Placement::At(anchor::center, iconCenter, {96, 96}), theme::accent, 48);
    AddIcon(seal.node(), "Icon", Placement::Fill(14, 14, 14, 14), "check", theme::ink);
    return slot;
}

} // namespace

void BuildAttendance(MainScene& scene) {
    Node& dialog = AddDialog(*scene.canvas, "AttendancePanel", "ATTENDANCE_TITLE", 1360);
    Lift(dialog, order::attendance);
    Button& open = *scene.canvas->Find<Button>("TopBar/MainTopMenu/RewardBtn");
    ShowOnClick(open, dialog);
    ShowOnClick(AddCloseButton(dialog), dialog, false);
    AddCaption(dialog, "Description", {}, theme::Paragraph(28), "ATTENDANCE_HINT", theme::muted);

    auto& calendar = dialog.Add<DailyAttendancePopup>();
    // The dot hangs on the top bar's button and not in the dialog, so it can be seen while the
    // calendar is closed.
    calendar.redDot =
        AddBox(open.node(), "RedDot", Placement::At(anchor::topRight, {4, 4}, {20, 20}), theme::coin, 10).node();
    calendar.redDot->SetActive(false);
    auto& ads = Built<Kestrune_AdsManager>();
    Node& row = AddRow(dialog, "Days", cellHeight, 12);
    for (int day = 1; day <= Attendance::days; ++day) {
        // Days count from 1 and the arrays from 0. The reference is to the slot stored in the
        // calendar, not to a passing copy.
        const auto& slot = calendar.daySlots[day - 1] = AddDay(row, day, calendar.rewardAmounts[day - 1]);
        // The reward is named by text, such as "GrantAdReward_Day1", so the compiler will not
        // catch a name that the calendar does not know.
        ads.AddReward(*slot.adButton, calendar, fmt::format("GrantAdReward_Day{}", day));
    }
}

} // namespace pelmora
