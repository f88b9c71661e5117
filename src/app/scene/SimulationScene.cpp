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
    // Harm from an impact reaches far beyond the body, and the size that the player sets is its radius. A rocky body of
    // 1 km radius, 2 km across, at 20 km/s kills most within 100 km and harms out to 250 km; one of 10 km radius lays
    // waste to a continent and its neighbours, out to 1,450 and 3,625 km. The two radii grow 150 and 375 km for each
    // km of radius, and past 100 km the curve's boost drives them on, so that the fatal one reaches the far side of the
    // Earth, half its circumference or 20,015 km away, at 115.6 km: any body at least that large leaves no one. The
    // range ends at 134 km, where the radii would reach it without the boost. The people beyond the city table live
    // on the land, and die under the same zones.
    estimator.maxMeteorSizeKm = 134;
    estimator.fatalRadiusMinKm = 25;
    estimator.fatalRadiusMaxKm = 20050;
    estimator.maxRadiusMinKm = 62.5f;
    estimator.maxRadiusMaxKm = 50125;
    estimator.maxDeathRateMin = 0.8f;
    estimator.maxDeathRateMax = 1;
    estimator.maxInjuryRateMin = 0.9f;

    // A quake is felt from about M3 and first brings houses down near M6.5, so its reach and toll start from none
    // there. A city counts at one point, and a megacity under an M7 loses a fifth of a per cent within 15 km: tens of
    // thousands, as Kobe's M6.9 of 1995 took 6,400 and Kanto's M7.9 of 1923 some 105,000. An M9 under one kills
    // about 1 % within 75 km, some hundreds of thousands. No fault on the Earth gives more than M9.5; past M10 the
    // harm swells to its full 6 % dead and 70 % hurt within 400 km, and lays the region waste.
    estimator.minQuakeMag = 6.5f;
    estimator.quakeFatalRadiusMinKm = 0;
    estimator.quakeMaxRadiusMinKm = 0;
    estimator.quakeMaxDeathRateMin = 0;
    estimator.quakeMaxDeathRateMax = 0.06f;
    estimator.quakeMaxInjuryRateMin = 0;
    // A tsunami's reach is measured from its source, out at sea, and it needs a quake of M6.5 or more to raise it.
    // The M9 of 2011 drowned the coast 100 to 200 km from its source, where Sendai stands at 130 km, and took 18,500;
    // with 2 % dead there the estimate gives some tens of thousands. The largest sweeps 800 km and kills a tenth of
    // the coasts' people.
    estimator.minTsunamiMag = 6.5f;
    estimator.tsunamiInlandReachMinKm = 60;
    estimator.tsunamiInlandReachMaxKm = 800;
    estimator.tsunamiMaxDeathRateMin = 0;
    estimator.tsunamiMaxDeathRateMax = 0.1f;
    estimator.tsunamiMaxInjuryRateMin = 0;
}

} // namespace

void BuildSimulation(MainScene& scene) {
    Node& root = World::Create("Simulation");
    scene.simulation = root;

    auto& clock = root.CreateChild("SimTime").Add<SimTimeController>();
    clock.baseDaysPerSecond = 0.04; // A day in 25 s: a year in two and a half hours at x1.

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
