/*
 * Exercises the black hole's placement from the first tap to the torn planet, together with the
 * parts that show its effect. The fixture wires a BlackHolePlacementFlow to an Earth, a Moon, a
 * wallet, a shop and a population, and PickAndConfirm takes it through choosing, tapping and
 * paying. Tests then run simulated time and read the strengths, materials and meshes that result.
 * Others drive the mass slider, the effects binder or the mesh stretching directly, without a
 * purchase. Distance rounding and TidalStretch need no world and are checked as plain functions.
 */
#include "celestial/blackhole/BlackHolePlacementFlow.h"
#include "celestial/blackhole/BlackHolePlacementUI.h"
#include "celestial/blackhole/BlackHolePlanetVfxBinder.h"
#include "celestial/blackhole/GravitySystem.h"
#include "celestial/blackhole/MoonSpaghettifier.h"
#include "celestial/blackhole/SpaghettifyPlanet.h"
#include "core/planet/QorPlanet.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/space/AtmosphereShell.h"
#include "engine/space/CloudSphere.h"
#include "support/WorldTest.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

/// An Earth at the origin seen from 3000 units, a wallet, and a plain node in the Moon's place.
class PlacementTest : public WorldTest {
protected:
    PlacementTest() {
        world().Build([this] {
            wallet = World::Create("Wallet").Add<DataController>();
            shop = World::Create("Shop");
            // Starts hidden, so that finding it active later proves that the flow opened it.
            shop->SetActive(false);
            World::Create("Gravity").Add<GravitySystem>();
            camera = World::Create("Camera").Add<Camera>();
            camera->node().SetPosition({0, 0, -3000});
            earth = World::Create("Earth");
            planet = earth->CreateChild("Surface").Add<QorPlanet>();
            planet->SetMesh(shapes::CubeSphere(4));
            population = World::Create("Population").Add<PopulationSimulatorConfigDriven>();
            moon = World::Create("MoonObject");
            moon->tag = "Moon";
            moon->SetPosition({0, 0, 60000});
            moonBody = moon->Add<GravityBody>();
            // Held still at first; a paid black hole has to release it.
            moonBody->canMove = false;
            moonMesh = AddMesh(moon->CreateChild("Mesh"), moonSource, nullptr);
            distance = World::Create("Distance").Add<LocalizedText>();
            // The flow puts the distance in this argument, and the test reads it back through the
            // format "{0}".
            distance->arguments = {{"", 0}};
            distance->key = "BH_DISTANCE";
            popup = World::Create("Popup");

            flow = World::Create("Flow").Add<BlackHolePlacementFlow>();
            flow->cam = camera;
            flow->earth = earth;
            flow->planet = planet;
            flow->populationSimulator = population;
            flow->confirmDistanceText = distance;
            flow->confirmPopupRoot = popup;
            flow->ShopPanel = shop;
            // The template adds no GravityBody, so the flow has to add one itself.
            flow->blackHolePrefab = {"BlackHole", [](Node&) {}};
            flow->previewPrefab = {"Preview", [](Node&) {}};
            flow->moonOrbit = moon;
            // Stands in for the real dive: it records which hole the Moon was sent to and moves
            // nothing.
            flow->startMoonDive = [this](Node&, Node& bh) { dives.push_back(&bh); };
            flow->moonSpaghettifier = moonMesh->node().Add<MoonSpaghettifier>();
        });
        RunFrames();
    }

    /// Screen points at a fraction of the width and height.
    void Tap(Vector2 share) {
        // A share of {0.8, 0.5} is right of the middle at half height, whatever the screen's size.
        const Vector2 at = Screen::Size() * share;
        Input::Move(0, at);
        Input::Press(0, at);
        RunFrames();
        Input::Release(0, at);
        RunFrames();
    }
    // Leaves the flow just after Yes, with no frame run since. The assertion ends only this helper
    // when it fails: Yes is then not pressed, but the calling test goes on.
    void PickAndConfirm(Vector2 share = {0.8f, 0.5f}) {
        flow->StartChoosing();
        RunFrames();
        Tap(share);
        ASSERT_EQ(flow->CurrentState(), BlackHolePlacementFlow::State::Confirming);
        flow->OnConfirmYes();
    }

    // Set before the constructor's body runs, which hands it to the Moon's renderer. The fixture
    // keeps its own pointer so that a test can tell the source mesh from the copy.
    const MeshPtr moonSource = shapes::CubeSphere(3);
    Ref<DataController> wallet;
    Ref<Node> shop, earth, moon, popup;
    Ref<Camera> camera;
    Ref<QorPlanet> planet;
    Ref<PopulationSimulatorConfigDriven> population;
    Ref<GravityBody> moonBody;
    Ref<MeshRenderer> moonMesh;
    Ref<LocalizedText> distance;
    Ref<BlackHolePlacementFlow> flow;
    std::vector<Node*> dives;
};

TEST(BlackHoleDistance, RoundsHalvesToEvenAndDropsWhatIsUnderHalfAKilometre) {
    EXPECT_EQ(BlackHolePlacementFlow::DistanceKm(1000), 6371);
    EXPECT_EQ(BlackHolePlacementFlow::DistanceKm(0.05f), 0);
    EXPECT_EQ(BlackHolePlacementFlow::DistanceKm(0.5f / 6.371f), 0);
    EXPECT_EQ(BlackHolePlacementFlow::DistanceKm(1.5f / 6.371f), 2);
}

TEST_F(PlacementTest, PicksOnThePlaneThroughTheEarthThatFacesTheCamera) {
    const auto middle = BlackHolePlacementFlow::WorldPoint(*camera, earth->Position(), Screen::Size() / 2);
    ASSERT_TRUE(middle);
    EXPECT_THAT(*middle, IsNear(Vector3{}, 0.01f));
    camera->node().SetPosition({0, 0, 3000}); // Now the Earth is behind it.
    EXPECT_FALSE(BlackHolePlacementFlow::WorldPoint(*camera, earth->Position(), Screen::Size() / 2));
}

TEST_F(PlacementTest, ATapShowsTheDistanceAndNoGivesTheChoiceUp) {
    flow->StartChoosing();
    RunFrames();
    ASSERT_TRUE(flow->previewInstance);
    Tap({0.8f, 0.5f});
    EXPECT_EQ(flow->CurrentState(), BlackHolePlacementFlow::State::Confirming);
    EXPECT_TRUE(popup->IsActive());
    // The camera sits on the z axis and looks along it, so the plane through the Earth that faces
    // it is z = 0.
    EXPECT_EQ(flow->candidatePos.z, 0);
    ASSERT_FALSE(distance->arguments.empty());
    const int km = BlackHolePlacementFlow::DistanceKm(flow->candidatePos.Length());
    EXPECT_EQ(FormatNamed("{0}", distance->arguments), std::to_string(km));
    // More than 1000 km means a point over 157 units from the Earth's centre, which shows that the
    // tap did not land in the middle.
    EXPECT_GT(km, 1000);
    EXPECT_TRUE(Logged(Format("[BH Dist] units={0:F2}, radiusUnits=1000.00, kmPerUnit=6.37, km={1}",
                              flow->candidatePos.Length(), km)));

    flow->OnConfirmNo();
    RunFrames();
    EXPECT_EQ(flow->CurrentState(), BlackHolePlacementFlow::State::Idle);
    EXPECT_FALSE(flow->previewInstance);
    EXPECT_FALSE(popup->IsActive());
    // Yes after No must neither charge nor place: the wallet keeps the 1000 coins it started with.
    flow->OnConfirmYes();
    EXPECT_EQ(wallet->GetCoins(), 1000) << "Yes counts only while confirming";
    EXPECT_FALSE(planet->blackHole);
}

TEST_F(PlacementTest, ARefusedPaymentOpensTheShopAndKeepsTheQuestion) {
    // One coin short of the price of 200.
    wallet->ResetCoins(199);
    const double everyone = population->Population();
    PickAndConfirm();
    EXPECT_TRUE(shop->IsActive());
    EXPECT_TRUE(Logged("Not enough coins!"));
    // The flow stays at the question, so the player can fill the wallet and answer again.
    EXPECT_EQ(flow->CurrentState(), BlackHolePlacementFlow::State::Confirming);
    EXPECT_FALSE(planet->blackHole);
    EXPECT_EQ(population->Population(), everyone);
}

// Yes acts at once: the payment, the hole, the deaths and the Moon's release are checked before
// any frame runs. The two strengths then climb over 20 seconds.
TEST_F(PlacementTest, APaidBlackHoleTakesThePlanetTheMoonAndEveryone) {
    PickAndConfirm();
    EXPECT_EQ(wallet->GetCoins(), 800);
    ASSERT_TRUE(planet->blackHole);
    const GravityBody* body = planet->blackHole->Get<GravityBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType, GravityBody::BodyType::BlackHole);
    EXPECT_EQ(body->mass, 1) << "one added to a template without a body keeps its mass";
    EXPECT_EQ(population->Population(), 0);
    EXPECT_EQ(dives, std::vector<Node*>{planet->blackHole});
    EXPECT_TRUE(moonBody->canMove);
    EXPECT_FALSE(moonBody->canAttractOthers);
    EXPECT_EQ(flow->CurrentState(), BlackHolePlacementFlow::State::Idle);

    RunSeconds(5);
    // A quarter of the way the planet follows a smooth step, 100 * 0.15625, or about 15.6, while
    // the Moon's strength rises evenly and stands at 25.
    EXPECT_NEAR(planet->spaghettificationStrength, 100 * SmoothStep(0.25f), 1);
    EXPECT_NEAR(flow->moonSpaghettifier->spaghettificationStrength, 25, 1);
    RunSeconds(5);
    EXPECT_NEAR(planet->spaghettificationStrength, 50, 1);
    // Now 21 seconds in, past the end of the ramp, so both strengths must be held at exactly 100.
    RunSeconds(11);
    EXPECT_EQ(planet->spaghettificationStrength, 100);
    EXPECT_EQ(flow->moonSpaghettifier->spaghettificationStrength, 100);
}

TEST_F(PlacementTest, ASecondBlackHoleAfterTheMoonIsGoneTakesOnlyThePlanet) {
    PickAndConfirm();
    RunSeconds(2);
    moon->Destroy(); // Swallowed mid-ramp.
    // Keeps the first ramp running with its Moon gone, which it has to survive.
    RunSeconds(2);
    Node* first = planet->blackHole;
    PickAndConfirm({0.2f, 0.5f});
    RunSeconds(2);
    EXPECT_EQ(wallet->GetCoins(), 600);
    EXPECT_NE(planet->blackHole, first);
    EXPECT_EQ(dives.size(), 1u);
    // Two seconds into a new ramp the strength is about 2.8. Had the first ramp run on, six
    // seconds would have brought it to about 21.6.
    EXPECT_LT(planet->spaghettificationStrength, 5) << "the planet's ramp starts again";
}

// The pull is the solar mass times 2e-5, so mass 1 gives 2e-5 and mass 100 gives 2e-3. On the
// logarithmic slider the middle stands for 10, the geometric mean of 1 and 100.
TEST_F(PlacementTest, TheMassSetsThePull) {
    auto& mass = Make<BlackHolePlacementUI>([&](BlackHolePlacementUI& ui) {
        ui.planet = planet;
        ui.useLogSlider = true;
        ui.massSlider = World::Create("Slider").Add<Slider>();
        ui.massValueText = World::Create("Label").Add<Label>();
    });
    EXPECT_FLOAT_EQ(planet->pullForceScale, 2e-5f);
    EXPECT_NEAR(mass.SliderToMass(0.5f), 10, 1e-4f);
    EXPECT_FLOAT_EQ(mass.MassToSlider(10), 0.5f);
    mass.OnMassSliderChanged(1);
    mass.OnClickMinus();
    EXPECT_FLOAT_EQ(mass.CurrentSolarMass(), 99);
    // 99 times 10 is 990, which is held at the upper limit of 100.
    mass.OnClickMultiply(10);
    EXPECT_FLOAT_EQ(mass.CurrentSolarMass(), 100);
    EXPECT_FLOAT_EQ(planet->pullForceScale, 2e-3f);
    EXPECT_EQ(mass.massValueText->Text(), "100");
    for (const auto& [value, text] : {std::pair{1.0f, "1"}, {12.5f, "12.5"}, {1500.0f, "1.5k"}, {0.25f, "0.25"}})
        EXPECT_EQ(BlackHolePlacementUI::ShortMass(value), text);
}

// The binder is handed neither shell and has to find both from the Earth's node. The strength is
// set before its first frames, yet the reset must bring back 1000 and 1008, so it has to remember
// the sizes from before it shrinks them.
TEST_F(PlacementTest, TheAirAndTheCloudsFadeWithTheStrengthAndComeBackOnReset) {
    auto& air = earth->CreateChild("Air").Add<AtmosphereShell>();
    air.innerMeshRadius = 1000;
    auto& clouds = earth->CreateChild("Clouds").Add<CloudSphere>();
    clouds.radius = 1008;
    auto& binder = earth->Add<BlackHolePlanetVfxBinder>();
    planet->spaghettificationStrength = 2.5f;
    RunFrames();
    // At strength 2.5 the air's inner radius is already down to 0, while the clouds are at half
    // their size, 504 of 1008.
    EXPECT_NEAR(air.innerMeshRadius, 0, 1e-3f);
    EXPECT_NEAR(air.brightness, 0.5f, 1e-6f);
    EXPECT_NEAR(clouds.radius, 504, 1e-3f);
    binder.NotifyBlackHoleCanceledOrReset();
    EXPECT_EQ(air.innerMeshRadius, 1000);
    EXPECT_EQ(clouds.radius, 1008);
}

TEST_F(PlacementTest, TheCrustAndTheCoreAreToldWhereTheDiskLiesUntilTheReset) {
    const MaterialPtr core = Material::Opaque("molten_core");
    planet->material = Material::Opaque("planet");
    planet->lavaMeshFilter = AddMesh(planet->node().CreateChild("Core"), shapes::CubeSphere(2), core);
    // Tilts the planet so that its own up differs from the world's. Without the tilt, a binder
    // that sent the world's up would pass as well.
    earth->SetRotation(Quaternion::Euler(0, 0, 30));
    auto& binder = earth->Add<BlackHolePlanetVfxBinder>();
    binder.diskInnerRadius = 330;
    flow->vfxBinder = binder;
    EXPECT_EQ(planet->properties.GetVector("_BlackHole"), Vector4{}) << "none yet";

    PickAndConfirm();
    RunFrames();
    // The first three components hold the hole's position and w the disk's inner radius; a w of 0
    // means that there is no hole.
    const Vector4 disk = Vector4::From(planet->blackHole->Position(), 330);
    const Vector4 axis = Vector4::From(planet->node().Up(), 0);
    // The crust gets its values through the planet's property set, the core through its material,
    // so both places are read.
    for (const ShaderValues* values : std::initializer_list<const ShaderValues*>{&planet->properties, core.get()}) {
        EXPECT_EQ(values->GetVector("_BlackHole"), disk);
        EXPECT_EQ(values->GetVector("_BlackHoleAxis"), axis) << "the pull flattens across the planet's own axis";
    }
    for (const MaterialPtr& material : {planet->material, core})
        EXPECT_TRUE(material->HasKeyword(BlackHolePlanetVfxBinder::pressedKeyword)) << "the torn rock is switched on";
    // A tilt of 30 degrees moves the tip of the axis by about 0.52, well over this bound.
    EXPECT_GT(Distance(axis.Xyz(), Vector3::up), 0.1f);

    binder.NotifyBlackHoleCanceledOrReset();
    RunFrames();
    // Only w is compared, since the reset is free to leave the old position behind.
    EXPECT_EQ(planet->properties.GetVector("_BlackHole").w, 0);
    EXPECT_EQ(core->GetVector("_BlackHole").w, 0);
    for (const MaterialPtr& material : {planet->material, core})
        EXPECT_FALSE(material->HasKeyword(BlackHolePlanetVfxBinder::pressedKeyword)) << "and off, at no cost";
}

// Moves the crust's points by hand instead of waiting for the pull, so that it is known exactly
// which of them lie in the disk.
TEST_F(PlacementTest, OnlyOnceAllOfTheCrustLiesInTheDiskIsItDrawnAsRockAlone) {
    planet->material = Material::Opaque("planet");
    auto& binder = earth->Add<BlackHolePlanetVfxBinder>();
    binder.diskInnerRadius = 330;
    flow->vfxBinder = binder;
    const auto swallowed = [&] { return planet->material->HasKeyword(BlackHolePlanetVfxBinder::swallowedKeyword); };
    planet->SetRadius(1000); // As large as the game's, beside the disk.
    RunFrames();
    PickAndConfirm();
    RunFrames();
    EXPECT_FALSE(swallowed()) << "the crust still stands";

    // Press the crust flat round the hole, all but one point that stands well off the disk's plane.
    const Vector3 hole = planet->blackHole->Position(), up = planet->node().Up();
    // Two directions at right angles to the planet's up and to each other; together they span the
    // disk's plane.
    const Vector3 east = Cross(up, Vector3::forward).Normalized(), north = Cross(east, up);
    std::vector<Vector3>& crust = planet->GeneratedMesh()->positions;
    // Spreads the points round the hole at 400 to 1000 units, all beyond the inner radius of 330.
    // The last point is raised by lift times its distance: with 0.5, a point 400 units out stands
    // 200 above the plane.
    const auto press = [&](float lift) {
        for (std::size_t i = 0; i < crust.size(); ++i) {
            const float angle = 2.4f * static_cast<float>(i), across = 400 + 100 * static_cast<float>(i % 7);
            const Vector3 flat = hole + (east * std::cos(angle) + north * std::sin(angle)) * across;
            // The mesh stores positions in the planet's own space, so each world point is
            // converted before it is written.
            crust[i] = planet->node().PointToLocal(flat + up * (i + 1 == crust.size() ? lift * across : 0));
        }
        RunFrames();
    };
    press(0.5f);
    EXPECT_FALSE(swallowed()) << "a piece of the surface still shows";
    press(0);
    EXPECT_TRUE(swallowed());
    // Lifts the same point again. The keyword must stay on, because the state is kept until the
    // reset.
    press(0.5f);
    EXPECT_TRUE(swallowed()) << "once swallowed the crust is not measured again: the pull only presses it further in";

    binder.NotifyBlackHoleCanceledOrReset();
    RunFrames();
    EXPECT_FALSE(swallowed()) << "the reset brings the surface back";
}

// The Moon's mesh is pulled on the spaghettifier's copy while moonSource stays as it was. A
// strength near zero leaves the last shape standing; it does not bring the rest shape back.
TEST_F(PlacementTest, TheMoonIsPulledOnACopyOfItsMeshAndKeepsItsLastShape) {
    ASSERT_NE(moonSource, moonMesh->mesh) << "the spaghettifier draws a copy";
    const std::vector<Vector3> rest = moonSource->positions;
    const Ref<Node> hole = World::Create("Hole");
    hole->SetPosition(moon->Position() + Vector3{2, 0, 0});
    flow->moonSpaghettifier->SetBlackHole(hole);
    flow->moonSpaghettifier->SetSpaghettification(50);
    RunFrames();
    const Mesh& pulled = *moonMesh->mesh;
    ASSERT_EQ(pulled.colors.size(), pulled.positions.size());
    EXPECT_NE(pulled.positions, rest);
    EXPECT_EQ(moonSource->positions, rest);
    // Has to be a copy of the positions: pulled refers to the live mesh and would follow a later
    // change, so the comparison at the end would prove nothing.
    const std::vector<Vector3> shape = pulled.positions;
    flow->moonSpaghettifier->SetSpaghettification(0.01f);
    RunFrames();
    EXPECT_EQ(moonMesh->mesh->positions, shape);
}

// The third argument is the stretch along the axis: 0.5 takes a point at 2 to 2 * 1.5 = 3, on
// either side. The fourth sets how far a point is turned toward the axis, an effect that vanishes
// on the axis and square to it.
TEST(TidalStretch, BulgesBothEndsAlongTheAxisAndSqueezesTheWaist) {
    const Vector3 axis{1, 0, 0};
    EXPECT_THAT(TidalStretch({2, 0, 0}, axis, 0.5f, 0.7f), IsNear(Vector3{3, 0, 0}, 1e-5f));
    EXPECT_THAT(TidalStretch({-2, 0, 0}, axis, 0.5f, 0.7f), IsNear(Vector3{-3, 0, 0}, 1e-5f))
        << "the far side goes away";
    EXPECT_THAT(TidalStretch({0, 2, 0}, axis, 0.5f, 0.7f), IsNear(Vector3{0, 2, 0}, 1e-5f))
        << "across the axis it only turns";
    EXPECT_EQ(TidalStretch({}, axis, 0.5f, 0.7f), Vector3{}) << "the centre never moves";
    // With no stretch only the turning is left, so a unit vector at 45 degrees keeps its length
    // while its y falls below 0.707.
    const Vector3 diagonal = TidalStretch(Vector3{1, 1, 0}.Normalized(), axis, 0, 0.7f);
    EXPECT_NEAR(diagonal.Length(), 1, 1e-5f);
    EXPECT_LT(diagonal.y, std::sqrt(0.5f)) << "squeezed toward the axis";
}

// Unlike the Moon's spaghettifier, this component goes back to the rest shape when its amount
// returns to 0.
TEST_F(PlacementTest, APlanetIsStretchedTowardItsBlackHoleOnlyWhileItHasAnAmount) {
    const MeshPtr source = shapes::CubeSphere(3);
    const std::vector<Vector3> rest = source->positions;
    Ref<MeshRenderer> renderer;
    Ref<SpaghettifyPlanet> stretch;
    world().Build([&] {
        renderer = AddMesh(World::Create("Stretched"), source, nullptr);
        stretch = renderer->node().Add<SpaghettifyPlanet>();
    });
    stretch->blackHole = World::Create("Hole");
    stretch->blackHole->SetPosition({3, 0, 0});
    RunFrames();
    EXPECT_EQ(renderer->mesh->positions, rest) << "no amount, no stretch";

    stretch->spaghettifyAmount = 10;
    RunFrames();
    ASSERT_NE(renderer->mesh, source) << "it stretches a copy";
    EXPECT_EQ(source->positions, rest);
    // The sphere has radius 1 and the hole lies on the +x side. Both ends must pass 1.05, as a
    // tide raises a bulge on the far side too.
    EXPECT_GT(renderer->mesh->bounds.max.x, 1.05f) << "the near side reaches out";
    EXPECT_LT(renderer->mesh->bounds.min.x, -1.05f) << "and so does the far side";

    stretch->spaghettifyAmount = 0;
    RunFrames();
    EXPECT_EQ(renderer->mesh->positions, rest);
}

} // namespace
} // namespace pelmora
