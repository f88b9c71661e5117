#include "celestial/moon/MoonMotion.h"
#include "support/WorldTest.h"

namespace pelmora {

TEST(MoonMotion, AStraightDiveAlwaysArrivesAtTheStopDistanceAndNeverShortOfIt) {
    // Awkward starts, where the stop point is not exact in floats: a step cut short must count as the arrival.
    for (const Vector3 start :
         {Vector3{0, 0, 8000}, Vector3{1234.567f, -89.1f, 7777.7f}, Vector3{-3.3f, 0.7f, 100.01f}}) {
        const Vector3 target{0.3f, 0.1f, -0.7f};
        moon::Step step{start, {}, false};
        int frames = 0;
        for (; !step.arrived && frames < 1000; ++frames)
            step = moon::StraightStep(step.position, target, Vector3::forward, 100, 2000, 1.0f / 60);
        EXPECT_TRUE(step.arrived) << start.z;
        EXPECT_NEAR(Distance(step.position, target), 100, 0.01f);
        EXPECT_GT(Dot(step.position - target, start - target), 0) << "it stays on the side it came from";
    }
}

TEST(MoonMotion, EveryDiveIntoABlackHoleArrivesInTheFramesItsLengthTakes) {
    // Black holes anywhere in the placement plane's reach, and the Moon anywhere on its orbit: where the stop point is
    // not exact in floats, only a step that counts its own cut as the arrival keeps the Moon from stalling short of it.
    // Twice the frames that the length takes leaves room for rounding, and none for a stall.
    Random random(5);
    int stalled = 0;
    for (int dive = 0; dive < 300; ++dive) {
        const Vector3 hole = random.InsideUnitSphere() * 20000;
        const Vector3 start = random.OnUnitSphere() * 60000;
        const float speed = random.Range(100, 3000), stop = random.Range(100, 1000), seconds = 1.0f / 60;
        const int frames = static_cast<int>((Distance(start, hole) - stop) / (speed * seconds)) * 2;
        moon::Step step{start, {}, false};
        for (int frame = 0; frame < frames && !step.arrived; ++frame)
            step = moon::StraightStep(step.position, hole, step.direction, stop, speed, seconds);
        stalled += step.arrived ? 0 : 1;
        ASSERT_NEAR(Distance(step.position, hole), stop, 0.05f) << dive;
    }
    EXPECT_EQ(stalled, 0);
}

TEST(MoonMotion, ADiveOnTheTargetItselfRestsAlongItsLastDirection) {
    const moon::Step still = moon::StraightStep({}, {}, {0, 0, 2}, 100, 2000, 0.1f);
    EXPECT_TRUE(still.arrived);
    EXPECT_THAT(still.position, IsNear(Vector3{0, 0, -100}, 1e-3f));
    const moon::Step lost = moon::StraightStep({}, {}, {}, 100, 2000, 0.1f);
    EXPECT_THAT(lost.position, IsNear(Vector3{0, 0, -100}, 1e-3f)) << "forward stands in for no direction";
}

TEST(MoonMotion, TheSpiralSinksAtItsSpeedAndRestsAtTheStopDistance) {
    moon::Step step{{0, 0, 8000}, {}, false};
    int frames = 0;
    for (; !step.arrived; ++frames) step = moon::SpiralStep(step.position, {}, 100, 1000, 0.01f);
    EXPECT_EQ(frames, 790); // 7.9 s.
    EXPECT_THAT(step.position, IsNear(Vector3{0, 0, 100}, 1e-3f));
}

TEST(MoonMotion, PiecesShrinkLinearlyBetweenTheRocheDistances) {
    const std::pair<float, float> cases[]{{9000, 1}, {5000, 1}, {3750, 0.7f}, {2500, 0.4f}, {100, 0.4f}};
    for (const auto& [distance, scale] : cases)
        EXPECT_NEAR(moon::RocheScale(distance, 5000, 2500, 1, 0.4f), scale, 1e-5f) << distance;
    EXPECT_EQ(moon::RocheScale(3000, 3000, 3000, 1, 0.4f), 1) << "equal distances";
}

TEST(MoonMotion, TheRingTurnsByKeplersThirdLawAndTheStreamSpreadsAlongTheDive) {
    const std::pair<float, float> cases[]{{1500, 15}, {6000, 1.875f}, {4000, 3.444f}, {0, 15}};
    for (const auto& [radius, speed] : cases)
        EXPECT_NEAR(moon::RingAngularSpeed(15, 1500, radius), speed, 1e-3f) << radius;
    EXPECT_FLOAT_EQ(moon::LinearSpreadSpeed(2000, 0.5f, 100), 1000);
    EXPECT_FLOAT_EQ(moon::LinearSpreadSpeed(2000, 0.5f, -100), -1000);
}

TEST(MoonMotion, AShuffleKeepsEveryIndexOnce) {
    Random random(3);
    std::vector<int> order = moon::ShuffledIndices(20, random);
    std::ranges::sort(order);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(moon::ShuffledIndices(0, random).empty());
}

} // namespace pelmora
