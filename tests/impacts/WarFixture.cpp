/*
 * Builds the small world in which the war tests run: a wallet, a climate model, a population fed
 * by six cities, a turning Earth, a report window and a war between two states. The constructor
 * wires these together and runs a first frame, after which a test may swap the states, start a war
 * and run it to its report. The remaining helpers read populations and the positions of missiles
 * and rings.
 */
#include "impacts/WarTest.h"

namespace pelmora {
namespace {

// Two cities share the code USA and must be added up, while Auckland lies far from both capitals
// and should come through a war unharmed.
constexpr std::string_view cities = "id\tname\tlat\tlon\tcountry\ta1\ta2\tpopulation\n"
                                    "1\tWashington\t38.9072\t-77.0369\tUSA\t\t\t5000000\n"
                                    "2\tToronto\t43.65\t-79.38\tCAN\t\t\t2000000\n"
                                    "3\tMoscow\t55.7558\t37.6173\tRUS\t\t\t10000000\n"
                                    "4\tKyiv\t50.45\t30.52\tUKR\t\t\t3000000\n"
                                    "5\tBoston\t42.36\t-71.06\tUSA\t\t\t1000000\n"
                                    "6\tAuckland\t-36.85\t174.76\tNZL\t\t\t1500000\n";

Label& NewLabel(Node& parent, std::string name) {
    return parent.CreateChild(std::move(name)).Add<Label>();
}

} // namespace

// Keeps the first two nuclear states, the USA and Russia. A strike radius of 0 puts every hit
// exactly on the capital and a defence of 0 stops no missile, so the outcome does not hang on
// chance.
Countries WarTest::TwoStates(int usaStock, int rusStock) {
    Countries states = NuclearStates();
    states.resize(2);
    for (const CountryPtr& state : states) {
        state->strikeRadiusKm = 0;
        state->defenseFactor = 0;
    }
    states[0]->nuclearStockpile = usaStock;
    states[1]->nuclearStockpile = rusStock;
    return states;
}

WarTest::WarTest() {
    world().Build([this] {
        wallet = World::Create("Wallet").Add<DataController>();
        config = World::Create("Model").Add<GameConfig>();
        // Core and reference temperature are equal and settled, so the climate starts at rest.
        config->coreTemp_K = config->coreTempRef_K;
        config->SettleTemperatures();
        driver = World::Create("Driver").Add<SimulationManager>();
        shop = World::Create("Shop");
        shop->SetActive(false);

        population = World::Create("Population").Add<PopulationSimulatorConfigDriven>();
        auto& estimator = population->node().Add<GeoImpactCalculator>();
        estimator.cityDb = population->node().Add<GeoCityDatabase>();
        estimator.cityDb->geonamesCsv = CityTable::Parse(cities);

        earth = World::Create("Earth");
        // The turned Earth exposes any mix-up between world directions and directions on the
        // globe.
        earth->SetRotation(Quaternion::AngleAxis(130, Vector3::up));
        spin = earth->Add<PlanetSpinBySimDay>();
        spin->degreesPerSimDay = 360;
        auto& spinSwitch = World::Create("Switch").Add<SimpleToggleView>();
        spinSwitch.planetSpin = spin;
        spinSwitch.onRotationDegPerDay = 360;
        Node& pick = earth->CreateChild("Pick");
        pick.tag = "EarthPlanet";
        pickCollider = pick.Add<SphereCollider>();

        auto& reports = World::Create("Reports").Add<ReportWindow>();
        reports.viewport = reports.node().CreateChild("Viewport");
        otherPage = reports.viewport->CreateChild("Supernova");
        warPage = reports.viewport->CreateChild("War");
        // The war page starts hidden and the other one visible, so that the switch at the end of a
        // war can be seen.
        warPage->SetActive(false);
        window = reports.node().CreateChild("Window");
        panel = reports.node().Add<NuclearWarResultPanel>();
        panel->panelRoot = window;
        panel->nuclearWarReportPanel = warPage;
        panel->missilesValueText = NewLabel(*warPage, "missiles");
        panel->participantsValueText = NewLabel(*warPage, "participants");
        panel->totalDeathsValueText = NewLabel(*warPage, "dead");
        panel->survivorsValueText = NewLabel(*warPage, "survivors");
        panel->countryListText = NewLabel(*warPage, "list");

        frame = earth->CreateChild("War");
        war = frame->Add<NuclearWarController>();
        war->earthCenter = frame;
        war->earthRadius = 1000;
        war->ShopPanel = shop;
        war->nuclearCountries = TwoStates(5, 5);
        war->missilePrefab = {"Missile", [](Node&) {}};
        war->shockwaveRingPrefab = {"Ring", [](Node&) {}};
        driver->nuclearWarController = war;
    });
    RunFrames();
}

// The war's full country list is built from its nuclear states, so it has to be rebuilt whenever
// they are replaced.
void WarTest::UseStates(Countries states) {
    war->nuclearCountries = std::move(states);
    war->BuildAllCountriesFromGeoDb();
}

void WarTest::RunUntilReported() {
    // The bound on frames makes a war that never ends fail instead of hanging. A failed assertion
    // leaves only this helper, not the test that called it.
    for (int frame = 0; frame < 3600 && war->IsWarRunning(); ++frame) RunFrames();
    ASSERT_FALSE(war->IsWarRunning());
}

std::int64_t WarTest::WarPopulation(std::string_view code) const {
    for (const CountryPtr& country : war->allCountries)
        if (country->countryId == code) return country->population;
    // An unknown code gives -1, which cannot be mistaken for a country with nobody left.
    return -1;
}

// Positions are relative to the war's node under the Earth, so the Earth's own turning does not
// show in them. An empty name matches every child.
std::vector<Vector3> WarTest::LocalPositions(std::string_view name) const {
    std::vector<Vector3> positions;
    for (const Node* child : frame->Children())
        if (child->name.starts_with(name)) positions.push_back(child->LocalPosition());
    return positions;
}

} // namespace pelmora
