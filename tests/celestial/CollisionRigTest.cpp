/*
 * Drives the two collision rigs and the magma shell with fixed frame counts and times, then
 * compares their results with hand-worked figures. The orbit rig is stepped directly through its
 * own simulation call and writes to the scene only at the final sync. The shell and the Roche
 * controllers run through world frames instead, so their setup has to be finished before the first
 * frame and a moved source needs further frames before its effect shows.
 */
#include "celestial/collision/GravitySim.h"
#include "celestial/collision/PlanetMagmaDeformer.h"
#include "celestial/collision/RochePieces.h"
#include "engine/render/Shapes.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

class CollisionRigTest : public WorldTest {};

TEST_F(CollisionRigTest, TheOrbitRigCirclesTheMoonAndSetsAFallingMoverDownOnTheSurface) {
    auto& sim = Make<GravitySim>([](GravitySim& rig) {
        rig.earth = {"Earth", nullptr, 5.972e24, {}, {}, 6.371};
        rig.movers = {{"Moon", World::Create("Moon"), 0, {}, {}, 1.737}, {"Rock", nullptr, 0, {}, {}, 0.1}};
    });
    RunFrames();
    // Lengths here are in units of 1e6 m, the Earth's radius being 6.371, so a cubic metre is
    // 1e-18 cubic units and the constant is divided by 1e18.
    EXPECT_DOUBLE_EQ(sim.scaledG, 6.6743e-11 / 1e18);
    sim.InitCircularOrbit(sim.movers[0], 384.4, 1);
    sim.InitCircularOrbit(sim.movers[1], 20, 0); // At rest: it falls straight in.
    for (int i = 0; i < 3000; ++i) sim.StepSim(72);
    EXPECT_NEAR(sim.movers[0].pos.Magnitude(), 384.4, 384.4 * 0.01);
    // The resting height counts the Earth's radius plus a gap of 0.001; the rock's own radius of
    // 0.1 is not part of it.
    EXPECT_NEAR(sim.movers[1].pos.Magnitude(), 6.371 + 0.001, 1e-6) << "set down on the surface";
    sim.SyncToVisuals();
    EXPECT_FLOAT_EQ(sim.movers[0].tf->LocalScale().x, 2 * 1.737f);
}

TEST_F(CollisionRigTest, AMagmaShellKeepsItsFarSideAndGlowsFromItsOwnBrightness) {
    Node& node = World::Create("Shell");
    MaterialPtr material = Material::Opaque("unlit");
    material->Set("_Brightness", 3.0f);
    AddMesh(node, shapes::CubeSphere(4), material);
    auto& shell = node.Add<PlanetMagmaDeformer>();
    Node& target = World::Create("Target");
    target.SetPosition({0, 0, 10});
    shell.targetPlanet = target;
    RunFrames();
    const Mesh& mesh = *node.Get<MeshRenderer>()->mesh;
    // A freshly built sphere gives the undeformed positions, since the renderer's mesh is the one
    // the shell has changed by now.
    const MeshPtr original = shapes::CubeSphere(4);
    const Mesh& source = *original;
    int moved = 0;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // The target stands at z = 10, so vertices with z at or below 0 face away and must match
        // exactly.
        if (source.positions[i].z <= 0) {
            ASSERT_EQ(mesh.positions[i], source.positions[i]);
        } else if (mesh.positions[i] != source.positions[i]) {
            ++moved;
        }
    }
    EXPECT_GT(moved, 0);

    shell.TriggerHeatRise();
    RunSeconds(0.5f);
    shell.TriggerHeatRise(); // From where the first had got to.
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(node.Get<MeshRenderer>()->material->GetFloat("_Brightness"), 50);

    shell.TriggerHeadOnSquash(Vector3::zero, 0);
    EXPECT_TRUE(shell.IsSquashing());
    RunSeconds(1.3f);
    EXPECT_FALSE(shell.IsSquashing());
}

TEST_F(CollisionRigTest, RochePiecesWakeInsideTheirDistanceAndPullAlongTheAxis) {
    Node& earth = World::Create("Earth");
    Node& source = World::Create("Source");
    source.SetPosition({5000, 0, 0});
    Node& near = World::Create("Near");
    near.SetPosition({100, 0, 0});
    near.Add<RigidBody>().isKinematic = true;
    auto& piece = near.Add<RochePieceController>();
    piece.SetupRoche(&earth, &source, 4000, 2000, 2);
    Node& particle = World::Create("Particle");
    particle.Add<RigidBody>();
    auto& bit = particle.Add<EarthPieceParticleController>();
    bit.Setup(&earth, &source, 3000, 30);
    // The source is 5000 from the Earth, outside both the piece's entry at 4000 and the particle's
    // 3000.
    RunFrames(3);
    EXPECT_FALSE(piece.Activated());
    EXPECT_FALSE(bit.Activated());

    source.SetPosition({1500, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(piece.Activated());
    EXPECT_FALSE(near.Get<RigidBody>()->isKinematic);
    EXPECT_GT(near.Get<RigidBody>()->velocity.x, 0) << "the near side falls toward the source";
    EXPECT_TRUE(bit.Activated());
    // The ramp grows inward from entry to full stretch: (4000 - 3000) / (4000 - 2000) = 0.5.
    EXPECT_FLOAT_EQ(RocheRamp(3000, 4000, 2000), 0.5f);
    // Equal distances leave a span of zero to divide by; a body at 3000, outside both, must still
    // read 0.
    EXPECT_FLOAT_EQ(RocheRamp(3000, 2000, 2000), 0);
}

} // namespace
} // namespace pelmora
