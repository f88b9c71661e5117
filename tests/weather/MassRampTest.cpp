#include "core/environment/SimulationManager.h"
#include "shell/panel/UIDefaultsBinder.h"
#include "support/WorldTest.h"
#include "weather/drivers/MassRampExperiment.h"

namespace pelmora {
namespace {

/// The ramp on the real model and driver, with or without the parameter panel.
class MassRampTest : public WorldTest {
protected:
    void Start(bool withPanel) {
        world().Build([&] {
            model = World::Create("Model").Add<GameConfig>();
            model->coreTemp_K = 5500;
            sim = World::Create("Driver").Add<SimulationManager>();
            sim->config = model;
            sim->logDebug = false;
            if (withPanel) {
                panel = World::Create("Panel").Add<UIDefaultsBinder>();
                panel->config = model;
            }
            slider = World::Create("Slider").Add<Slider>();
            slider->SetRange(0, 100);
            label = World::Create("Label").Add<Label>();
            ramp = World::Create("Ramp").Add<MassRampExperiment>();
            ramp->targetMassSlider = slider;
            ramp->label = label;
        });
        RunFrames();
    }

    /// The panel shows `scale` while the model keeps its own mass, as after an edit that bypassed the panel.
    void Aim(float scale) { panel->massScale = scale; }

    Ref<GameConfig> model;
    Ref<SimulationManager> sim;
    Ref<UIDefaultsBinder> panel;
    Ref<Slider> slider;
    Ref<Label> label;
    Ref<MassRampExperiment> ramp;
};

TEST_F(MassRampTest, EasesFromTheModelsMassToThePanelsAndEndsAFrameAfterTheLastStep) {
    Start(true);
    Aim(10);
    ramp->Run();
    EXPECT_TRUE(ramp->IsRunning());
    RunFrames(239); // With the step inside `Run`, 240 steps of a frame each: half of the 8 s.
    EXPECT_NEAR(model->massFactor, 5.5f, 0.01f);
    EXPECT_NEAR(panel->CurrentMassScale(), 5.5f, 0.01f);
    EXPECT_EQ(label->Text(), "Ramp: 1.00 → 10.00\nCurrent = 5.50");

    RunFrames(240);
    EXPECT_FLOAT_EQ(model->massFactor, 10);
    EXPECT_TRUE(ramp->IsRunning()); // The last step has been taken; the routine ends at the next frame.
    RunFrames();
    EXPECT_FALSE(ramp->IsRunning());
    EXPECT_FLOAT_EQ(panel->CurrentMassScale(), 10);
}

TEST_F(MassRampTest, KeepsWithinATenthAndTenfoldWhateverTheTarget) {
    Start(true);
    for (const auto& [target, reached] : {std::pair{50.0f, 10.0f}, std::pair{0.05f, 0.1f}}) {
        Aim(target);
        ramp->rampSeconds = 0; // The whole ramp in the first step.
        ramp->Run();
        EXPECT_FLOAT_EQ(model->massFactor, reached) << target;
        RunFrames();
        EXPECT_FALSE(ramp->IsRunning()) << target;
    }
}

TEST_F(MassRampTest, ARunDuringARampStartsAgainFromTheMassReached) {
    Start(true);
    Aim(10);
    ramp->Run();
    RunFrames(239);
    Aim(1);
    ramp->Run();
    EXPECT_TRUE(label->Text().starts_with("Ramp: 5.5")) << label->Text();
    RunSeconds(9);
    EXPECT_FLOAT_EQ(model->massFactor, 1);
    EXPECT_FALSE(ramp->IsRunning());
}

TEST_F(MassRampTest, SkipsATargetItHasReachedAndSaysWhatIsMissing) {
    Start(true);
    ramp->Run(); // The panel keeps the model's mass equal to its own.
    EXPECT_TRUE(Logged("[MassRampExperiment] from == to, skip ramp."));
    EXPECT_FALSE(ramp->IsRunning());
    EXPECT_EQ(model->massFactor, 1);

    sim->config = nullptr;
    ramp->Run();
    EXPECT_TRUE(Logged("[MassRampExperiment] SimulationManager or config missing."));
}

TEST_F(MassRampTest, WithoutAPanelTheSliderIsTheTargetAndItsValueIsShown) {
    Start(false);
    slider->SetValue(3);
    EXPECT_EQ(label->Text(), "Slider = 3.00");
    ramp->rampSeconds = 1;
    ramp->Run();
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(model->massFactor, 3);
}

} // namespace
} // namespace pelmora
