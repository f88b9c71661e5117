/*
 * Checks the painters that spread lava and halos over the globe's texture, and the decals that
 * animate a crater. Impacts go in as texture coordinates or as directions, time is run forward,
 * and the results are read from the painter's list of impacts and from the values set on its
 * material. An impact stays in the list after it has stopped growing, so the list and the
 * material's _Count answer different questions.
 */
#include "engine/render/MeshRenderer.h"
#include "impacts/ImpactsTest.h"
#include "impacts/masks/CraterDecalAnimator.h"
#include "impacts/masks/HaloMaskPainter.h"
#include "impacts/masks/ImpactClickTest.h"
#include "impacts/masks/LavaCraterReveal.h"

namespace pelmora {
namespace {

using MaskTest = ImpactsTest;

// Dividing _GlobalDecay by the frame time gives a rate per second. At speed 50 that rate is 0.2,
// far below 50 x 0.01818 = 0.909, so cooling does not simply scale with the simulation's speed.
TEST_F(MaskTest, LavaGrowsForTwentySecondsAndThenOnlyCools) {
    Make<SimTimeController>();
    lava->AddImpactUV({0.3f, 0.6f}, 1, -1);
    RunSeconds(19.9f);
    EXPECT_EQ(lava->paintMat->GetFloat("_Count"), 1);
    RunSeconds(2);
    EXPECT_EQ(lava->paintMat->GetFloat("_Count"), 0);
    EXPECT_NEAR(lava->Impacts()[0].radius, 0.5825, 2e-3);
    EXPECT_NEAR(lava->paintMat->GetFloat("_GlobalDecay") / frameSeconds, 0.01818, 1e-5);

    SimTimeController::Instance->SetSpeed(50, false);
    RunFrames();
    EXPECT_NEAR(lava->paintMat->GetFloat("_GlobalDecay") / frameSeconds, 0.2, 1e-5);
}

TEST_F(MaskTest, AFloodOfLavaComesToRestOverItsShareOfTheGlobe) {
    // The values match an angle in full turns: a quarter turn from the centre covers half the
    // globe, and half a turn reaches the far side.
    for (const auto& [share, reach] : {std::pair{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 0.5f}})
        EXPECT_NEAR(LavaReachForShare(share), reach, 1e-6) << share;

    const LatLon place{30, -100};
    // The direction is passed at three times unit length, since only where it points may count.
    pipeline->FloodLava(earth->DirectionToWorld(ToDirection(place)) * 3, 0.8f);
    pipeline->FloodLava(earth->DirectionToWorld(ToDirection(place)), 0.4f);
    ASSERT_EQ(lava->Impacts().size(), 2u);
    EXPECT_THAT(lava->Impacts()[0].uv, IsNear(PolarUv(ToDirection(place)), 1e-5));
    RunSeconds(25);
    EXPECT_EQ(lava->paintMat->GetFloat("_Count"), 0) << "both have come to rest";
    EXPECT_NEAR(lava->Impacts()[0].radius, LavaReachForShare(0.8f), 2e-3);
    EXPECT_NEAR(lava->Impacts()[1].radius, LavaReachForShare(0.4f), 2e-3);
}

TEST_F(MaskTest, AHaloKeepsItsLastThirtyTwoRingsForEver) {
    auto& halo = Make<HaloMaskPainter>([&](auto& painter) {
        painter.lavaMask = lava->lavaMask;
        painter.paintMat = lava->paintMat;
        painter.maxRadius = 0.3f;
    });
    // The 33rd ring pushes out the first, so the front is now the one added with -1, which stays
    // at 0.1, while the last grows to maxRadius. Unlike resting lava, rings that have stopped
    // growing still count in _Count.
    for (int i = 0; i < 33; ++i) halo.AddImpactUV({static_cast<float>(i), 0}, i == 1 ? -1 : 1, 0.1f);
    RunSeconds(21);
    EXPECT_EQ(halo.paintMat->GetFloat("_Count"), 32);
    EXPECT_EQ(halo.Impacts().front().radius, 0.1f);
    EXPECT_EQ(halo.Impacts().back().radius, 0.3f);
}

TEST_F(MaskTest, APainterWithoutItsMaskSwitchesItselfOff) {
    EXPECT_FALSE(Make<LavaMaskPainter>().IsEnabled());
    EXPECT_TRUE(Logged("[LavaMaskPainter] lavaMask"));
}

TEST_F(MaskTest, TheProbePaintsWhereItIsTouched) {
    auto& probe = Make<ImpactClickTest>();
    probe.mainCam = camera;
    probe.painter = lava;
    probe.hitMask = meteors->hitMask;
    Tap(port);
    ASSERT_EQ(lava->Impacts().size(), 1u);
    EXPECT_THAT(lava->Impacts()[0].uv, IsNear(PolarUv(ToDirection(port)), 1e-3));
}

// The animators must write to a material of the renderer's own, or every mesh sharing this one
// would change with the decal.
TEST_F(MaskTest, ADecalAnimatesItsOwnMaterialAndThenGoes) {
    const MaterialPtr shared = Material::Opaque("lit");
    const Ref<Node> decal = World::Create("Decal");
    const MeshRenderer& renderer = AddMesh(*decal, planet->mesh, shared);
    decal->Add<CraterDecalAnimator>();
    decal->Add<LavaCraterReveal>();

    RunSeconds(3);
    EXPECT_NEAR(renderer.material->GetFloat("_Radius"), 1.3, 0.02);
    EXPECT_EQ(renderer.material->GetFloat("_RevealRadius"), 1.2f);
    EXPECT_FALSE(shared->Has("_Radius"));
    // This makes 9.9 s in all, just before the end; the next 0.2 s pass the decal's 10 s, and the
    // Ref then reads as empty.
    RunSeconds(6.9f);
    EXPECT_FLOAT_EQ(renderer.material->GetFloat("_EmissionIntensity"), 0.7f);
    RunSeconds(0.2f);
    EXPECT_FALSE(decal);
}

} // namespace
} // namespace pelmora
