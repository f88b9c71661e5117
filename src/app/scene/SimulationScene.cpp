#include "app/scene/SimulationScene.h"

#include "core/cities/GeoImpactCalculator.h"
#include "core/population/PopulationEnvBridge.h"

namespace pelmora {
namespace {

GameConfig& AddEnvironment(Node& node) {
    auto& config = node.Add<GameConfig>();
    config.coreTemp_K = config.coreTempRef_K; // Any cooler, and the Earth starts frozen.
    config.climateRelaxYears = 0.05f; // Quicker than a disaster's heat fades, or that would never be felt.
    config.SettleTemperatures();
    return config;
}

PopulationSimulatorConfigDriven& AddPopulation(Node& node) {
    auto& population = node.Add<PopulationSimulatorConfigDriven>();
    // A year takes a minute and a half at top speed, and cities should not shine on a boiling planet for several.
    population.heatMaxExtraMortPerYear = 12;
    population.coldMaxExtraMortPerYear = 4;
    return population;
}

void AddCasualtyEstimator(Node& node) {
    auto& cities = node.Add<GeoCityDatabase>();
    cities.geonamesCsv = CityTable::Baked();

    auto& estimator = node.Add<GeoImpactCalculator>();
    estimator.cityDb = cities;
    // The launcher's whole range, so that a larger meteor always kills more.
    estimator.maxMeteorSizeKm = 500;
    estimator.fatalRadiusMinKm = 30;
    estimator.fatalRadiusMaxKm = 2500;
    estimator.maxRadiusMinKm = 120;
    estimator.maxRadiusMaxKm = 8000;
    estimator.maxDeathRateMin = 0.8f;
    estimator.maxDeathRateMax = 1;
    estimator.maxInjuryRateMin = 0.9f;
    // Measured from the source, which lies out at sea.
    estimator.tsunamiInlandReachMaxKm = 1000;
}

} // namespace

void BuildSimulation(MainScene& scene) {
    Node& root = World::Create("Simulation");
    scene.simulation = root;

    auto& clock = root.CreateChild("SimTime").Add<SimTimeController>();
    clock.baseDaysPerSecond = 0.04; // The Earth turns once in 25 s.

    Node& environment = root.CreateChild("Environment");
    GameConfig& config = AddEnvironment(environment);
    auto& driver = environment.Add<SimulationManager>();
    driver.config = config;
    driver.simTime = clock;

    Node& people = root.CreateChild("Population");
    AddPopulation(people).simTime = clock;
    people.Add<PopulationEnvBridge>().sim = driver;

    AddCasualtyEstimator(root.CreateChild("Cities"));
}

} // namespace pelmora
