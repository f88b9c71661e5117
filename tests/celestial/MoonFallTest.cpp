/*
 * Strikes the planet twice and follows the surface temperature through the heating. The first
 * strike starts a gradual rise that ends with a dry planet; a later one must change nothing.
 */
#include "celestial/moon/MoonFallAftermath.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

/// A paused clock, so that the climate holds still but for what the Moon does to it.
class MoonFallTest : public WorldTest {
protected:
    MoonFallTest() {
        world().Build([&] {
            World::Create("Clock").Add<SimTimeController>().simSpeed = 0;
            config = World::Create("Planet").Add<GameConfig>();
            auto& sim = World::Create("Driver").Add<SimulationManager>();
            aftermath = World::Create("Moon fall").Add<MoonFallAftermath>();
            aftermath->sim = sim;
            aftermath->crustShare = 0.6f;
        });
        RunFrames();
    }

    Ref<GameConfig> config;
    Ref<MoonFallAftermath> aftermath;
};

TEST_F(MoonFallTest, TheFirstStrikeHeatsTheSurfaceOverSecondsUntilTheSeasAreGone) {
    const float start = config->surfaceTemp_K;
    // The start has to be cool, or the rise of 100 K checked below would prove little.
    ASSERT_LT(start, 300);
    aftermath->Strike(Vector3::up);
    RunSeconds(aftermath->heatSeconds / 2);
    // Halfway through, the temperature must have left its start and still be 100 K short of its
    // end.
    EXPECT_GT(config->surfaceTemp_K, start + 100);
    EXPECT_LT(config->surfaceTemp_K, aftermath->surfaceTempK - 100) << "it heats over seconds, not in a frame";
    RunSeconds(aftermath->heatSeconds);
    EXPECT_EQ(config->surfaceTemp_K, aftermath->surfaceTempK);
    EXPECT_TRUE(config->permanentlyDry);
    // The logged percentage comes from the crust share set above: 0.6 gives 60.
    EXPECT_TRUE(Logged("[MoonFall] The Moon has struck: the seas boil away and 60 % of the crust melts."));

    // Set below the final temperature, so a second heating would show.
    config->surfaceTemp_K = 400; // As the climate might cool it later.
    aftermath->Strike(Vector3::up);
    RunSeconds(aftermath->heatSeconds + 1);
    EXPECT_EQ(config->surfaceTemp_K, 400) << "the hundred pieces after the first heat nothing again";
}

} // namespace
} // namespace pelmora
