#pragma once

#include "engine/scene/Component.h"

namespace pelmora {

class Label;

/// The Earth's one clock: turns frame time into simulated days, and keeps the calendar.
class SimTimeController : public Component {
public:
    static inline Ref<SimTimeController> Instance;

    Ref<Label> dateText;
    Ref<Label> speedText;
    double baseDaysPerSecond = 1;
    float simSpeed = 1; ///< 0 or less reads as paused.
    double minStepDays = 0.5; ///< The largest step that the calendar takes at once.
    float minSpeed = 0;
    float maxSpeed = 100;
    float buttonStep = 0.1f;
    Event<int, int, int> OnDateChanged; ///< Year, month and day, for each day crossed.

    /// `Instance`, or the scene's clock while that has not woken yet.
    static SimTimeController* Find();

    int Year() const { return year; }
    int Month() const { return month; }
    int Day() const { return day; }
    /// What this frame covers; negative while time runs backward.
    double DeltaSimDays() const { return deltaSimDays; }
    double DeltaSimSecs() const { return deltaSimDays * 86400; }
    double CurrentSpeedX() const { return simSpeed; }
    double SimulationDaysPerSecond() const { return baseDaysPerSecond * simSpeed; }

    /// With `useSnap`, a value close to a round speed becomes that speed.
    void SetSpeed(float value, bool useSnap);
    void OnSpeedSlider(float value) { SetSpeed(value, true); }
    /// 0..1 covers the speeds 0.1 to 100.
    void OnSpeedSliderLog(float t01);
    void IncreaseSpeed() { SetSpeed(simSpeed + buttonStep, true); }
    void DecreaseSpeed() { SetSpeed(simSpeed - buttonStep, true); }

    static int DaysInMonth(int y, int m);
    static bool IsLeap(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

private:
    void Awake() override;
    void Update() override;
    void Advance(double days);
    void NextDay();
    void PreviousDay();
    void RefreshDateLabel() const;
    void RefreshSpeedLabel() const;

    int year = 0;
    int month = 1;
    int day = 1;
    double fractionalDays = 0; ///< Not yet turned into whole days; between -1 and 1.
    double deltaSimDays = 0;
};

} // namespace pelmora
