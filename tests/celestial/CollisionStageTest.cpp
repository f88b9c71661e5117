/*
 * Builds a collision stage with two planet presets and checks what a choice does to the bodies,
 * the fragments, the tides, the camera and the normal Earth and Moon. A choice spawns the planet
 * from its template, and the n-body controller and the stage then share the resulting bodies.
 * Before the launch a new choice replaces the planet; once the simulation runs it is refused. The
 * later tests set the running flag and freeze the time scale, so that they can place the bodies by
 * hand and read how the view answers.
 */
#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "celestial/collision/PlanetCollisionStageController.h"
#include "celestial/collision/PlanetOrbitDesigner.h"
#include "celestial/collision/RockyPlanetCollision.h"
#include "engine/camera/FollowCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

/// A planet of some mass with `pieces` loose fragments, as a template.
Template PlanetWithPieces(std::string name, float mass, int pieces) {
    // The name, mass and count are captured by value because the template runs later, when a
    // planet is chosen, long after this function has returned.
    return {std::move(name), [=](Node& node) {
                node.SetLocalScale(Vector3::one * 20);
                node.Add<NBodyBody>().mass = mass;
                node.Add<RockyPlanetCollision>();
                for (int i = 0; i < pieces; ++i) node.CreateChild("Piece").Add<FragmentRealGravity>();
            }};
}

class CollisionStageTest : public WorldTest {
protected:
    CollisionStageTest() {
        world().Build([this] {
            Node& root = World::Create("PlanetCollisionStage");
            nbody = root.Add<PlanetCollisionNBodyController>();
            stage = root.Add<PlanetCollisionStageController>();
            stage->planetSpawnRoot = root.CreateChild("PlanetSpawnRoot");
            stage->collisionViewTarget = root.CreateChild("CollisionViewTarget");
            Node& earth = root.CreateChild("Earth_Collision");
            earth.SetPosition({100, 0, 0});
            stage->earthCollision = earth;
            stage->earthNBody = earth.Add<NBodyBody>();
            stage->earthNBody->mass = 100;
            stage->earthStretch = earth.Add<EarthTidalStretch>();
            earth.CreateChild("Piece").Add<FragmentRealGravity>();
            stage->nbodyController = nbody;
            normalEarth = stage->EarthPelmora = World::Create("Earth");
            moon = stage->Moon = World::Create("MoonObject");
            popup = World::Create("CollisionPanel");
            popup->SetActive(false);
            designer = root.CreateChild("OrbitDesigner").Add<PlanetOrbitDesigner>();
            designer->confirmPopupPanel = popup;
            designer->node().SetActive(false);
            stage->orbitDesigner = designer;

            PlanetCollisionStageController::PlanetPreset mars;
            mars.id = "MARS";
            mars.displayName = "Jupiter"; // Its own Earth side, not the proxy.
            mars.planetTemplate = PlanetWithPieces("Mars", 10, 3);
            mars.startDirection = Vector3::zero;
            // The copy is taken after the display name and the zero direction are set, so both
            // presets share them and both planets start at the same point.
            PlanetCollisionStageController::PlanetPreset jupiter = mars;
            jupiter.id = "JUPITER";
            jupiter.planetTemplate = PlanetWithPieces("Jupiter", 31780, 4);
            jupiter.useCustomRoche = true;
            jupiter.rocheEnterDistance = 2600;
            // Zero is no distance of its own here: the stretch keeps its full-stretch distance of
            // 1000, as the first test expects.
            jupiter.rocheMaxStretchDistance = 0;
            stage->planetPresets = {mars, jupiter};
        });
        RunFrames();
    }

    /// The camera rig round the normal Earth, which the stage turns to its planets.
    EarthOrCameraRotate& AddRig() const {
        Node& camera = World::Create("Camera");
        camera.Add<Camera>();
        auto& follow = camera.Add<FollowCamera>();
        auto& rig = camera.Add<EarthOrCameraRotate>();
        rig.vcam = follow;
        rig.earth = rig.mainOrbitTarget = normalEarth;
        // Both orbit targets are set, so that the rig can turn to the stage and later back to the
        // normal Earth.
        rig.collisionOrbitTarget = stage->collisionViewTarget;
        stage->cameraController = rig;
        return rig;
    }

    Ref<PlanetCollisionNBodyController> nbody;
    Ref<PlanetCollisionStageController> stage;
    Ref<Node> normalEarth, moon, popup;
    Ref<PlanetOrbitDesigner> designer;
};

TEST_F(CollisionStageTest, ASecondPlanetReplacesTheFirstAndItsPiecesFeelGravity) {
    stage->SelectPlanetById("MARS");
    RunFrames();
    Node* mars = stage->CurrentPlanet();
    ASSERT_TRUE(mars);
    // The collision Earth stands at x = 100, so 5100 is a start 5000 away along +x.
    EXPECT_THAT(mars->Position(), IsNear(Vector3{5100, 0, 0}, 1e-3f)) << "a zero direction means +x";
    EXPECT_FALSE(normalEarth->IsActive());
    EXPECT_FALSE(moon->IsActive());
    EXPECT_TRUE(designer->node().IsActive());
    EXPECT_EQ(designer->centralBody.Get(), mars->Get<NBodyBody>());

    stage->SelectPlanetById("JUPITER");
    RunFrames();
    Node* jupiter = stage->CurrentPlanet();
    // Two bodies and not three: Mars has left the list, and the Earth keeps the first place ahead
    // of the new planet.
    ASSERT_EQ(nbody->bodies.size(), 2);
    EXPECT_EQ(nbody->bodies[0].Get(), stage->earthNBody.Get());
    EXPECT_EQ(nbody->bodies[1]->node().name, "Jupiter");
    // Jupiter's template makes four pieces. Mars's three must be gone, and the Earth's own piece
    // is not counted among them.
    ASSERT_EQ(stage->planetFragments.size(), 4);
    for (const auto& piece : stage->planetFragments) {
        ASSERT_EQ(piece->sources.size(), 2);
        // The order matters to these checks: the fragment's own planet comes first, with the mass
        // of its body, and the collision Earth second.
        EXPECT_EQ(piece->sources[0].body.Get(), jupiter);
        EXPECT_FLOAT_EQ(piece->sources[0].mass, 31780);
        EXPECT_EQ(piece->sources[1].body.Get(), stage->earthCollision.Get());
    }
    // Its own Roche entry, and the stretch's own full-stretch distance for the 0.
    EXPECT_FLOAT_EQ(stage->earthStretch->rocheEnterDistance, 2600);
    EXPECT_FLOAT_EQ(stage->earthStretch->rocheMaxStretchDistance, 1000);
    EXPECT_EQ(stage->earthStretch->tideSource.Get(), jupiter);
}

/// A planet that meets what it touches, as a template.
Template SolidPlanet(std::string name, float mass) {
    return {std::move(name), [=](Node& node) {
                node.SetLocalScale(Vector3::one * 20);
                node.tag = "RockyPlanet";
                node.Add<NBodyBody>().mass = mass;
                node.Add<RigidBody>().isKinematic = true;
                // The tag, the kinematic body and the trigger sphere let two such planets register
                // a contact, which the replacement check below depends on.
                node.Add<SphereCollider>().isTrigger = true;
                node.Add<RockyPlanetCollision>();
            }};
}

TEST_F(CollisionStageTest, FramesEachStageRoundTheRingOutsideTheTidesWithTheEarthShownThere) {
    EarthOrCameraRotate& rig = AddRig();
    Node& look = stage->earthCollision->CreateChild("Visual");
    stage->earthLook = look;
    // The visual is handed to the n-body controller as well, so both the stage and the
    // simulation's start can act on the same node.
    nbody->earth = {look};
    Node& proxy = stage->earthCollision->CreateChild("ProxyEarth");
    proxy.Add<NBodyBody>().mass = 100;
    auto& proxyLook = proxy.Add<MeshRenderer>();
    stage->ProxyEarth = proxy;

    PlanetCollisionStageController::PlanetPreset giant = stage->planetPresets[1];
    giant.planetTemplate = SolidPlanet("Jupiter", 31780);
    giant.frameRadius = 4300;
    // Copying the giant keeps its custom Roche switch on, so the 340 set below takes effect for
    // Mars too.
    PlanetCollisionStageController::PlanetPreset small = giant;
    small.id = "MARS";
    small.displayName = "Mars";
    small.planetTemplate = SolidPlanet("Mars", 10);
    small.rocheEnterDistance = 340;
    small.frameRadius = 680;
    stage->planetPresets = {giant, small};

    stage->SelectPlanetByIndex(0);
    RunFrames();
    // The rig must stand where a radius of 4300 just fits the view at the starting pitch; the
    // helper works that distance out, and the check allows 1 unit.
    EXPECT_NEAR(rig.distance, DistanceToHold(4300, rig.collisionStartPitch, 40, 16.0f / 9), 1);
    EXPECT_FLOAT_EQ(designer->shape.minRadius, 2600) << "the Earth starts outside the tides";
    EXPECT_FLOAT_EQ(designer->shape.maxRadius, 4300);
    EXPECT_NEAR(designer->shape.perpFullWorld / designer->shape.perpStartWorld, 10, 1e-3f);
    // The display name "Jupiter" calls for the collision Earth's own look, so the proxy's renderer
    // stays off.
    EXPECT_TRUE(look.IsActive());
    EXPECT_FALSE(proxyLook.IsEnabled());

    // Mars takes Jupiter's place, where it stood: the giant is gone before the two could meet.
    stage->SelectPlanetByIndex(1);
    // Both planets start at the same point, so a giant still present would overlap Mars. Three
    // frames leave time for such a contact to show in the collided flag.
    RunFrames(3);
    EXPECT_FALSE(stage->CurrentPlanet()->Get<RockyPlanetCollision>()->HasCollided());
    EXPECT_NEAR(rig.distance, DistanceToHold(680, rig.collisionStartPitch, 40, 16.0f / 9), 1);
    EXPECT_FLOAT_EQ(designer->shape.minRadius, 340);
    // The proxy is the Earth that is seen, where the collision Earth stands; the simulation's start leaves the
    // collision Earth's own look away.
    EXPECT_FALSE(look.IsActive());
    EXPECT_TRUE(proxyLook.IsEnabled());
    EXPECT_EQ(proxy.Position(), stage->earthCollision->Position());
    // Starting the simulation touches the Earth's look, which it was given in its own list, and
    // must not bring it back beside the proxy.
    nbody->StartSimulation();
    EXPECT_FALSE(look.IsActive());
}

TEST_F(CollisionStageTest, AFailedChoiceLeavesTheEarthAndTheMoonInView) {
    stage->SelectPlanetById("CERES");
    // Only indices 0 and 1 exist, and no preset has the id used above. Both calls must log and
    // return before they hide anything.
    stage->SelectPlanetByIndex(7);
    EXPECT_TRUE(Logged("CERES"));
    EXPECT_TRUE(Logged("잘못된 index: 7"));
    EXPECT_TRUE(normalEarth->IsActive());
    EXPECT_TRUE(moon->IsActive());
    EXPECT_FALSE(stage->CurrentPlanet());
}

TEST_F(CollisionStageTest, AChoiceDismissesTheConfirmationAndIsRefusedOnceTheCollisionRuns) {
    stage->SelectPlanetByIndex(0);
    // The panel is opened by hand after the first choice, because a choice closes it; the second
    // one then has something to dismiss.
    popup->SetActive(true);
    stage->SelectPlanetByIndex(1);
    EXPECT_FALSE(popup->IsActive());

    nbody->StartSimulation();
    Node* running = stage->CurrentPlanet();
    stage->SelectPlanetByIndex(0);
    RunFrames();
    // The same node must still be there: a replacement by the other preset would give a different
    // pointer, even with the body count unchanged at two.
    EXPECT_EQ(stage->CurrentPlanet(), running);
    EXPECT_EQ(nbody->bodies.size(), 2);
}

TEST_F(CollisionStageTest, OnceLaunchedTheViewHoldsTheEarthBesideThePlanet) {
    EarthOrCameraRotate& rig = AddRig();
    stage->SelectPlanetByIndex(1);
    Node& planet = *stage->CurrentPlanet();
    // The radii are set by hand because the framing sum below uses the planet's 400.
    planet.Get<NBodyBody>()->radius = 400;
    stage->earthNBody->radius = 60;
    RunFrames();
    // Taken while the view still frames the planet alone, as the measure that the launched view
    // must exceed.
    const float aimed = rig.distance;
    EXPECT_THAT(stage->collisionViewTarget->Position(), IsNear(planet.Position(), 1e-3f)) << "while the player aims";

    // The flag is set directly instead of through the start call, so only the stage's answer to a
    // running simulation is under test.
    nbody->simulationRunning = true;
    nbody->timeScale = 0; // The bodies stay where they are put.
    for (auto [body, at] :
         {std::pair(planet.Get<NBodyBody>(), Vector3::zero), std::pair(stage->earthNBody.Get(), Vector3{5000, 0, 0})}) {
        body->position = at;
        // The position is the body's simulation state; it has to be copied to the node as well, or
        // the two would disagree about where the body stands.
        body->ApplyToTransform();
    }
    RunFrames(240);
    // The view settles halfway between the bodies: (0 + 5000) / 2 = 2500. The many frames give the
    // easing time to finish.
    EXPECT_THAT(stage->collisionViewTarget->Position(), IsNear(Vector3{2500, 0, 0}, 1e-3f));
    EXPECT_GT(rig.distance, aimed);
    // Half the separation plus the planet's radius with a margin must fit: 2500 + 400 / 0.9 is
    // about 2944.
    EXPECT_NEAR(rig.distance, DistanceToHold(2500 + 400 / 0.9f, rig.camPitch, 40, 16.0f / 9), 5);

    stage->earthNBody->position = {0, 0, 50'000}; // Far out, and still: held to four times the 2600 of the tides.
    stage->earthNBody->ApplyToTransform();
    RunFrames(240);
    // The separation is cut to 4 * 2600 = 10,400 along the line to the Earth, and half of that is
    // 5200; the distance then holds about 5644.
    EXPECT_THAT(stage->collisionViewTarget->Position(), IsNear(Vector3{0, 0, 5200}, 1e-2f));
    EXPECT_NEAR(rig.distance, DistanceToHold(5200 + 400 / 0.9f, rig.camPitch, 40, 16.0f / 9), 5);
    // Distance alone is not a flyby: the Earth has no speed here, so it would fall back.
    EXPECT_FALSE(stage->HasFlownPast());
}

TEST_F(CollisionStageTest, AnEarthThatFliesPastIsFollowedAwayAndTheEarthsOwnViewComesBack) {
    EarthOrCameraRotate& rig = AddRig();
    RunFrames();
    // Read before the first choice, since the collision view replaces the distance and its limits.
    const float earthDistance = rig.distance, earthMin = rig.distMin, earthMax = rig.distMax;
    stage->SelectPlanetByIndex(1);
    Node& planet = *stage->CurrentPlanet();
    EXPECT_FALSE(normalEarth->IsActive());
    EXPECT_FALSE(moon->IsActive());

    nbody->simulationRunning = true;
    nbody->timeScale = 0;
    NBodyBody& earth = *stage->earthNBody;
    earth.position = planet.Position() + Vector3{6000, 0, 0}; // Beyond twice the tides' 2600, heading out.
    earth.ApplyToTransform();
    // The escape speed of two bodies uses the sum of their masses, here 100 + 31,780, at their
    // separation of 6000.
    const float escape = std::sqrt(2 * nbody->G * (earth.mass + planet.Get<NBodyBody>()->mass) / 6000);
    earth.velocity = {0.9f * escape, 0, 0};
    RunFrames(10);
    EXPECT_FALSE(stage->HasFlownPast()) << "too slow to leave for good";

    // Ten per cent above the escape speed instead of ten below; the place is unchanged, so the
    // speed alone decides between the two checks.
    earth.velocity = {1.1f * escape, 0, 0};
    RunFrames(10);
    EXPECT_TRUE(stage->HasFlownPast());
    EXPECT_TRUE(rig.InCollisionView()) << "the view goes with it a while";
    RunFrames(60);
    // Halfway to the Earth would be 3000 beyond the planet. A target past that shows the view
    // following the Earth and no longer the midpoint.
    EXPECT_GT(stage->collisionViewTarget->Position().x, planet.Position().x + 3000) << "toward the Earth";

    // The watch time is turned into frames at 60 a second, with ten more as a margin for the
    // change back.
    RunFrames(static_cast<int>(stage->flybyWatchSeconds * 60) + 10);
    EXPECT_FALSE(rig.InCollisionView());
    EXPECT_EQ(rig.earth.Get(), normalEarth.Get());
    // Compared exactly: the saved values have to come back as they were, not merely close to them.
    EXPECT_EQ(rig.distance, earthDistance);
    EXPECT_EQ(rig.distMin, earthMin);
    EXPECT_EQ(rig.distMax, earthMax);
    EXPECT_TRUE(normalEarth->IsActive());
    EXPECT_TRUE(moon->IsActive());
    // The planet is put away as an inactive node, which is why the reference taken earlier can
    // still be read.
    EXPECT_FALSE(planet.IsActive());
}

TEST_F(CollisionStageTest, KeepsTheViewOnThePlanetUntilItCollides) {
    stage->SelectPlanetByIndex(0);
    Node& planet = *stage->CurrentPlanet();
    // The node is moved behind the stage's back, before any launch, so the view target has to
    // follow it from frame to frame.
    planet.SetPosition({300, 0, 40});
    RunFrames();
    EXPECT_THAT(stage->collisionViewTarget->Position(), IsNear(Vector3{300, 0, 40}, 1e-3f));

    struct Case {
        float scale, distance;
    };
    // A line through the cases for 0 and 29 rises by about 4.57 per unit of scale. It would give
    // about 411 at -100 and 23,700 at 5000, where 800 and 20,000 are expected: the lower and the
    // upper bound.
    for (const Case& c : {Case{0, 867.5791f}, Case{5000, 20000}, Case{-100, 800}, Case{29, 1000}})
        EXPECT_NEAR(CollisionViewDistance(c.scale), c.distance, 1) << c.scale;
    EXPECT_TRUE(UsesProxyEarth("Pluto"));
    // Case counts: the display name "Mars" brings up the proxy in the framing test, and "mars"
    // does not.
    EXPECT_FALSE(UsesProxyEarth("mars"));
}

} // namespace
} // namespace pelmora
