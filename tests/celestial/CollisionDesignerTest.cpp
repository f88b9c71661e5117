/*
 * Plays the player's drag from press to launch: scripted input passes through a camera into the
 * orbit designer, which draws a preview, opens a confirmation popup and, on yes, takes coins and
 * gives the bodies their velocities. The fixture builds the scene and wires the designer by hand;
 * tests then drag, confirm and read the line, the wallet and the bodies. A preview of two points
 * is a straight shot, a longer one an orbit. Order matters: a launch needs a preview, and a
 * preview needs a press that begins on the planet. The last test checks the formulas without a
 * world.
 */
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "celestial/collision/PlanetOrbitDesigner.h"
#include "celestial/collision/RockyPlanetCollision.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"
#include "wallet/store/DataController.h"

namespace pelmora {
namespace {

/// A planet of radius 100 at the origin seen from straight above, and an Earth far out on +x.
class CollisionDesignerTest : public WorldTest {
protected:
    CollisionDesignerTest() {
        world().Build([this] {
            wallet = World::Create("Wallet").Add<DataController>();
            camera = World::Create("Camera").Add<Camera>();
            // Looks straight down with world forward as the camera's up, so screen x runs along
            // world x and screen y along world z. The pixel offsets in the tests rely on this.
            camera->node().SetPosition({0, 4000, 0});
            camera->node().SetRotation(Quaternion::LookRotation(-Vector3::up, Vector3::forward));
            nbody = World::Create("NBody").Add<PlanetCollisionNBodyController>();
            planet = Body("Mars", {}, 10.7f, 100);
            earth = Body("Earth", {3000, 0, 0}, 100, 70);
            earthImpact = earth->node().Add<RockyPlanetCollision>();
            popup = World::Create("CollisionPanel");
            popup->SetActive(false);
            shop = World::Create("ShopPanel");
            shop->SetActive(false);
            designer = World::Create("Designer").Add<PlanetOrbitDesigner>();
            designer->nbody = nbody;
            designer->centralBody = planet;
            designer->orbitingBody = earth;
            designer->mainCam = camera;
            designer->orbitLine = designer->node().Add<LineRenderer>();
            designer->confirmPopupPanel = popup;
            designer->ShopPanel = shop;
        });
        // A launch takes 200 of these and leaves 800; the refusal test lowers the balance to 150
        // to fall short of that.
        wallet->ResetCoins(1000);
        RunFrames();
    }

    NBodyBody& Body(std::string name, Vector3 position, float mass, float radius) const {
        Node& node = World::Create(std::move(name));
        node.SetPosition(position);
        node.Add<RigidBody>().isKinematic = true;
        auto& trigger = node.Add<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = radius;
        auto& body = node.Add<NBodyBody>();
        body.mass = mass;
        // The simulated body is a tenth smaller than its trigger, 90 inside 100 for the planet and
        // 63 inside 70 for the Earth, so the triggers overlap before the n-body radii touch.
        body.radius = radius * 0.9f;
        return body;
    }

    Vector2 Middle() const { return Screen::Size() / 2; }
    /// Where a screen point lies on the plane of the planet.
    Vector3 OnPlane(Vector2 point) const { return *PlaneHit(camera->ScreenPointToRay(point), {}); }
    // Drops the depth. For points on the planet's plane this undoes OnPlane, which lets a test
    // describe a drag in world units.
    Vector2 ToScreen(Vector3 point) const {
        const Vector3 screen = camera->WorldToScreen(point);
        return {screen.x, screen.y};
    }

    // Each input gets a frame of its own to be noticed, and the halfway stop lets the drag be seen
    // moving before it ends. A drag of 300 across goes through 0, 150 and 300.
    void Drag(Vector2 from, Vector2 to) {
        Input::Press(0, from);
        RunFrames();
        for (const float share : {0.5f, 1.0f}) {
            Input::Move(0, Lerp(from, to, share));
            RunFrames();
        }
        Input::Release(0, to);
        RunFrames();
    }

    Ref<DataController> wallet;
    Ref<Camera> camera;
    Ref<PlanetCollisionNBodyController> nbody;
    Ref<NBodyBody> planet, earth;
    Ref<RockyPlanetCollision> earthImpact;
    Ref<Node> popup, shop;
    Ref<PlanetOrbitDesigner> designer;
};

TEST_F(CollisionDesignerTest, AStraightDragPaysAndLaunchesTheEarthHeadOnAtThePlanet) {
    const Vector2 release = Middle() + Vector2{300, 10};
    Drag(Middle(), release);
    EXPECT_FALSE(designer->IsAiming());
    EXPECT_TRUE(popup->IsActive());
    ASSERT_EQ(designer->orbitLine->points.size(), 2);
    EXPECT_EQ(designer->orbitLine->startColor, designer->straightPreviewColor);
    // In a straight preview, index 1 holds the Earth's start, which must lie under the release
    // point to within one unit.
    const Vector3 start = designer->orbitLine->points[1];
    EXPECT_NEAR(Distance(start, OnPlane(release)), 0, 1);

    designer->OnYesButton();
    EXPECT_EQ(wallet->GetCoins(), 800);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_THAT(earth->position, IsNear(start, 0.01f));
    // A dot product above 0.999 allows about 2.6 degrees between the velocity and the line to the
    // planet's centre.
    EXPECT_GT(Dot(earth->velocity.Normalized(), (planet->position - start).Normalized()), 0.999f);
    // The dot product with one adds up the three components, so the total momentum is compared
    // with zero as a single number: the planet recoils from the launch.
    EXPECT_NEAR(Dot(earth->velocity * earth->mass + planet->velocity * planet->mass, Vector3::one), 0, 1e-2f);
    EXPECT_TRUE(earthImpact->launchedAsHeadOn);
    EXPECT_TRUE(nbody->simulationRunning);
    EXPECT_FALSE(designer->IsEnabled());
    EXPECT_TRUE(designer->orbitLine->points.empty());
}

TEST_F(CollisionDesignerTest, YesLaunchesWhatWasPreviewedWhateverTheCameraOrAPressOnTheInterfaceDid) {
    Node& canvas = Make<Canvas>([](Canvas& root) { root.referenceHeight = 720; }).node();
    Node& yes = AddRect(canvas, "YesBtn", Placement::At({0.5f, 0.5f}, {}, {200, 200}));
    yes.Add<Image>();
    // Kept off during the first drag, because the button covers the planet and would take the
    // press that has to start the aim.
    yes.SetActive(false);

    Drag(Middle(), Middle() + Vector2{0, 250});
    // A copy, so that the comparison after the second press is not between the designer's points
    // and themselves.
    const std::vector<Vector3> previewed = designer->orbitLine->points;
    // The popup's button lies over the planet: a press there is the button's, and starts no drag.
    yes.SetActive(true);
    Input::Press(0, Middle());
    RunFrames();
    Input::Release(0, Middle());
    RunFrames();
    EXPECT_FALSE(designer->IsAiming());
    EXPECT_EQ(designer->orbitLine->points, previewed);

    // From here the same pixel hits another place on the plane. The launch must therefore use the
    // stored preview and not project the release point again.
    camera->node().SetPosition({5000, 9000, 0});
    designer->OnYesButton();
    EXPECT_THAT(earth->position, IsNear(previewed.back(), 0.01f));
    EXPECT_EQ(wallet->GetCoins(), 800);
}

TEST_F(CollisionDesignerTest, TakesNoCoinsWithoutAPreviewNorWhenTheWalletRefuses) {
    designer->OnYesButton();
    EXPECT_EQ(wallet->GetCoins(), 1000);
    EXPECT_FALSE(nbody->simulationRunning);

    // A press that misses the planet starts nothing either.
    Drag(Middle() + Vector2{400, 0}, Middle() + Vector2{500, 0});
    EXPECT_FALSE(popup->IsActive());
    designer->OnYesButton();
    EXPECT_EQ(wallet->GetCoins(), 1000);

    // With 150 against a price of 200 the payment fails: the shop opens, the popup stays up and
    // the preview line is kept.
    wallet->ResetCoins(150);
    Drag(Middle(), Middle() + Vector2{200, 0});
    designer->OnYesButton();
    EXPECT_TRUE(shop->IsActive());
    EXPECT_TRUE(popup->IsActive());
    EXPECT_FALSE(nbody->simulationRunning);
    // Shown where it would start, and sent nowhere.
    EXPECT_THAT(earth->position, IsNear(designer->orbitLine->points[1], 0.01f));
    EXPECT_EQ(earth->velocity, Vector3::zero);
}

TEST_F(CollisionDesignerTest, ASidewaysDragForecastsAnOrbitFromTheEarthShownWhereItStarts) {
    // Toward the rim, where the press itself says which way is straight out.
    const Vector2 press = ToScreen({80, 0, 0});
    Input::Press(0, press);
    RunFrames();
    EXPECT_TRUE(designer->IsAiming());
    Input::Move(0, press + Vector2{150, 220});
    RunFrames();
    // Refers to the designer's live points, so these checks have to come before the launch, which
    // may empty them.
    const std::vector<Vector3>& line = designer->orbitLine->points;
    ASSERT_GT(line.size(), 2);
    EXPECT_EQ(line.front(), earth->position);
    EXPECT_EQ(earth->node().Position(), earth->position);
    // Aiming may move the Earth to its start, but the forecast must leave both velocities and the
    // planet's place untouched.
    EXPECT_EQ(earth->velocity, Vector3::zero);
    EXPECT_EQ(planet->position, Vector3::zero);
    EXPECT_EQ(planet->velocity, Vector3::zero);
    Input::Release(0, press + Vector2{150, 220});
    RunFrames();
    designer->OnYesButton();
    EXPECT_FALSE(earthImpact->launchedAsHeadOn);
    const Vector3 inward = (planet->position - earth->position).Normalized();
    // A dot product of 0.9 is about 26 degrees, so the velocity must point at least that far away
    // from the planet's centre.
    EXPECT_LT(Dot(earth->velocity.Normalized(), inward), 0.9f) << "round the planet, not straight at it";
}

// No hand finds the very middle: a press a hair beside it, and then the drag, says which way is straight out.
TEST_F(CollisionDesignerTest, APressNearTheCentreLeavesTheStraightWayToTheDrag) {
    struct Case {
        std::vector<Vector3> path;
        bool headOn;
    };
    // If the first press, 5 off along z, set the outward direction, the 1200 along x would count
    // as sideways and give an orbit. In the second path the early move along x settles the
    // direction, so the later 900 along z is what counts as sideways.
    const Case cases[]{
        {{{0, 0, 5}, {150, 0, 5}, {1200, 0, 0}}, true}, // Out along x, whatever the hair beside the middle.
        {{{0, 0, -5}, {60, 0, -5}, {150, 0, 0}, {900, 0, 0}, {1100, 0, 900}}, false}, // Out, then swung sideways.
    };
    for (const Case& c : cases) {
        // A launch switches the designer off, so the next case needs it on again. The two launches
        // use 400 of the 1000 coins.
        designer->SetEnabled(true);
        Input::Press(0, ToScreen(c.path.front()));
        RunFrames();
        for (size_t i = 1; i < c.path.size(); ++i) {
            Input::Move(0, ToScreen(c.path[i]));
            RunFrames();
        }
        Input::Release(0, ToScreen(c.path.back()));
        RunFrames();
        ASSERT_TRUE(popup->IsActive());
        EXPECT_EQ(designer->orbitLine->points.size() == 2, c.headOn);
        designer->OnYesButton();
        EXPECT_EQ(earthImpact->launchedAsHeadOn, c.headOn);
    }
}

TEST(CollisionDesignFormulas, ShapeTheLaunchFromTheDrag) {
    const DragShape shape;
    const Vector3 out = Vector3::right;
    struct Case {
        Vector3 rawVec;
        std::optional<Vector3> base;
        float blend, factor;
    };
    // The speed factor climbs from 0.4 to 1.5 as the part of the drag along the base goes from 50
    // to 8000: 1000 gives 0.4 + 1.1 * 950 / 7950, about 0.53. Outside that span it is held at the
    // nearer end. The part across the base sets the blend from straight shot to orbit, so 10
    // across gives 0 and 110 gives 0.5.
    const Case cases[]{
        {{1000, 0, 10}, out, 0, 0.4f + 1.1f * 950 / 7950}, // Straight out, within 20 sideways.
        {{1000, 0, 110}, out, 0.5f, 0.4f + 1.1f * 950 / 7950}, // Halfway to a full orbit.
        {{9000, 0, 0}, out, 0, 1.5f}, // Beyond the farthest start.
        {{-300, 0, 300}, out, 1, 0.4f}, // Sideways and back: the least speed.
        {{0, 0, 500}, std::nullopt, 0, 0.4f + 1.1f * 450 / 7950}, // No base direction: always straight.
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeOrbitBlendByPerp(c.rawVec, c.base, shape), c.blend, 1e-5f);
        EXPECT_NEAR(ComputeSpeedFactorByAlong(c.rawVec, c.base, shape), c.factor, 1e-5f);
    }
    // A drag of no length has no direction and yields no state. Other starts are held between 50
    // and 8000 from the centre, so 30 is moved out to 50 and 9000 is cut to 8000.
    EXPECT_FALSE(ComputeOrbitState({}, {}, 1000, out, shape));
    const auto near = ComputeOrbitState({30, 0, 0}, {}, 1000, out, shape);
    EXPECT_EQ(near->start, (Vector3{50, 0, 0}));
    const auto far = ComputeStraightShotState({9000, 0, 0}, {}, 8000, out, shape);
    EXPECT_EQ(far->start, (Vector3{8000, 0, 0}));
    // The velocity is relative to the centre and points back at it, here along -x, with a length
    // equal to the top speed factor of 1.5.
    EXPECT_THAT(far->vRel, IsNear(Vector3{-1.5f, 0, 0}, 1e-4f));

    // A locked centre cannot recoil, so the other body takes the whole 3. With both free and no
    // mass, shares by mass would be 0 / 0, and that must not reach the velocities.
    const auto [lockedCentre, allOfIt] = SplitVelocity({3, 0, 0}, 10, 1, true, false);
    EXPECT_EQ(lockedCentre, Vector3::zero);
    EXPECT_EQ(allOfIt, (Vector3{3, 0, 0}));
    const auto [none, massless] = SplitVelocity({3, 0, 0}, 0, 0, false, false);
    EXPECT_TRUE(none.IsFinite() && massless.IsFinite());
    EXPECT_EQ(PlanetIdFromName("Jupiter"), "JUPITER");
    EXPECT_EQ(PlanetIdFromName("Ceres"), "UNKNOWN");
}

} // namespace
} // namespace pelmora
