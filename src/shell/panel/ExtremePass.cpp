/*
 * Sells a timed pass for an edit and keeps the end of that pass in the preferences. The popup
 * holds the edit while it asks: Yes pays, stores the new end and then runs the edit, while No
 * drops it. The status update shows the time left and ends the pass once none remains. An end of
 * zero stands for no pass.
 */
#include "shell/panel/ExtremePass.h"

#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"
#include "shell/audio/AudioManager.h"
#include "shell/panel/ButtonRow.h"
#include "wallet/Payment.h"

#include <charconv>

namespace pelmora {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days calendarStart = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days calendarEnd = chrono::year(10000) / 1 / 1;

} // namespace

ExtremePass::Ticks ExtremePass::Now() {
    // Ticks are counted from the first day of year 1, not from the system clock's epoch, and
    // loading checks them against the same calendar.
    return chrono::floor<Ticks>(Device::Get().utcNow()) - calendarStart;
}

void ExtremePass::LoadExtremePass() {
    const std::string text = Preferences::GetString(EXTREME_PASS_KEY, "0");
    const char* textEnd = text.data() + text.size();
    std::int64_t count = 0;
    // Characters left over after the digits make the text invalid, and a number too large for the
    // type leaves `count` at 0. Both load as no pass.
    const bool isNumber = std::from_chars(text.data(), textEnd, count).ptr == textEnd;
    extremePassUntilUtc = Ticks(isNumber && count > 0 && Ticks(count) < calendarEnd - calendarStart ? count : 0);
}

void ExtremePass::SaveExtremePass() {
    Preferences::SetString(EXTREME_PASS_KEY, std::to_string(extremePassUntilUtc.count()));
    Preferences::Save();
}

void ExtremePass::ShowExtremePopup(std::function<void()> edit) {
    if (!extremePopupPanel || !extremePopupYesButton || !extremePopupNoButton) return edit();
    heldEdit = std::move(edit);
    BindOnly(extremePopupYesButton, *this, [this] { OnExtremeYes(); });
    BindOnly(extremePopupNoButton, *this, [this] { OnExtremeNo(); });
    extremePopupPanel->SetActive(true);
}

void ExtremePass::OnExtremeYes() {
    PlaySound(&AudioManager::PlayUiClick); // The popup took the click off the buttons with their other listeners.
    SetActive(extremePopupPanel, false);
    // The edit is taken out before paying, so a second call finds nothing to run and does not
    // charge again.
    const std::function<void()> edit = std::exchange(heldEdit, nullptr);
    if (!edit || !PayOrOpenShop(cost, "Extreme", ShopPanel)) return;
    // The end counts from now and is not added to time that remains. Half an hour gives 1,800,000
    // milliseconds.
    extremePassUntilUtc = Now() + chrono::milliseconds(RoundToInt(extremePassHours * 3'600'000.0));
    SaveExtremePass();
    SetActive(timer, true);
    UpdateExtremePassUI();
    edit();
}

void ExtremePass::OnExtremeNo() {
    PlaySound(&AudioManager::PlayUiClick);
    SetActive(extremePopupPanel, false);
    heldEdit = nullptr;
}

void ExtremePass::UpdateExtremePassUI() {
    if (!extremePassStatusLabel) return;
    if (extremePassUntilUtc != Ticks::zero()) {
        const Ticks left = extremePassUntilUtc - Now();
        if (left > Ticks::zero()) {
            const chrono::hh_mm_ss clock(left);
            extremePassStatusLabel->SetText(Format("{0:00}:{1:00}", clock.minutes().count(), clock.seconds().count()));
            return SetActive(timer, true);
        }
        EndExtremeExperiment(); // Only once, since it forgets the end.
    }
    extremePassStatusLabel->SetText("00:00");
    SetActive(timer, false);
}

void ExtremePass::EndExtremeExperiment() {
    // The end is cleared and saved before `OnEnded` runs, so whatever that calls already finds the
    // pass over.
    extremePassUntilUtc = Ticks::zero();
    SaveExtremePass();
    SetActive(timer, false);
    OnEnded();
}

} // namespace pelmora
