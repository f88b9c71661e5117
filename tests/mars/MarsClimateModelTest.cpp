/*
 * Checks a numeric climate model of Mars by driving it through its setters, impacts and time
 * steps, then reading back temperature, pressure, gas and ice. Each test makes its own model, so
 * the expected values count from the same start: 214 K, 6.36 hPa and whole caps. Expected numbers
 * are worked out in the tests where a short formula exists, and otherwise are fixed values with a
 * relative tolerance.
 */
#include "mars/model/MarsClimateModel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pelmora {
namespace {

// A thousand days must bring no drift: the start has to be the model's own point of balance, or
// the other tests' differences from 214 K and 6.36 hPa would mean nothing.
TEST(MarsClimateModel, UntouchedMarsStaysAsObserved) {
    MarsClimateModel mars;
    mars.Step(1000);
    EXPECT_NEAR(mars.TemperatureK(), 214, 1e-6);
    EXPECT_NEAR(mars.PressureHpa(), 6.36, 1e-6);
    EXPECT_NEAR(mars.CO2Percent(), 95.1, 1e-6);
    EXPECT_NEAR(mars.ScaleHeightKm(), 10.97, 0.005);
    EXPECT_DOUBLE_EQ(mars.ElapsedDays(), 1000);
}

TEST(MarsClimateModel, HeatingEmptiesTheCapsAndTheGasFreezesBackWithoutIt) {
    MarsClimateModel mars;
    mars.SetHeating(80);
    // A request of 80 is held to the limit of 50, which is also the figure that the released mass
    // below is worked out from.
    EXPECT_EQ(mars.HeatingWattsM2(), 50);
    EXPECT_NEAR(mars.TargetTemperatureK(), 234.84, 0.005);

    mars.Step(30);
    // The temperature closes on its target with a time constant of 30 days, so after 30 days it
    // has covered 63% of the 20.84 K: about 227.2 K.
    EXPECT_NEAR(mars.TemperatureK(), 214 + 20.84 * (1 - std::exp(-1)), 0.05);
    EXPECT_NEAR(mars.ReleasedPolarCO2Kg(), 50 * 1e12 * 30 * 86400 / 5.9e5, 1e6);
    EXPECT_NEAR(mars.VisibleCO2Frost(), 0.554, 0.001);
    EXPECT_GT(mars.NorthCloudKg(), 0);
    EXPECT_LE(mars.NorthFrostLoss(), 1);

    mars.Step(4000);
    // Once the caps are empty the pressure stops at exactly twice the 6.36 hPa of the start,
    // however long the heating lasts.
    EXPECT_NEAR(mars.PressureHpa(), 12.72, 1e-9);
    EXPECT_EQ(mars.VisibleCO2Frost(), 0);

    mars.SetHeating(0);
    mars.Step(MarsClimateModel::YearDays);
    // Refreezing is far slower than warming: its time constant is a Martian year, so one year
    // brings back about 63% of the ice.
    EXPECT_NEAR(mars.PolarIceFraction(), 1 - std::exp(-1), 0.03);
    EXPECT_LT(mars.TemperatureK(), 217);
}

TEST(MarsClimateModel, ImportedGasFreezesAndLeavesInProportion) {
    MarsClimateModel mars;
    mars.SetImportedPressure(100);
    // The 100 hPa asked for is cut to 6.36, which doubles the pressure at once, before any step is
    // run.
    EXPECT_NEAR(mars.PressureHpa(), 12.72, 1e-9);
    EXPECT_GT(mars.TargetTemperatureK(), 217);
    mars.Step(300);
    const double gas = mars.ImportedAtmosphereCO2Kg(), frost = mars.CondensedImportedCO2Kg();
    EXPECT_GT(frost, 0.3 * mars.ImportedCO2Kg());
    // Half of the 6.36 that was in force. Gas and frost must both halve, so that lowering the
    // import takes its share of what has already frozen out.
    mars.SetImportedPressure(3.18);
    EXPECT_NEAR(mars.ImportedAtmosphereCO2Kg() / gas, 0.5, 1e-9);
    EXPECT_NEAR(mars.CondensedImportedCO2Kg() / frost, 0.5, 1e-9);
}

TEST(MarsClimateModel, AnImpactFreesIceOnlyWhereItReachesACap) {
    struct Case {
        bool meteor;
        double size, latitude, co2Kg, waterKg, warmingK;
    };
    for (const Case c : {Case{true, 1, 0, 0, 0, 0.00544},
                         {true, 10, -85, 1.331e16, 8e12, 2.72},
                         {true, 1, 72.5, 0, 2.775e11, 0.00544},
                         {true, 200, -65, 2.46167e16, 8e12, 442.1}, // Its crater reaches the cap.
                         {false, 5000, -80, 3.546e11, 2.957e10, 2.898e-4}}) {
        SCOPED_TRACE(c.size);
        MarsClimateModel mars;
        ASSERT_TRUE(mars.Impact(c.meteor, c.size, c.latitude));
        // The tolerance is a share of the expected value, so a case that expects 0 must give
        // exactly 0.
        EXPECT_NEAR(mars.LastImpact().ReleasedCO2Kg, c.co2Kg, c.co2Kg * 0.001);
        EXPECT_NEAR(mars.LastImpact().VaporizedWaterKg, c.waterKg, c.waterKg * 0.001);
        EXPECT_NEAR(mars.TemperatureK() - 214, c.warmingK, c.warmingK * 0.001);
        EXPECT_NEAR(mars.PressureHpa() - 6.36, mars.LastImpact().PressureRiseHpa, 1e-9);
        // An impact frees ice from the caps but leaves the visible frost whole, even when it
        // strikes a cap.
        EXPECT_EQ(mars.VisibleCO2Frost(), 1);
    }
}

TEST(MarsClimateModel, TheLargestImpactCoolsWithoutOvershootingAndItsDustSettles) {
    MarsClimateModel mars;
    mars.Impact(true, 200, 0);
    mars.Step(3);
    EXPECT_GT(mars.Dust(), 0.9);
    for (int month = 0; month < 60; ++month) {
        const double before = mars.TemperatureK();
        mars.Step(30);
        EXPECT_GT(mars.TemperatureK(), 200);
        // Steady cooling is asked for only above 220 K. Nearer to 214 K the temperature may
        // wander, as long as it stays above 200 K and ends within 1 K of the start.
        if (before > 220) {
            EXPECT_LT(mars.TemperatureK(), before);
        }
    }
    EXPECT_NEAR(mars.TemperatureK(), 214, 1);
    EXPECT_LT(mars.Dust(), 1e-6);
}

TEST(MarsClimateModel, NonsenseChangesNothing) {
    MarsClimateModel mars;
    // One NaN let into the state would spread to every later value, so each entry point has to
    // refuse it by itself.
    for (const double bad : {double{NAN}, double{INFINITY}}) {
        mars.SetHeating(bad);
        mars.SetImportedPressure(bad);
        mars.Step(bad);
        EXPECT_FALSE(mars.Impact(true, bad, 0));
        EXPECT_FALSE(mars.Impact(true, 1, bad));
    }
    mars.Step(-1);
    EXPECT_FALSE(mars.Impact(true, 1, 91));
    EXPECT_EQ(mars.TargetTemperatureK(), 214);
    EXPECT_EQ(mars.ElapsedDays(), 0);
    EXPECT_EQ(mars.ImpactCount(), 0);
}

} // namespace
} // namespace pelmora
