/*
 * Advances a calendar by frame time multiplied by the simulation speed, forward or backward.
 * Update works out the frame's days, and Advance feeds them in bounded steps into a fraction that
 * NextDay and PreviousDay turn into dates, raising the event for each day. Speed changes go
 * through SetSpeed, which snaps, clamps and refreshes the label.
 */
#include "core/clock/SimTimeController.h"

#include "engine/scene/Singleton.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Device.h"
#include "engine/ui/Label.h"

namespace pelmora {
namespace {

constexpr std::array roundSpeeds{0.1f, 0.25f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f};
// Less than half the smallest gap between round speeds, so at most one matches. A button step
// within it would stick: 1.05 snaps back to 1.
constexpr float snapTolerance = 0.06f;

float Snapped(float speed) {
    const auto near =
        std::ranges::find_if(roundSpeeds, [speed](float s) { return std::abs(speed - s) <= snapTolerance; });
    return near == roundSpeeds.end() ? speed : *near;
}

} // namespace

SimTimeController* SimTimeController::Find() {
    return Instance ? Instance.Get() : World::Find<SimTimeController>();
}

void SimTimeController::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    const std::chrono::year_month_day today = Device::Get().LocalDate();
    year = static_cast<int>(today.year());
    month = static_cast<int>(static_cast<unsigned>(today.month()));
    day = static_cast<int>(static_cast<unsigned>(today.day()));
    RefreshDateLabel();
    RefreshSpeedLabel();
}

void SimTimeController::Update() {
    // Stored before Advance, so that date listeners read this frame's value.
    deltaSimDays = baseDaysPerSecond * Time::delta * simSpeed;
    Advance(deltaSimDays);
    RefreshDateLabel();
}

void SimTimeController::Advance(double days) {
    // A limit that is not positive would never use the days up, so it means no limit.
    const float limit = static_cast<float>(minStepDays) > 0 ? static_cast<float>(minStepDays) : infinity;
    while (std::abs(days) > 1e-9) {
        // With a limit of 0.5, 1.25 days pass as 0.5, 0.5 and 0.25.
        const float step = Clamp(static_cast<float>(days), -limit, limit);
        for (fractionalDays += step; fractionalDays >= 1; fractionalDays -= 1) NextDay();
        for (; fractionalDays <= -1; fractionalDays += 1) PreviousDay();
        days -= step;
    }
}

void SimTimeController::NextDay() {
    if (++day > DaysInMonth(year, month)) {
        day = 1;
        month = month % 12 + 1;
        if (month == 1) ++year;
    }
    OnDateChanged(year, month, day);
}

void SimTimeController::PreviousDay() {
    if (--day < 1) {
        // January gives (1 + 10) % 12 + 1 = 12. The month and year must be settled before the day,
        // whose value is the new month's length: 1 March 2024 goes back to 29 February.
        month = (month + 10) % 12 + 1;
        if (month == 12) --year;
        day = DaysInMonth(year, month);
    }
    OnDateChanged(year, month, day);
}

int SimTimeController::DaysInMonth(int y, int m) {
    if (m == 2) return IsLeap(y) ? 29 : 28;
    return m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31;
}

void SimTimeController::SetSpeed(float value, bool useSnap) {
    // Clamping comes last, so the limits also hold for a snapped speed.
    simSpeed = Clamp(useSnap ? Snapped(value) : value, minSpeed, maxSpeed);
    RefreshSpeedLabel();
}

void SimTimeController::OnSpeedSliderLog(float t01) {
    // A third of the way gives a speed of 1, two thirds give 10. The power cannot be 0, so the
    // slider's left end is slow, not paused.
    SetSpeed(std::pow(10.0f, 3 * Clamp01(t01) - 1), true);
}

void SimTimeController::RefreshDateLabel() const {
    if (dateText) dateText->SetText(Format("{0:D4}-{1:D2}-{2:D2}", year, month, day));
}

void SimTimeController::RefreshSpeedLabel() const {
    SetText(speedText, simSpeed <= 0 ? "Paused" : "x" + FormatNumber(simSpeed, "0.##"));
}

} // namespace pelmora
