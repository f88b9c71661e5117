#include "weather/drivers/AtmosphereAirBinder.h"
#include "core/environment/GameConfig.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

class AtmosphereAirBinderTest : public WorldTest {
protected:
    void SetUp() override {
        world().Build([&] {
            model = World::Create("Model").Add<GameConfig>();
            shell = World::Create("Air").Add<AtmosphereShell>();
            auto& binder = World::Create("Binder").Add<AtmosphereAirBinder>();
            binder.env = model;
            binder.shell = shell;
        });
    }

    Ref<GameConfig> model;
    Ref<AtmosphereShell> shell;
};

// The atmosphere driver's pressure stops at three times today's, and its shader value at twice; the shell is given
// the model's own.
TEST_F(AtmosphereAirBinderTest, TheShellTakesTheModelsPressureCO2AndHeatWithoutBounds) {
    for (const float factor : {2.0f, 10.0f, 100.0f}) {
        model->SetPressureFactor(factor);
        RunFrames();
        EXPECT_NEAR(shell->pressure, factor, 0.01f * factor);
    }
    model->SetPressureFactor(1);
    model->SetCO2Factor(100);
    model->surfaceTemp_K = 373.15f;
    RunFrames();
    EXPECT_NEAR(shell->pressure, 1, 0.01f);
    EXPECT_NEAR(shell->carbon, 100, 1);
    EXPECT_NEAR(shell->celsius, 100, 0.01f);
}

} // namespace
} // namespace pelmora
