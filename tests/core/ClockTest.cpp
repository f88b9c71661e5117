/*
 * Checks that simulated time moves the calendar, the speed label and the planet's spin, and that
 * double vectors keep small differences. The clock is driven by frames or by RunDays, and the
 * outcome is read from its labels, its day or the planet's direction.
 */
#include "CoreTest.h"
#include "core/math/Vector3d.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "engine/math/Geometry.h"
#include "engine/storage/Device.h"
#include "engine/ui/Label.h"

namespace pelmora {
namespace {

using namespace std::chrono_literals;
using CalendarTest = WorldTest;
using ClockTest = CoreTest;

TEST_F(CalendarTest, CrossesMonthsYearsAndLeapDaysBothWays) {
    const std::tuple<std::chrono::year_month_day, double, std::string> cases[] = {
        {2024y / 2 / 28, 1.2, "2024-02-29"},  {2100y / 2 / 28, 1.2, "2100-03-01"}, {2000y / 2 / 28, 1.2, "2000-02-29"},
        {2025y / 12 / 31, 1.2, "2026-01-01"}, {2024y / 3 / 1, -1.2, "2024-02-29"}, {2025y / 1 / 1, -1.2, "2024-12-31"},
        {2025y / 1 / 1, 365.2, "2026-01-01"}, {2025y / 1 / 1, 0.9, "2025-01-01"}};
    for (const auto& [start, days, end] : cases) {
        Device::Get().utcNow = [start] { return std::chrono::sys_days(start); };
        auto& clock = Make<SimTimeController>();
        clock.dateText = Make<Label>();
        // Makes one frame advance the clock by the case's days. Whole days are cut toward zero, so
        // 1.2 back from March 1 is February 29, with one crossing.
        clock.baseDaysPerSecond = days / frameSeconds;
        int crossed = 0;
        clock.OnDateChanged.Add(this, [&](int, int, int) { ++crossed; });
        // The clock still runs the coming frame before it goes, so it can't disturb the next case.
        // The label is fetched before that frame, while the clock is there to ask.
        clock.node().Destroy();
        const Label& date = *clock.dateText;
        RunFrames();
        EXPECT_EQ(date.Text(), end);
        EXPECT_EQ(crossed, static_cast<int>(std::abs(days)));
    }
}

TEST_F(ClockTest, AStepLimitThatIsNotPositiveDoesNotHang) {
    const int day = clock.Day();
    for (const double limit : {0.0, -1.0}) {
        clock.minStepDays = limit;
        RunDays(2.1);
    }
    // Two runs of 2.1 days make 4.2, so the fraction left by the first must carry over.
    EXPECT_EQ(clock.Day(), day + 4);
}

TEST_F(ClockTest, SnapsClampsAndNamesItsSpeed) {
    clock.speedText = Make<Label>();
    for (const auto& [asked, shown] : {std::pair{0.97f, "x1"}, {0.33f, "x0.33"}, {500.0f, "x100"}, {0.12f, "x0.1"}}) {
        clock.OnSpeedSlider(asked);
        EXPECT_EQ(clock.speedText->Text(), shown);
    }
    // The loop ends at x0.1, the slowest speed, so one step down pauses. Further on, the middle of
    // the log slider is the root of 0.1 * 100, or 3.16.
    clock.DecreaseSpeed();
    EXPECT_EQ(clock.speedText->Text(), "Paused");
    RunDays(1);
    EXPECT_EQ(clock.DeltaSimDays(), 0);
    clock.OnSpeedSliderLog(0.5f);
    EXPECT_EQ(clock.speedText->Text(), "x3.16");
}

TEST_F(ClockTest, TheSpinFollowsSimulatedDays) {
    auto& spin = Make<PlanetSpinBySimDay>([](auto& s) { s.degreesPerSimDay = -360; });
    const auto greenwich = [&] { return ToLatLon(spin.node().Right()).longitude; };
    RunDays(0.25);
    // Frames that add no simulated time must not turn the planet: it stays at the 90 degrees that
    // a quarter day gave.
    RunFrames(5);
    EXPECT_NEAR(greenwich(), 90, 0.01);
    RunDays(-0.125);
    EXPECT_NEAR(greenwich(), 45, 0.01);
}

TEST(Vector3dTest, KeepsWhatAFloatLosesAndNormalisesZero) {
    const Vector3d far{1e9, 0, 0};
    // Near 1e9 neighbouring floats are 64 apart, so the added 3 would vanish in one.
    EXPECT_EQ(((far + Vector3d{3, 0, 4}) - far).Magnitude(), 5);
    EXPECT_EQ(Vector3(Vector3d::zero.Normalized()), Vector3::zero);
    EXPECT_EQ(Vector3(Vector3d{3, 0, 4}.Normalized() * 10 / 2), (Vector3{3, 0, 4}));
}

} // namespace
} // namespace pelmora
