#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <benchmark/benchmark.h>

namespace pelmora {
namespace {

/// A shattered planet: a cloud of tumbling fragments, all of them triggers, which is the worst case.
void PhysicsStep(benchmark::State& state) {
    Engine engine;
    Random random(1);
    for (int i = 0; i < state.range(0); ++i) {
        Node& fragment = World::Create("Fragment");
        fragment.SetPosition(random.InsideUnitSphere() * 8);
        fragment.Add<SphereCollider>().isTrigger = true;
        RigidBody& body = fragment.Add<RigidBody>();
        body.velocity = Vector3::right;
        body.angularVelocity = random.OnUnitSphere();
        body.angularDamping = 0;
    }
    for ([[maybe_unused]] auto _ : state) engine.world().OnPhysicsStep();
}
BENCHMARK(PhysicsStep)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelmora
