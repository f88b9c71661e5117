#include "weather/drivers/EnvironmentVFXDriver.h"
#include "core/environment/GameConfig.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

/// The driver on a model of its own and a cloud layer, with no warm-up, so that each frame shows the heat at once.
class EnvironmentVFXDriverTest : public WorldTest {
protected:
    void SetUp() override {
        world().Build([&] {
            model = World::Create("Model").Add<GameConfig>();
            clouds = World::Create("Clouds").Add<CloudSphere>();
            clouds->color = {0.9f, 0.8f, 0.7f, 0.6f};
            driver = World::Create("Driver").Add<EnvironmentVFXDriver>();
            driver->env = model;
            driver->cloudsWarmupSeconds = 0;
        });
        Heat(15);
    }

    void Heat(float celsius) {
        model->surfaceTemp_K = celsius + 273.15f;
        RunFrames();
    }

    Ref<GameConfig> model;
    Ref<CloudSphere> clouds;
    Ref<EnvironmentVFXDriver> driver;
};

TEST_F(EnvironmentVFXDriverTest, CloudsFadeInTheHeatAndTakeTheirColourBackOnceItCools) {
    EXPECT_FLOAT_EQ(clouds->color.a, 0.6f); // A mild climate leaves the layer as it was authored.

    Heat(105);
    EXPECT_FLOAT_EQ(clouds->color.a, 0.3f);
    Heat(120);
    EXPECT_FLOAT_EQ(clouds->color.a, 0);

    Heat(60);
    EXPECT_FLOAT_EQ(clouds->color.r, 0.9f);
    EXPECT_FLOAT_EQ(clouds->color.a, 0.6f);

    clouds->color.g = 0.2f; // Once cool, the colour is another's to set again.
    Heat(20);
    EXPECT_FLOAT_EQ(clouds->color.g, 0.2f);
}

} // namespace
} // namespace pelmora
