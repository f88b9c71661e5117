/*
 * Builds the small world that the impact tests run in and gives them the steps of a launch. The
 * constructor registers materials, creates the shared nodes, then the Earth, then the launchers
 * that point at all of these, so that order has to be kept. One shop, estimator, population and
 * lava painter serve the controllers that need them, so an effect of one can show in another. A
 * test calls LaunchMeteor to aim and confirm, then RunUntilLanded to play out the fall.
 */
#include "impacts/ImpactsTest.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Resources.h"
#include "impacts/bodies/MeteorGravityBody.h"
#include "impacts/bodies/NukeGravityBody.h"
#include "shell/menu/ReportWindow.h"

namespace pelmora {
namespace {

// Suburb lies 0.05 degrees, about 5.6 km, from Capital and comes first in the table, but has
// 200,000 people against 5,000,000, so the nearest, first and largest city are not always the same
// one.
constexpr std::string_view cities = "id\tname\tlat\tlon\tcountry\ta1\ta2\tpopulation\n"
                                    "1\tSuburb\t30.05\t40\tAAA\t\t\t200000\n"
                                    "2\tCapital\t30\t40\tAAA\t\t\t5000000\n"
                                    "3\tPort\t10\t-60\tBBB\t\t\t80000\n"
                                    "4\tAtoll\t-30.02\t100\tCCC\t\t\t20000\n";

// Returns a recipe that runs later on a node it is given, which is why the tag is captured by
// copy. Body must have a surfaceAccel field.
template <class Body>
Template BodyTemplate(std::string tag) {
    return {"Body", [tag](Node& node) {
                node.tag = tag;
                node.Add<Body>().surfaceAccel = 5000;
                AddFallingCollider(node, 0.5f);
            }};
}

// Hands back the same node, so a node can be created, hidden and stored in one expression.
Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

} // namespace

Label& NewLabel() {
    return World::Create("Label").Add<Label>();
}

ImpactsTest::ImpactsTest() {
    for (const char* name : {"NuclearCloud", "NuclearFlash"})
        Resources::Register<Material>(name, [] { return Material::Transparent("particle", Blend::Alpha); });
    world().Build([this] {
        wallet = World::Create("Wallet").Add<DataController>();
        camera = World::Create("Camera").Add<Camera>();
        population = World::Create("Population").Add<PopulationSimulatorConfigDriven>();
        shop = Hidden(World::Create("Shop"));
        // Must come before BuildLaunchers, which copies earth, planet, deformer and lava into the
        // controllers.
        BuildEarth();
        BuildLaunchers();
    });
    RunFrames();
}

void ImpactsTest::BuildEarth() {
    earth = World::Create("Earth");
    // With the Earth turned, local and world directions differ, so code that forgets the rotation
    // hits the wrong place.
    earth->SetRotation(Quaternion::AngleAxis(70, Vector3::up));
    spin = earth->Add<PlanetSpinBySimDay>();
    spinSwitch = World::Create("Switch").Add<SimpleToggleView>();
    spinSwitch->planetSpin = spin;

    Node& trigger = earth->CreateChild("Trigger");
    trigger.tag = "EarthTrigger";
    auto& sphere = trigger.Add<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 1000;

    // Both columns of rows 16 to 31 get an alpha of 0.6 and the other rows stay as created, so the
    // map varies along y but not along x.
    const TexturePtr heights = Texture::Create(2, 32, PixelFormat::Rgba8);
    for (int y = 16; y < 32; ++y)
        for (const int x : {0, 1}) heights->SetPixel(x, y, Color::white.WithAlpha(0.6f));

    Node& surface = earth->CreateChild("Surface");
    // Must be the same layer as in the hitMask of the meteors, or their aim would pass over the
    // surface.
    surface.layer = Layers::Named("Earth_Terrain");
    surface.SetLocalScale(Vector3::one * 1000);
    planet = surface.Add<QorPlanet>();
    planet->mesh = shapes::CubeSphere(32);
    planet->material = Material::Opaque("planet");
    planet->material->Set("_HeightMap", heights);
    planet->displace = true;
    planet->displacement = 0;
    // The collider shares the planet's mesh, so mesh has to be set first.
    surface.Add<MeshCollider>().mesh = planet->mesh;
    deformer = surface.Add<ImpactDeformer>();
    wave = surface.Add<PlanetWaterWave>();
    lava = surface.Add<LavaMaskPainter>();
    lava->lavaMask = Texture::CreateTarget(8, 4, PixelFormat::RFloat);
    lava->paintMat = Material::Opaque("lava_paint");
}

void ImpactsTest::BuildLaunchers() {
    Node& people = population->node();
    auto& estimator = people.Add<GeoImpactCalculator>();
    estimator.cityDb = people.Add<GeoCityDatabase>();
    estimator.cityDb->geonamesCsv = CityTable::Parse(cities);

    auto& window = World::Create("Reports").Add<ReportWindow>();
    window.viewport = window.node();
    // Each page is a hidden child of the report window. The lambda captures window by reference
    // and is used only within this function.
    const auto page = [&](std::string name) -> Node& { return Hidden(window.node().CreateChild(std::move(name))); };

    meteors = World::Create("Meteors").Add<MeteorSpawnController>();
    meteors->mainCam = camera;
    meteors->planetRoot = earth;
    meteors->impactCalc = estimator;
    meteors->hitMask = Layers::Mask("Earth_Terrain");
    meteors->meteorPrefab = BodyTemplate<MeteorGravityBody>("Asteroid");
    meteors->nukePrefab = BodyTemplate<NukeGravityBody>("");
    meteors->targetMarkerPrefab = {"Marker", [](Node&) {}};
    meteors->lavaPainters = {lava};
    meteors->targetPopupPanel = World::Create("Meteor popup");
    meteors->targetNukePopupPanel = World::Create("Warhead popup");
    meteors->mainCityText = NewLabel();
    meteors->ShopPanel = shop;
    // Goes through pointers to the fields, so each of the two reports gets its own two labels,
    // four in all.
    for (CasualtyReport* report : {&meteors->meteorReport, &meteors->nukeReport})
        for (Ref<Label>* label : {&report->mainCityTitle, &report->size}) *label = NewLabel();

    pipeline = World::Create("Pipeline").Add<ImpactFXSpawner>();
    pipeline->planet = earth;
    pipeline->impactDeformer = deformer;
    pipeline->lavaPainters = {lava};
    // The pipeline refers to the meteor controller, which therefore has to exist already.
    pipeline->spawnController = meteors;
    pipeline->population = population;
    pipeline->meteorPanel = page("Meteor");
    pipeline->nukePanel = page("Warhead");
    pipeline->moonAttackPanel = page("Moon");

    quakes = World::Create("Quakes").Add<EarthquakeSpawnController>();
    quakes->targetPlanet = planet;
    quakes->impactCalc = estimator;
    quakes->population = population;
    quakes->targetPopupPanel = World::Create("Quake popup");
    quakes->earthquakePanel = page("Quake");
    quakes->ShopPanel = shop;
    for (Ref<Label>* label : {&quakes->report.MainCity, &quakes->report.TunamiDeath}) *label = NewLabel();

    selection = World::Create("Selection").Add<DisasterSelectionManager>();
    // Only the earthquake is entered here; a test that selects another disaster has to add its
    // entry.
    selection->entries.push_back({DisasterType::Earthquake, quakes});
}

void ImpactsTest::Tap(LatLon place) {
    // Puts the camera at three times the place's distance from the origin, looking back at the
    // origin, so the middle of the screen lies over the place.
    camera->node().SetPosition(WorldPointOf(place) * 3);
    camera->node().SetRotation(Quaternion::LookRotation(-WorldPointOf(place)));
    // Pressed and released at the same point with no frame between, so the touch does not move;
    // the frames run afterwards let the game take it in.
    Input::Press(0, Screen::Size() / 2);
    Input::Release(0, Screen::Size() / 2);
    RunFrames(3);
}

void ImpactsTest::LaunchMeteor(LatLon place, float radiusKm) {
    // The order is that of a player: choose the size, start aiming, tap the target, then confirm
    // in the popup.
    meteors->SetMeteorRadiusKm(radiusKm);
    meteors->BeginMeteorExperiment();
    Tap(place);
    meteors->OnTargetPopupOk();
}

void ImpactsTest::RunUntilLanded() {
    // Stops as soon as no falling body is left, and after 600 frames at the latest, so a body that
    // never lands fails the check below instead of hanging the test.
    for (int frame = 0; frame < 600 && World::Find<FallingBody>(); ++frame) RunFrames();
    // A failure ends only this function; the calling test goes on unless it checks for it.
    ASSERT_FALSE(World::Find<FallingBody>());
    RunFrames(3);
}

} // namespace pelmora
