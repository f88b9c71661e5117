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
    return chrono::floor<Ticks>(Device::Get().utcNow()) - calendarStart;
}

void ExtremePass::Load() {
    const std::string text = Preferences::GetString(EXTREME_PASS_KEY, "0");
    const char* textEnd = text.data() + text.size();
    std::int64_t count = 0;
    const bool isNumber = std::from_chars(text.data(), textEnd, count).ptr == textEnd;
    until = Ticks(isNumber && count > 0 && Ticks(count) < calendarEnd - calendarStart ? count : 0);
}

void ExtremePass::Store(Ticks end) {
    until = end;
    Preferences::SetString(EXTREME_PASS_KEY, std::to_string(until.count()));
    Preferences::Save();
}

void ExtremePass::Ask(std::function<void()> edit) {
    if (!extremePopupPanel || !extremePopupYesButton || !extremePopupNoButton) return edit();
    heldEdit = std::move(edit);
    BindOnly(extremePopupYesButton, *this, [this] { Answer(true); });
    BindOnly(extremePopupNoButton, *this, [this] { Answer(false); });
    extremePopupPanel->SetActive(true);
}

void ExtremePass::Answer(bool yes) {
    PlaySound(&AudioManager::PlayUiClick); // `Ask` took the click off the buttons with their other listeners.
    SetActive(extremePopupPanel, false);
    const std::function<void()> edit = std::exchange(heldEdit, nullptr);
    if (!yes || !edit || !PayOrOpenShop(cost, "Extreme", ShopPanel)) return;
    Store(Now() + chrono::milliseconds(RoundToInt(extremePassHours * 3'600'000.0)));
    SetActive(timer, true);
    UpdateCountdown();
    edit();
}

void ExtremePass::UpdateCountdown() {
    if (!extremePassStatusLabel) return;
    const Ticks left = std::max(until - Now(), Ticks::zero());
    const chrono::hh_mm_ss clock(left);
    extremePassStatusLabel->SetText(Format("{0:00}:{1:00}", clock.minutes().count(), clock.seconds().count()));
    SetActive(timer, left > Ticks::zero());
    if (left > Ticks::zero() || until == Ticks::zero()) return;
    Store(Ticks::zero());
    OnEnded();
}

} // namespace pelmora
