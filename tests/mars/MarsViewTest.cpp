/*
 * Checks what the Mars scene shows, by reading materials, node transforms, mask texels and
 * particles instead of pictures. Climate values pass from the model to the planet view, an impact
 * sequence carries a strike from approach to report, and the masks and effects are also driven
 * directly. Time moves only when a test runs frames or ticks an effect, so each moment checked is
 * a chosen one.
 */
#include "engine/render/Shapes.h"
#include "mars/mode/MarsImpactSequence.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

// A planet view built from a coarse sphere, with plain balls as the meteor and the missile. Its
// setup is run to the end in the constructor, so the tests begin with a finished planet and an
// untouched climate.
class MarsViewTest : public WorldTest {
protected:
    MarsViewTest() {
        const Template ball{"Ball", [](Node& node) { AddMesh(node, shapes::Sphere(8, 4), nullptr); }};
        const MeshPtr sphere = MarsPlanetView::BuildSphere(48, 24, nullptr);
        view
            .Initialize(std::make_shared<MarsSimulationAssets>(MarsSimulationAssets{
                .terrainMesh = sphere, .shellMesh = sphere, .meteorVisualPrefab = ball, .missileVisualPrefab = ball}))
            .Finish();
    }

    const Material& MaterialOf(std::string_view path) { return *view.node().At(path).Get<MeshRenderer>()->material; }
    const Material& Surface() { return *view.node().Get<MeshRenderer>()->material; }
    Node& Effects() { return view.ImpactVisuals().node(); }

    MarsPlanetView& view = Make<MarsPlanetView>();
    MarsClimateModel model;
};

TEST_F(MarsViewTest, TheSkyAndTheCapsAnswerTheClimate) {
    view.UpdateEnvironment(model, 0, false);
    EXPECT_FLOAT_EQ(MaterialOf("Thin dusty atmosphere").GetFloat("_Opacity"), 0.075f);
    EXPECT_NEAR(view.node().At("Thin dusty atmosphere").LocalScale().x, 1.01294f, 1e-5f);
    auto& clouds = *view.node().Find<MeshRenderer>("Water ice clouds and suspended dust");
    EXPECT_FALSE(clouds.IsEnabled());

    // Full heating and as much imported gas as the model takes: after 100 days the air is thicker,
    // the frost is gone and the clouds have appeared.
    model.SetHeating(50);
    model.SetImportedPressure(6.36);
    model.Step(100);
    view.UpdateEnvironment(model, 0, false);
    EXPECT_NEAR(MaterialOf("Thin dusty atmosphere").GetFloat("_Opacity"), 0.245f, 0.001f);
    EXPECT_EQ(Surface().GetFloat("_PolarCO2"), 0);
    EXPECT_GT(Surface().GetVector("_FrostLoss").x, 0.5f);
    EXPECT_TRUE(clouds.IsEnabled());
}

TEST_F(MarsViewTest, ItTurnsAboutItsTiltedAxisOnlyWhenAllowed) {
    const Vector3 axis = view.node().Up();
    // Time that passes while turning is not allowed must be forgotten. Were these 0.3 days caught
    // up later, the half turn below would end about 105 degrees too far.
    view.UpdateEnvironment(model, 0.3, false);
    EXPECT_THAT(view.node().Right(), IsNear(Vector3::right, 1e-5f));
    // Half of the planet's day, so its right side ends up pointing left while its axis stays where
    // it was.
    view.UpdateEnvironment(model, 1.02595416 / 2, true);
    EXPECT_THAT(view.node().Right(), IsNear(-Vector3::right, 1e-4f));
    EXPECT_NEAR(Angle(axis, Vector3::up), 25.19f, 0.01f);
    EXPECT_THAT(view.node().Up(), IsNear(axis, 1e-5f));
}

TEST_F(MarsViewTest, AnImpactAtThePoleWaitsForItsGroundThenLandsAndAResetUndoesItOverFrames) {
    auto& rig = Make<EarthOrCameraRotate>([](auto& made) { made.vcam = made.node().template Add<FollowCamera>(); });
    MarsImpactSequence sequence;
    // The direction is a hair longer than 1, as rounding can make it. An arcsine of it would not
    // be a number, yet the latitude reported below must be exactly -90.
    sequence.Begin({{0, -1.0000001f, 0}, true, 10}, view, rig);
    // Runs a frame and then the sequence, up to the given number of times, and tells whether the
    // report came due. The number is a limit and not a fixed wait.
    const auto play = [&](int frames) {
        for (; frames > 0; --frames) {
            world().RunFrame(0.1f);
            if (sequence.Update(model) == MarsImpactSequence::Outcome::ReportDue) return true;
        }
        return false;
    };

    view.node().SetActive(false); // Which pauses the preparation.
    // Twelve seconds pass without an impact: the strike may not reach the model before its crater
    // is ready, so the meteor is held just above the ground.
    EXPECT_FALSE(play(120));
    EXPECT_EQ(model.ImpactCount(), 0);
    EXPECT_NEAR(view.ImpactVisuals().EntryPosition().Length(), 1.007f, 0.001f);

    view.node().SetActive(true);
    ASSERT_TRUE(play(10000));
    EXPECT_EQ(model.LastImpact().Latitude, -90);
    EXPECT_LT(view.SurfaceRadius(-Vector3::up), 0.997f);
    EXPECT_EQ(rig.distance, 2000);
    // The pointer is kept because the reset clears this same texture in place. Row 0 is the south
    // pole, where all columns meet, so any column would do.
    const TexturePtr mask = Surface().GetTexture("_ImpactMask");
    EXPECT_GT(mask->Pixel(100, 0).g, 0.9f);
    EXPECT_GT(Surface().GetVector("_Melt").w, 0) << "the newest crater throws its rays";

    // The ground is built again over frames, and the cratered one stays shown until the new one is whole.
    Routine reset = view.ResetView();
    int frames = 0;
    for (; reset.Step(); ++frames) {
        EXPECT_LT(view.SurfaceRadius(-Vector3::up), 0.997f);
        EXPECT_GT(mask->Pixel(100, 0).g, 0.9f);
    }
    // At least two waits show that the work really is spread, and that the checks inside the loop
    // were run.
    EXPECT_GE(frames, 2);
    EXPECT_NEAR(view.SurfaceRadius(-Vector3::up), 1, 1e-5f);
    EXPECT_EQ(mask->Pixel(100, 0), Color::clear);
    EXPECT_EQ(Surface().GetVector("_Melt"), Vector4{}) << "no crater is left to throw rays";
    EXPECT_FALSE(view.ImpactVisuals().HasBlast());
}

TEST(MarsImpactMasks, MarksAccumulateAndHalfRevealedIceStaysHalfShown) {
    MarsImpactMasks masks;
    const Vector3 place = ToDirection({0, 90});
    masks.PaintImpact(place, 200, 8e12); // Ice out to 399 km; a texel is 42 km.
    const Color centre = masks.impactMask->Pixel(128, 128);
    EXPECT_GT(centre.r, 0.9f);
    // Six texels out is about 250 km: past the crater's 200 km, so no red, but within the ice, so
    // some green. Eleven texels, about 460 km, lie beyond both.
    EXPECT_EQ(masks.impactMask->Pixel(134, 128).r, 0);
    EXPECT_GT(masks.impactMask->Pixel(134, 128).g, 0);
    EXPECT_EQ(masks.impactMask->Pixel(139, 128), Color::clear);

    // Reveals half of the ice. The next impact stores what is visible at that moment as the
    // previous mask and starts the reveal again from 0, so the ice does not jump.
    masks.Advance(2);
    masks.PaintImpact(place, 100, 0);
    // The second crater is smaller and frees no water, and must not weaken the marks already
    // there.
    EXPECT_EQ(masks.impactMask->Pixel(128, 128), centre);
    EXPECT_NEAR(masks.previousImpactMask->Pixel(128, 128).g, centre.g / 2, 0.005f);
    EXPECT_EQ(masks.IceReveal(), 0);
}

TEST_F(MarsViewTest, AMeteorBurnsOnlyNearTheGroundAndAMissileAllTheWay) {
    MarsImpactVisuals& visuals = view.ImpactVisuals();
    const auto burning = [&] { return Effects().GetInChildren<LineRenderer>()->IsEnabled(); };
    visuals.Begin(Vector3::up, true, 0.1, 1);
    EXPECT_THAT(visuals.EntryPosition(), IsNear(Vector3{1.2f, 2.8f, 0}, 1e-5f));
    EXPECT_NEAR(Effects().At("Mars meteor entry/Existing asteroid prefab").LocalScale().x * std::sqrt(12.0f), 0.045f,
                1e-4f);
    EXPECT_FALSE(burning());
    // Progress past 1 is held at 1, so the meteor stops on the ground and does not go through it.
    visuals.SetApproach(1.3f);
    EXPECT_THAT(visuals.EntryPosition(), IsNear(Vector3::up, 1e-5f));
    EXPECT_TRUE(burning());

    visuals.Begin(Vector3::up, false, 50, 1);
    EXPECT_TRUE(burning());
    // Detonating ends the approach. The vapour plume is there because the impact freed some water.
    visuals.Detonate({.Size = 50, .VaporizedWaterKg = 1});
    EXPECT_FALSE(visuals.HasApproach());
    EXPECT_TRUE(Effects().Find("Mars nuclear flash and ejecta/Expanding ice vapour plume"));
}

TEST_F(MarsViewTest, TheDustOfABlastStaysLowOverItsCraterAndFallsBack) {
    MarsImpactVisuals& visuals = view.ImpactVisuals();
    visuals.Begin(Vector3::up, true, 40, 1);
    const MarsClimateModel::ImpactResult impact{.Meteor = true, .Size = 40, .VaporizedWaterKg = 1};
    visuals.Detonate(impact);
    // The height limits are shares of the blast's own radius, so they hold if the size of the
    // effect is changed.
    const float radius = MarsImpactVisuals::BlastRadius(impact);
    float highest = 0;
    std::size_t aloft = 0, dustAloftAt4s = 0;
    for (float seconds = 0; seconds < 10; seconds += 0.1f) {
        world().RunFrame(0.1f);
        if (std::abs(seconds - 4) < 0.05f)
            dustAloftAt4s = std::ranges::count_if(
                Effects().At("Mars impact ejecta/Ballistic dust / water ejecta").Get<ParticleSystem>()->particles,
                [](const Particle& grain) { return grain.position.z > 0; });
        // Counted afresh in each frame, so that after the loop it tells how many grains are still
        // up in the last one, while the highest point is kept over the whole run.
        aloft = 0;
        for (const char* plume : {"Ballistic dust / water ejecta", "Expanding ice vapour plume", "Hot fragments"}) {
            // Each rises along its node's z, from just above the ground.
            for (const Particle& grain :
                 Effects().At(std::string("Mars impact ejecta/") + plume).Get<ParticleSystem>()->particles) {
                highest = std::max(highest, grain.position.z);
                aloft += grain.position.z > 0 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(highest, 0.1f * radius);
    EXPECT_LT(highest, 0.25f * radius);
    // The division is between integers, so at least 20 grains must be up.
    EXPECT_GT(dustAloftAt4s, 96 / 5) << "the dust hangs and sinks, rather than dropping as shot";
    EXPECT_EQ(aloft, 0);
}

// The pull is asked to bring a grain back after 6 seconds. It is checked to be above the ground at
// 290 frames, or 5.8 seconds, and below it at 310, or 6.2 seconds. Without drag that takes a pull
// of 2 x 0.05 / 6, about 0.0167; zero drag is tried because a formula that divides by the drag
// would break there.
TEST_F(MarsViewTest, AGrainThrownUpUnderItsSettlingPullComesDownWhenItShould) {
    auto& emitter = Make<ParticleSystem>();
    for (const float drag : {0.0f, 0.3f, 1.0f}) {
        emitter.drag = drag;
        emitter.force = {0, 0, -MarsImpactVisuals::SettlingPull(0.05f, drag, 6)};
        emitter.particles = {{.velocity = {0, 0, 0.05f}}};
        const auto height = [&] { return emitter.particles[0].position.z; };
        for (int frame = 0; frame < 290; ++frame) world().RunFrame(0.02f);
        EXPECT_GT(height(), 0) << drag;
        for (int frame = 0; frame < 20; ++frame) world().RunFrame(0.02f);
        EXPECT_LT(height(), 0) << drag;
    }
}

TEST_F(MarsViewTest, TheEarthsBurstHasARingOnlyOnLandAndClearsItself) {
    auto& burst = Make<MarsImpactVisuals>();
    burst.InitializeEarth(Material::Transparent("impact_dust", Blend::Premultiplied), nullptr, 1000);
    // Looked up again for each check, so that a ring made by a later impact is the one found.
    const auto ring = [&] { return burst.node().GetInChildren<LineRenderer>(); };
    burst.EarthImpact(Vector3::right, 1, 200, true);
    EXPECT_FALSE(ring()->IsEnabled());

    burst.EarthImpact(Vector3::right, 1, 5, false);
    burst.Tick(1.4f);
    EXPECT_TRUE(ring()->IsEnabled());
    // Any point of the ring would do: each should lie 0.165 radians from the centre of the burst
    // at this moment.
    EXPECT_NEAR(Angle(ring()->points[7], Vector3::right) * degToRad, 0.11f * 1.5f, 1e-4f);
    burst.Tick(1.5f);
    EXPECT_FALSE(ring()->IsEnabled());
    // With this tick 11.1 seconds have passed since the second impact, and the children are
    // counted after frames have run.
    burst.Tick(8.2f);
    RunFrames();
    EXPECT_EQ(burst.node().ChildCount(), 0);
}

} // namespace
} // namespace pelmora
