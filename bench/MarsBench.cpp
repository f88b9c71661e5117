#include "mars/view/MarsPlanetView.h"

#include <benchmark/benchmark.h>

namespace pelmora {
namespace {

const Mesh& Relief() {
    static const MeshPtr relief = MarsPlanetView::BuildSphere(320, 160, nullptr);
    return *relief;
}

/// The longest frame of the first visit, and of a reset.
void MarsTerrainIsBuilt(benchmark::State& state) {
    const Mesh& relief = Relief();
    for (auto _ : state) benchmark::DoNotOptimize(MarsImpactTerrain(relief).VertexCount());
}
BENCHMARK(MarsTerrainIsBuilt)->Unit(benchmark::kMillisecond);

/// What the frame of the largest detonation does to the ground and the masks.
void MarsCraterIsApplied(benchmark::State& state) {
    MarsImpactTerrain terrain(Relief());
    MarsImpactMasks masks;
    const Vector3 place = ToDirection({-65, 70});
    const float craterKm = MarsPlanetView::CraterRadiusKm(true, 200), angle = craterKm / 3389.5f;
    for (auto _ : state) {
        state.PauseTiming();
        terrain.Prepare(place, angle).Finish();
        state.ResumeTiming();
        terrain.Apply(place, angle);
        masks.PaintImpact(place, craterKm, 8e12);
    }
}
BENCHMARK(MarsCraterIsApplied)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace pelmora
