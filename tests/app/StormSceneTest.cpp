#include "app/MainSceneTest.h"
#include "core/clock/SimTimeController.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "weather/cyclone/CycloneCloudSystem.h"

namespace pelmora {
namespace {

/// Storms on the real Earth, its height map and its cities, with a calendar that takes its largest step each frame.
class StormSceneTest : public MainSceneTest {
protected:
    StormSceneTest() { Built<SimTimeController>().baseDaysPerSecond = 30; }

    CycloneCloudSystem& System() const { return *CycloneCloudSystem::Instance; }
    const CycloneCloudSystem::Storm& Storm() const { return System().Storms().front(); }

    void Spawn(float latitude, float longitude, int category) {
        System().Spawn(CycloneTrack::Direction({latitude, longitude}), category);
    }
};

TEST_F(StormSceneTest, AStormTakesTwoStepsAFrameAndFallsBehindAFastCalendar) {
    Spawn(-15, -120, 3);
    RunFrames();
    ASSERT_EQ(System().Storms().size(), 1u);
    const double delta = Built<SimTimeController>().DeltaSimDays();
    ASSERT_GT(delta, 0.2); // More than two steps' worth arrives each frame.
    EXPECT_NEAR(Storm().age, 0.2f, 1e-5f);
    EXPECT_NEAR(Storm().pendingDays, delta - 0.2, 1e-5);
}

// Over the open ocean a storm ends by age; over land, after two days there.
TEST_F(StormSceneTest, AStormEndsWithItsAgeOrAfterTwoDaysOverLand) {
    const struct {
        const char* where;
        float latitude, longitude;
        float endsByDay;
    } cases[] = {{"South Pacific", -15, -120, 12}, {"Sahara", 23, 15, 2}};
    for (const auto& place : cases) {
        Spawn(place.latitude, place.longitude, 3);
        CycloneDamageModel::ReportPtr report = Storm().report;
        int frames = 0;
        while (!System().Storms().empty() && frames < 1000) {
            RunFrames();
            ++frames;
        }
        EXPECT_TRUE(System().Storms().empty()) << place.where;
        EXPECT_TRUE(report->Finished) << place.where;
        EXPECT_NEAR(report->Days, place.endsByDay, 0.05) << place.where;
        System().ClearStorms();
    }
}

TEST_F(StormSceneTest, AStormsDeadLeaveTheWorldPopulation) {
    auto& people = Built<PopulationSimulatorConfigDriven>();
    people.simTime = nullptr; // No births or deaths of its own, so that only the storm moves the count.
    const double before = people.Population();
    Spawn(20, 90, 5); // The Bay of Bengal, heading for its coasts.
    CycloneDamageModel::ReportPtr report = Storm().report;
    RunFrames(40);
    ASSERT_GT(report->Dead, 0);
    EXPECT_NEAR(before - people.Population(), static_cast<double>(report->Dead), 1);
}

} // namespace
} // namespace pelmora
