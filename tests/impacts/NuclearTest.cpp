/*
 * Checks the nuclear clouds from the table of sizes, through the pool that hands out cloud slots,
 * down to single smoke puffs. A burst goes through the cloud system, which shows a cloud and a
 * flash under the planet; the tests then find the cloud there and read its particles. RenderAt
 * draws a cloud at a chosen age without running frames, while the pool and flash tests let real
 * frames pass. The pool's choices depend on which side of the planet the camera sees.
 */
#include "engine/render/ParticleSystem.h"
#include "impacts/ImpactsTest.h"
#include "impacts/nuclear/NuclearCloudProfile.h"
#include "impacts/nuclear/NuclearCloudSystem.h"
#include "impacts/nuclear/NuclearCloudVisual.h"
#include "impacts/nuclear/NuclearFlashSystem.h"
#include <numeric>

namespace pelmora {
namespace {

// Above 50 Mt height grows as the 0.2 power of the yield, radius as the cube root and fireball as
// the 0.4 power. For 100 Mt that gives 65 x 2^0.2 = 74.67 km. The law stops at 15000 Mt: 65 x
// 300^0.2 = 203.39 km, and a million megatons gives the same. Yields at the small end are not
// marked as extrapolated.
TEST(NuclearCloudProfileTest, InterpolatesOnTheLogarithmAndGrowsByAPowerLawAbove50Mt) {
    struct Row {
        float yieldMt, heightKm, radiusKm, fireballKm;
        bool extrapolated;
    };
    for (const Row& row :
         {Row{1, 20, 10, 0.87f, false}, Row{0.5f, 16.99f, 8.19f, 0.659f, false}, Row{50, 65, 47.5f, 4.16f, false},
          Row{100, 74.67f, 59.85f, 5.49f, true}, Row{15000, 203.39f, 317.98f, 40.73f, true},
          Row{1e6f, 203.39f, 317.98f, 40.73f, true}, Row{1e-5f, 2.5f, 0.4f, 0.055f, false}}) {
        const NuclearCloudProfile profile = NuclearCloudProfile::Evaluate(row.yieldMt);
        EXPECT_NEAR(profile.heightKm, row.heightKm, 0.01f) << row.yieldMt;
        EXPECT_NEAR(profile.radiusKm, row.radiusKm, 0.01f) << row.yieldMt;
        EXPECT_NEAR(profile.fireballRadiusKm, row.fireballKm, 0.01f) << row.yieldMt;
        EXPECT_EQ(profile.extrapolated, row.extrapolated) << row.yieldMt;
    }
}

/// Twelve clouds and the flashes of a planet seen from +z.
class NuclearTest : public ImpactsTest {
protected:
    // Both points lie on the surface, one facing the camera and one hidden behind the planet.
    static constexpr Vector3 near{0, 0, 1000}, far{0, 0, -1000};

    NuclearTest() {
        camera->node().SetPosition({0, 0, 5000});
        camera->node().SetRotation(Quaternion::LookRotation(-Vector3::forward));
        clouds = World::Create("Clouds").Add<NuclearCloudSystem>();
    }

    void Spawn(Vector3 point, float yieldMt = 1) { clouds->Spawn(planet, point, yieldMt, 6371, false); }
    // Clouds out of use can remain under the planet as inactive nodes, so only active ones count
    // as shown.
    std::vector<Vector3> ShownClouds() const {
        std::vector<Vector3> shown;
        for (const NuclearCloudVisual* cloud : planet->node().GetAllInChildren<NuclearCloudVisual>())
            if (cloud->node().IsActive()) shown.push_back(cloud->node().Position());
        return shown;
    }
    // The reach of 0.5 is less than the spacing of 1 that the pool tests use, so neighbouring
    // clouds are told apart.
    long CloudsNear(Vector3 point, float within = 0.5f) const {
        return std::ranges::count_if(ShownClouds(), [&](Vector3 p) { return Distance(p, point) < within; });
    }
    int Flashes() const { return planet->node().GetInChildren<NuclearFlashSystem>()->ActiveCount(); }

    Ref<NuclearCloudSystem> clouds;
};

// The stem rises with the cloud's growth, 1 - exp(-age x 20 / 125): to 55 % of its height in 5 s, and nearly all by 40.
TEST_F(NuclearTest, ACloudGrowsToItsHeightOverItsFirstHalfMinute) {
    Spawn(near);
    NuclearCloudVisual& cloud = *planet->node().GetInChildren<NuclearCloudVisual>();
    const auto stemTop = [&](float seconds) {
        cloud.RenderAt(seconds);
        // Puffs 96 to 127 form the column, so 127 is the last of them and marks the top of the
        // stem.
        return cloud.node().GetInChildren<ParticleSystem>()->particles[127].position.y;
    };
    const float early = stemTop(5), late = stemTop(40);
    // Taking the ratio removes the cloud's height, leaving the growth curve alone: 0.5507 / 0.9983
    // = 0.5516.
    EXPECT_NEAR(early / late, (1 - std::exp(-0.8f)) / (1 - std::exp(-6.4f)), 1e-4);
    EXPECT_GT(early, 0);
}

// Drawn far larger than they are, so that they show from orbit, the clouds keep the order of their yields: taller and
// broader the greater the yield, from the least to the largest, whatever the yields' shapes.
TEST_F(NuclearTest, TheGreaterTheYieldTheTallerAndBroaderTheCloudIsDrawn) {
    float lastHeight = 0, lastBreadth = 0;
    for (const float kt : {1.0f, 10.0f, 100.0f, 1000.0f, 15000.0f}) {
        // Spawn takes megatons and the loop counts in kilotons.
        Spawn(near, kt / 1000);
        NuclearCloudVisual& cloud = *planet->node().GetInChildren<NuclearCloudVisual>();
        cloud.RenderAt(30);
        const float scale = cloud.node().WorldScale().x;
        float top = 0, breadth = 0;
        // Puffs have size as well as position, so half of it is added at the top and a whole one
        // across. A puff 3 out from the axis with size 2 gives a breadth of 2 x 3 + 2 = 8.
        for (const Particle& puff : cloud.node().GetInChildren<ParticleSystem>()->particles) {
            top = std::max(top, puff.position.y + puff.size / 2);
            breadth = std::max(breadth, 2 * std::hypot(puff.position.x, puff.position.z) + puff.size);
        }
        EXPECT_GT(scale, 1) << kt << " kt is enlarged";
        // The height is multiplied by the node's scale, because the enlargement varies with the
        // cloud and must not upset the order. The margin of 5 % demands a visible step.
        EXPECT_GT(top * scale, 1.05f * lastHeight) << kt << " kt";
        EXPECT_GT(breadth * scale, 1.05f * lastBreadth) << kt << " kt";
        lastHeight = top * scale;
        lastBreadth = breadth * scale;
        // Without this the lookup in the next round could find the earlier cloud instead of the
        // new one.
        clouds->Clear();
    }
}

// The pool holds twelve clouds. The thirteenth burst still gets its flash, so flashes are not
// bound by that limit.
TEST_F(NuclearTest, AFullPoolGivesAFarSideCloudsSlotToOneInSight) {
    for (int i = 0; i < 12; ++i) Spawn(far);
    Spawn(near);
    const std::vector<Vector3> shown = ShownClouds();
    EXPECT_EQ(shown.size(), 12u);
    EXPECT_EQ(CloudsNear(near), 1);
    EXPECT_EQ(Flashes(), 13) << "every burst flashes";
}

TEST_F(NuclearTest, AFullPoolInSightKeepsItsYoungCloudsUnlessAFarTallerOneComes) {
    // The clouds stand one unit apart, in order of age, so a missing position tells which one gave
    // up its slot.
    for (int i = 0; i < 12; ++i) Spawn(near + Vector3{static_cast<float>(i), 0, 0});
    // Neither of these two bursts gets a slot: one is out of sight, and the other is no taller
    // than the young clouds already there.
    Spawn(far);
    Spawn(near, 1);
    EXPECT_EQ(CloudsNear(far), 0);
    EXPECT_EQ(CloudsNear(near), 1) << "the first one only";

    Spawn(near + Vector3{0, 5, 0}, 1000);
    EXPECT_EQ(CloudsNear(near), 0) << "it took the oldest";

    // With the cloud at x = 0 gone, the one at x = 1 is the oldest. After 14.1 s it has grown
    // enough to yield even to a cloud of its own size.
    RunSeconds(14.1f);
    Spawn(near + Vector3{0, 9, 0}, 1);
    EXPECT_EQ(CloudsNear(near + Vector3{1, 0, 0}), 0) << "a grown cloud gives way";
    EXPECT_EQ(ShownClouds().size(), 12u);
}

TEST_F(NuclearTest, AFlashLastsLongerTheGreaterTheYieldAndACloudClearsAfter55Seconds) {
    Spawn(near, 1);
    Spawn(near, 15000);
    RunSeconds(2.3f); // 2.2 s for a megaton
    EXPECT_EQ(Flashes(), 1);
    RunSeconds(1.5f); // 3.66 s for the largest
    EXPECT_EQ(Flashes(), 0);

    // The three runs add up to 2.3 + 1.5 + 52 = 55.8 s, just past the 55 that a cloud lasts.
    RunSeconds(52);
    EXPECT_EQ(ShownClouds().size(), 0u);
}

// Of the 144 smoke puffs the first 96 make the cap, of which 72 are the ring round its rim; 32 the column.
TEST_F(NuclearTest, ACapIsARingThatRollsOverOnAColumnDarkBeneathAndPaleOnTop) {
    for (const float yieldMt : {0.001f, 15.0f}) {
        Spawn(near, yieldMt);
        NuclearCloudVisual& cloud = *planet->node().GetInChildren<NuclearCloudVisual>();
        // This refers to the live particles, which the next RenderAt overwrites. The ring's
        // heights are copied into a list of their own before the cloud is drawn again.
        const std::vector<Particle>& puffs = cloud.node().GetInChildren<ParticleSystem>()->particles;
        const auto aside = [](const Particle& puff) { return std::hypot(puff.position.x, puff.position.z); };
        const auto widest = [&](int from, int to) {
            float most = 0;
            for (int i = from; i < to; ++i) most = std::max(most, aside(puffs[i]) + puffs[i].size / 2);
            return most;
        };
        cloud.RenderAt(20);
        const float height = std::ranges::max(puffs, {}, [](const Particle& p) { return p.position.y; }).position.y;
        // The radius is doubled to a full width, so the cap must be more than half as wide as the
        // cloud is tall.
        EXPECT_GT(2 * widest(0, 96), 0.5f * height) << yieldMt;
        EXPECT_LT(widest(96, 128), 0.4f * widest(0, 96)) << yieldMt;

        // The ring turns over, up its inside and down its outside, as the whole cloud still rises.
        const float capMiddle = puffs[0].position.y;
        std::vector<std::pair<float, float>> ring; // How far out, and how high.
        for (int i = 0; i < 72; ++i) ring.emplace_back(aside(puffs[i]), puffs[i].position.y);
        cloud.RenderAt(20.5f);
        std::vector<std::pair<float, float>> rises; // How far out, and how much it rose.
        for (int i = 0; i < 72; ++i) rises.emplace_back(ring[i].first, puffs[i].position.y - ring[i].second);
        // Pairs sort by their first member, here the distance from the axis, so the innermost 24
        // of the 72 puffs come first and the outermost 24 last.
        std::ranges::sort(rises);
        const auto meanRise = [&](auto first, auto last) {
            return std::accumulate(first, last, 0.0f, [](float sum, const auto& p) { return sum + p.second; }) / 24;
        };
        // The rise of the cloud as a whole is in both means, so only the turning of the ring can
        // set them apart.
        EXPECT_GT(meanRise(rises.begin(), rises.begin() + 24), meanRise(rises.end() - 24, rises.end())) << yieldMt;

        float above = 0, below = 0;
        int over = 0, under = 0;
        for (int i = 0; i < 72; ++i) {
            // The conditional below counts the puff as over or under and yields the matching sum,
            // to which the brightness is then added.
            const float light = puffs[i].color.r + puffs[i].color.g + puffs[i].color.b;
            (puffs[i].position.y > capMiddle ? (++over, above) : (++under, below)) += light;
        }
        EXPECT_GT(above / static_cast<float>(over), 1.3f * below / static_cast<float>(under)) << yieldMt;
        clouds->Clear();
    }
}

} // namespace
} // namespace pelmora
