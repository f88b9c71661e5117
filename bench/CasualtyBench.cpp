#include "app/scene/SimulationScene.h"
#include "core/cities/GeoImpactCalculator.h"
#include "engine/Engine.h"
#include "engine/scene/Log.h"

#include <benchmark/benchmark.h>

namespace pelmora {
namespace {

constexpr double delhiLat = 28.6, delhiLon = 77.2;

/// The worst case there can be: a meteor that reaches every city of the real table.
void CasualtyEstimateOverAllCities(benchmark::State& state) {
    Log::printed = false;
    Engine engine;
    MainScene scene;
    engine.world().Build([&] { BuildSimulation(scene); });
    auto& estimator = Built<GeoImpactCalculator>();
    estimator.maxRadiusMaxKm = 25'000;
    for (auto _ : state) benchmark::DoNotOptimize(estimator.EstimateRegionalCasualties(delhiLat, delhiLon, 500));
}
BENCHMARK(CasualtyEstimateOverAllCities)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelmora
