/*
 * Drives the planet's water wave through the tsunami system and through its slider, and reads the
 * wave's own fields to see what reached it.
 */
#include "impacts/ImpactsTest.h"
#include "impacts/tsunami/TsunamiSystem.h"
#include "impacts/tsunami/TsunamiUI.h"

namespace pelmora {
namespace {

using TsunamiTest = ImpactsTest;

TEST_F(TsunamiTest, TheSystemSetsTheWaveUpStartsItAndStopsIt) {
    auto& system = Make<TsunamiSystem>();
    EXPECT_EQ(wave->waveScale, 10);
    // Only the speed is given; the empty arguments leave the rest alone. The 9 written to the wave
    // afterwards is replaced by this 2 when the wave is triggered.
    system.SetParams(2, {}, {}, {});
    wave->waveSpeed = 9;

    system.TriggerByWorldHit(WorldPointOf(openSea), earth, 0);
    EXPECT_THAT(wave->waveCenterLocal, IsNear(ToDirection(openSea), 1e-4));
    EXPECT_FLOAT_EQ(wave->waveAmp, 0.005f);
    EXPECT_EQ(wave->waveSpeed, 2);
    system.StopWave();
    EXPECT_EQ(wave->waveAmp, 0);
    system.Prewarm(0.006f);
    EXPECT_FLOAT_EQ(wave->waveAmp, 0.002f);

    // Without its wave the system must report the loss in the log instead of using a destroyed
    // component.
    wave->Destroy();
    RunFrames();
    system.StopWave();
    EXPECT_TRUE(Logged("[TsunamiSystem] PlanetWaterWave"));
}

TEST_F(TsunamiTest, TheSliderTakesEffectWhenItIsApplied) {
    wave->waveScale = 16;
    auto& controls = Make<TsunamiUI>([](auto& ui) {
        ui.scaleSlider = World::Create("Slider").Add<Slider>();
        ui.scaleSlider->SetRange(0, 10);
        ui.valueText = NewLabel();
    });
    // One step of the slider is 8 of wave scale: 16 shows as 2, and 5 becomes 40. Moving it
    // changes only the text until it is applied.
    EXPECT_THAT(controls.valueText->Text(), testing::EndsWith(": 2"));
    controls.scaleSlider->SetValue(5);
    EXPECT_THAT(controls.valueText->Text(), testing::EndsWith(": 5"));
    EXPECT_EQ(wave->waveScale, 16);
    controls.ApplyScaleFromUI();
    EXPECT_EQ(wave->waveScale, 40);
}

} // namespace
} // namespace pelmora
