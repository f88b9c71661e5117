/*
 * Checks what happens after a body touches the ground: the crater, the wave, the dust burst, the
 * report page and the toll. Impacts enter through SpawnImpact, where the first is worked at once
 * and later ones wait in a queue for the coming frames, so many tests run frames before they look.
 * The tag passed with an impact decides its treatment: an asteroid opens the meteor page, the Moon
 * its own page and the end of all life, and an untagged body no page.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "impacts/ImpactsTest.h"
#include "impacts/bodies/MeteorGravityBody.h"
#include "impacts/bodies/MeteorProjectile.h"
#include "impacts/pipeline/FXAutoDestroy.h"
#include "impacts/pipeline/ImpactBurst.h"

namespace pelmora {
namespace {

using PipelineTest = ImpactsTest;

// Keeps what the pipeline passes to a burst, so that a test can read it back. Clearing resets the
// size but not the age.
struct RecordingBurst : ImpactBurst {
    float size = 0, age = 0;
    bool atSea = false;

    void InitializeEarth(const MaterialPtr&, const MaterialPtr&, float) override {}
    void EarthImpact(Vector3, float, float sizeKm, bool ocean) override {
        size = sizeKm;
        atSea = ocean;
    }
    void Clear() override { size = 0; }
    void Tick(float seconds) override { age += seconds; }
};

TEST_F(PipelineTest, TheFirstImpactIsWorkedAtOnceAndTheRestFourAFrame) {
    for (int i = 0; i < 10; ++i) pipeline->SpawnImpact(WorldPointOf(desert), 32, "Asteroid");
    EXPECT_EQ(deformer->Impacts().size(), 1u);
    EXPECT_FLOAT_EQ(deformer->Impacts()[0].strength, -0.03f);
    // One impact is worked on arrival and nine wait. At four a frame the total goes 5, 9 and then
    // 10.
    for (const std::size_t expected : {5u, 9u, 10u}) {
        RunFrames();
        EXPECT_EQ(deformer->Impacts().size(), expected);
    }
}

TEST_F(PipelineTest, ClearingDropsWhatWaitsAndKeepsTheCraters) {
    const Ref<Node> effect = World::Create("Effect");
    pipeline->RegisterImpact(effect);
    lava->AddImpactUV({}, 1, -1);
    // Only the first of the three is worked on the spot. The other two are still waiting when
    // everything is cleared, and the frames run afterwards would show them if they had been kept.
    for (int i = 0; i < 3; ++i) pipeline->SpawnImpact(WorldPointOf(openSea), 5, "Asteroid");
    EXPECT_GT(wave->waveAmp, 0);

    pipeline->ClearAllImpacts();
    RunFrames(3);
    EXPECT_EQ(deformer->Impacts().size(), 1u);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(lava->IsMaskPainted());
    EXPECT_EQ(wave->waveAmp, 0);

    pipeline->SpawnImpact(WorldPointOf(desert), 5);
    EXPECT_EQ(deformer->Impacts().size(), 2u);
    EXPECT_FALSE(pipeline->meteorPanel->IsActive()) << "an untagged body has no page";
}

// The time limit applies only to effects registered under the Moon's tag, even with
// autoDestroyImpacts on for the whole pipeline.
TEST_F(PipelineTest, OnlyTheMoonsEffectsExpire) {
    pipeline->autoDestroyImpacts = true;
    const Ref<Node> ofMoon = World::Create("Effect"), ofMeteor = World::Create("Effect");
    pipeline->RegisterImpact(ofMoon, "Moon");
    pipeline->RegisterImpact(ofMeteor, "Asteroid");
    RunSeconds(2.6f);
    EXPECT_FALSE(ofMoon);
    EXPECT_TRUE(ofMeteor);
}

TEST_F(PipelineTest, ScalingChildrenCompoundsDownTheTree) {
    Node& root = World::Create("Effect");
    const Node& grandchild = root.CreateChild("Child").CreateChild("Grandchild");
    ImpactFXSpawner::ScaleChildren(root, 2);
    // Each level below the root is scaled by 2, giving 2 x 2 = 4 in the world. The root keeps its
    // own scale, or the result would be 8.
    EXPECT_EQ(grandchild.WorldScale(), Vector3::one * 4);
}

TEST_F(PipelineTest, ADelayedCraterLandsWhereTheImpactWas) {
    pipeline->deformDelay = 0.5f;
    pipeline->SpawnImpact(WorldPointOf(desert), 5);
    // The Earth turns while the crater is still pending, so the place must be kept in the Earth's
    // frame, not as a world point.
    earth->RotateWorld(Vector3::up, 30);
    RunSeconds(0.4f);
    EXPECT_TRUE(deformer->Impacts().empty());
    RunSeconds(0.2f);
    ASSERT_EQ(deformer->Impacts().size(), 1u);
    EXPECT_THAT(deformer->Impacts()[0].dirLocal, IsNear(ToDirection(desert), 1e-4));
}

TEST_F(PipelineTest, APieceOfTheMoonStrikesOnceBelowItselfAndEndsAllLife) {
    // The piece starts at twice the planet's radius, where gravity is a quarter of its strength at
    // the surface: 80 / 4 = 20, the acceleration expected after one frame.
    Node& piece = Instantiate(meteors->meteorPrefab, WorldPointOf(desert) * 2);
    piece.tag = "Moon";
    auto& body = *piece.Get<MeteorGravityBody>();
    body.surfaceAccel = 80;
    body.meteorRadiusKm = 300;
    body.Init(earth, {}, 1000, LavaPainters{lava});
    std::vector<Vector3> struck;
    pipeline->OnMoonImpact.Add(this, [&](Vector3 direction) { struck.push_back(direction); });
    RunFrames();
    EXPECT_NEAR(body.velocity.Length(), 20 * frameSeconds, 1e-3);
    // Blows the speed up far beyond the limit, which must bring it back to 500 within a frame.
    body.velocity *= 1e4f;
    RunFrames();
    EXPECT_NEAR(body.velocity.Length(), 500, 0.01);

    RunUntilLanded();
    ASSERT_EQ(deformer->Impacts().size(), 1u);
    EXPECT_THAT(deformer->Impacts()[0].dirLocal, IsNear(ToDirection(desert), 1e-3));
    // At 300 km a meteor would leave lava; a piece of the Moon does not, although it was given a
    // painter.
    EXPECT_TRUE(lava->Impacts().empty());
    EXPECT_TRUE(pipeline->moonAttackPanel->IsActive());
    EXPECT_EQ(population->Population(), 0);
    ASSERT_EQ(struck.size(), 1u) << "what the Moon leaves behind hears of it once";
    // The listener is told a world direction, whereas the crater above is stored in the Earth's
    // own frame.
    EXPECT_THAT(struck[0], IsNear(earth->DirectionToWorld(ToDirection(desert)), 1e-3));
}

/// With the people whom the city table leaves out on the land, and the report's row of the dead worldwide.
class WorldTollTest : public PipelineTest {
protected:
    WorldTollTest() {
        meteors->population = population;
        meteors->impactCalc->land = planet;
        meteors->meteorReport.worldDead = NewLabel();
        // The sentence for everyone's death sits on the same node as the number, and is enabled
        // only when nobody is left.
        everyone = meteors->meteorReport.everyone = meteors->meteorReport.worldDead->node().Add<LocalizedText>();
        everyone->key = "IMPACT_WORLD_DEAD_VALUE";
    }

    /// The people that the top bar loses to a meteor of this size, striking here.
    double Strike(LatLon place, float sizeKm) {
        const double before = population->Population();
        pipeline->SpawnImpact(WorldPointOf(place), sizeKm, "Asteroid");
        RunFrames(); // An impact waits for the next frame while the one before it is worked.
        return before - population->Population();
    }
    // Counts the people of the city table alone, so whatever Strike returns beyond this died in
    // the countryside.
    std::int64_t CitiesDead(LatLon place, float sizeKm) const {
        return meteors->impactCalc->EstimateRegionalCasualties(place.latitude, place.longitude, sizeKm).totalDead;
    }

    Ref<LocalizedText> everyone;
};

TEST_F(WorldTollTest, TheLandUnderTheZonesLosesItsPeopleAndTheSeaHasNone) {
    // The zones of 5 km, 35 and 92 km, lie wholly at sea: only the atoll's people die.
    EXPECT_EQ(Strike(openSea, 5), static_cast<double>(CitiesDead(openSea, 5)));
    // Makes sure that the equality above did not merely compare zero with zero.
    EXPECT_GT(meteors->death, 0);

    // 30 km kills 90 % within 200 km, falling off to none at 500: 130,000 pi km2 of land. The ground rises from the
    // sea floor to 0.6 between the rows of the height map about the equator, and passes the water line north of 2.4°.
    const double coast = ((15.5 + 0.5565 / 0.6) / 32 - 0.5) * std::numbers::pi;
    // The area of a sphere north of a given latitude is 2 pi R^2 (1 - sin latitude), about 244
    // million km2 here.
    const double land = 2 * std::numbers::pi * 6371.0 * 6371 * (1 - std::sin(coast));
    const double outside = population->Population() - 5'300'000;
    // A rate that falls evenly from full at 200 km to none at 500 weighs as much as full deaths
    // over pi (200^2 + 200 x 500 + 500^2) / 3, which is the 130,000 pi.
    const double countryside = outside * 0.9 * 130'000 * std::numbers::pi / land;
    const double dead = Strike(desert, 30);
    EXPECT_NEAR(dead - static_cast<double>(CitiesDead(desert, 30)), countryside, 0.01 * countryside);
    EXPECT_EQ(dead, static_cast<double>(meteors->death));
    EXPECT_EQ(meteors->meteorReport.worldDead->Text(), FormatNumber(meteors->death, "N0"))
        << "the report's row agrees with the top bar";
    EXPECT_FALSE(everyone->IsEnabled());
}

TEST_F(WorldTollTest, TheTollRisesIntoEveryoneWhereTheFatalZoneReachesTheFarSide) {
    // At the top of the range, 30 km, the fatal zone passes the far side, 20,015 km away, which 29.8 km falls short of.
    meteors->impactCalc->fatalRadiusMaxKm = 20100;
    meteors->impactCalc->maxRadiusMaxKm = 50000;
    meteors->impactCalc->maxDeathRateMin = 0.8f;
    meteors->impactCalc->maxDeathRateMax = 1;

    Strike(desert, 29.8f);
    EXPECT_TRUE(pipeline->meteorPanel->IsActive());
    // The bound is 0.003 x 8 billion = 24 million survivors.
    EXPECT_LT(population->Population(), 0.003 * 8e9) << "a few of the farthest are left";
    EXPECT_GT(population->Population(), 0);
    EXPECT_FALSE(everyone->IsEnabled());

    Strike(desert, 30);
    RunFrames();
    EXPECT_EQ(population->Population(), 0);
    EXPECT_TRUE(meteors->meteorReport.worldDead->node().IsActive());
    EXPECT_TRUE(everyone->IsEnabled());
}

TEST_F(PipelineTest, OnceTheMoonHasKilledEveryoneItsOtherPiecesCountNoOne) {
    pipeline->SpawnImpact(WorldPointOf(capital), 50, "Moon");
    ASSERT_EQ(population->Population(), 0);
    const std::int64_t counted = meteors->death;
    EXPECT_GT(counted, 0) << "the first piece is counted";
    pipeline->SpawnImpact(WorldPointOf(desert), 50, "Moon");
    // The second piece waits in the queue, so without this frame the unchanged count would prove
    // nothing.
    RunFrames();
    EXPECT_EQ(meteors->death, counted) << "the next one counted the cities again";
    EXPECT_EQ(population->Population(), 0);
    EXPECT_TRUE(pipeline->moonAttackPanel->IsActive());
}

TEST_F(PipelineTest, EightBurstsAreUsedInTurnAndRunInRealTime) {
    // Bursts need this dust material; the test further down leaves it out on purpose and expects a
    // logged message.
    Resources::Register<Material>("EarthImpactDust", [] { return Material::Opaque("particle"); });
    pipeline->dustBurst = {"Burst", [](Node& node) { node.Add<RecordingBurst>(); }};
    // Sizes run from 1 to 9, so each impact can be recognised in the burst that took it. The
    // ninth, alone at sea, comes round to the first burst again.
    for (int i = 1; i <= 9; ++i) pipeline->SpawnImpact(WorldPointOf(i < 9 ? desert : openSea), static_cast<float>(i));
    RunFrames(3);

    const auto bursts = planet->node().GetAllInChildren<RecordingBurst>();
    ASSERT_EQ(bursts.size(), 8u);
    EXPECT_EQ(bursts[0]->size, 9);
    EXPECT_TRUE(bursts[0]->atSea);
    EXPECT_FALSE(bursts[1]->atSea);

    // With the game's clock stopped, the burst must still age by a full frame.
    Time::scale = 0;
    const float age = bursts[1]->age;
    RunFrames();
    EXPECT_NEAR(bursts[1]->age - age, frameSeconds, 1e-5);
}

TEST_F(PipelineTest, WithoutDustAnImpactStillRaisesItsWaveUnlessTheSeaIsGone) {
    pipeline->dustBurst = {"Burst", [](Node& node) { node.Add<RecordingBurst>(); }};
    // A level this low counts as no sea at all, so even a strike at openSea raises no wave. With
    // the level back at 0.5 the same strike does, still without dust.
    planet->waterLevel = 0.001f;
    pipeline->SpawnImpact(WorldPointOf(openSea), 5);
    EXPECT_TRUE(Logged("dust material is missing"));
    EXPECT_EQ(wave->waveAmp, 0);

    planet->waterLevel = 0.5f;
    pipeline->SpawnImpact(WorldPointOf(openSea), 5);
    RunFrames();
    EXPECT_GT(wave->waveAmp, 0);
}

TEST_F(PipelineTest, PassingObjectsRemoveThemselves) {
    const Ref<Component> effect = Make<FXAutoDestroy>([](auto& fx) { fx.life = 1; });
    const Ref<Component> arriving = Make<MeteorProjectile>([](auto& p) { p.Init({130, 0, 0}, 100); });
    // At speed 1 the target is a million seconds away, so only the lifetime, which useMaxLifetime
    // has to switch on, can remove this one.
    const Ref<Component> lost = Make<MeteorProjectile>([](auto& p) {
        p.Init({1e6f, 0, 0}, 1);
        p.useMaxLifetime = true;
        p.maxLifetime = 1;
    });
    RunSeconds(0.9f);
    EXPECT_TRUE(effect && arriving && lost);
    RunSeconds(0.2f);
    EXPECT_FALSE(effect || arriving || lost);
}

} // namespace
} // namespace pelmora
