/*
 * Tests how a black hole draws in matter, first on single points and then on a whole planet.
 * AccretionStep moves the point it is given and returns the force and dissolve, so the point tests
 * compare both with worked values. The planet tests let frames pass after SetBlackHole and then
 * inspect the crust, the lava core and the radius. Their fixture gives the core a mesh that the
 * test also holds, which shows whether the deformation works on a copy.
 */
#include "core/planet/Accretion.h"
#include "core/planet/QorPlanet.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

TEST(Accretion, SwallowsInsideTheHorizonAndDissolvesNearIt) {
    struct Case {
        float distance, strength;
        float force, dissolve;
        bool onTheHole;
    };
    // With no strength at all, dissolve is still 1 at the horizon and 0 at three horizons, so it
    // follows from the distance and not from the pull.
    const Case cases[]{
        {0.4f, 100, 1, 1, true}, // Inside the horizon of 0.5.
        {0.5f, 0, 0, 1, false}, // On it: pulled, not collapsed, however weak the pull.
        {1.5f, 0, 0, 0, false}, // At three horizons dissolving has not begun.
        {10, 100, 1, 0, false}, // 80 × 0.0198 is beyond 1.
    };
    for (const Case& c : cases) {
        Vector3 point{c.distance, 0, 0};
        const AccretionResult result = AccretionStep(point, {}, Vector3::up, {.strength = c.strength});
        EXPECT_FLOAT_EQ(result.force, c.force) << c.distance;
        EXPECT_FLOAT_EQ(result.dissolve, c.dissolve) << c.distance;
        // Exact equality is meant: a swallowed point is put on the hole itself, while one merely
        // pulled must stay off it.
        EXPECT_EQ(point == Vector3{}, c.onTheHole) << c.distance;
    }
}

TEST(Accretion, PullsFarPointsByTheInverseSquareAndTurnsThemAboutTheAxis) {
    Vector3 point{10, 0, 0};
    AccretionStep(point, {}, Vector3::up, {.strength = 100});
    // pull = 100 × 0.02 / (100 + 0.8), turned by 12 × 15.5 / 10.5 degrees in the disk's plane.
    EXPECT_NEAR(Distance(point, {10, 0, 0}), 2 / 100.8f, 1e-6f);
    EXPECT_NEAR(point.y, 0, 1e-7f);
    // The turn is about 17.7 degrees and the step 0.0198, so the sideways part is near 0.006, well
    // above this bound.
    EXPECT_GT(std::abs(point.z), 1e-3f);

    // A point on the axis, three units from the hole and near enough for the extra pull. The bound
    // below comes to 3 - 0.281 = 2.719.
    Vector3 above{0, 3, 0};
    AccretionStep(above, {}, Vector3::up, {.strength = 100});
    // The near field adds 12 × 0.25^2.5 to the pull of 2 / 9.8; the disk's plane draws it down further still.
    EXPECT_LT(above.y, 3 - 2 / 9.8f * 1.375f);
}

TEST(Accretion, TurnsThePullByDegreesTheWayARotationAboutTheAxisTurns) {
    // Far from the near field and the dissolve, in the disk's plane: the pull of S k / (d^2 + 0.8) toward the hole,
    // turned about the axis by 12 x swirl / (d + 0.5) degrees, as the engine's own rotation turns it.
    struct Case {
        Vector3 point, hole, axis;
    };
    // The third case moves the hole off the origin, so that only the offset from it may count; the
    // last flips the axis, so that the turn must reverse. At distance 6 the second turns by 12 x
    // 15.5 / 6.5 = 28.6 degrees.
    const Case cases[]{
        {{10, 0, 0}, {}, Vector3::up},
        {{0, 0, -6}, {}, Vector3::up},
        {{3, 8, 0}, {3, 0, 0}, Vector3::right},
        {{0, 0, 12}, {}, {0, -1, 0}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const float d = Distance(c.point, c.hole);
        const float pull = 100 * 0.02f / (d * d + 0.8f);
        const Vector3 turned = Quaternion::AngleAxis(12 * 15.5f / (d + 0.5f), c.axis) * ((c.hole - c.point) / d * pull);
        Vector3 point = c.point;
        AccretionStep(point, c.hole, c.axis, {.strength = 100});
        EXPECT_THAT(point - c.point, IsNear(turned, 1e-6f)) << "case " << i;
    }
}

class PlanetConsumption : public WorldTest {
protected:
    PlanetConsumption() {
        world().Build([this] {
            Node& earth = World::Create("Earth");
            Node& surface = earth.CreateChild("Surface");
            // One mesh unit is 1000 world units here, so the hole at 3000 lies three planet radii
            // from the centre.
            surface.SetLocalScale(Vector3::one * 1000);
            planet = surface.Add<QorPlanet>();
            planet->SetMesh(shapes::CubeSphere(4));
            planet->planetRoot = earth;
            planet->blackHoleMarker = surface.CreateChild("Marker");
            Node& core = surface.CreateChild("Core");
            core.SetLocalScale(Vector3::one * 0.976f);
            planet->lavaMeshFilter = AddMesh(core, sharedCore, nullptr);
            hole = World::Create("BlackHole");
            hole->SetPosition({3000, 0, 0});
        });
        RunFrames();
    }

    const MeshPtr sharedCore = shapes::CubeSphere(6); // More vertices than the crust.
    Ref<QorPlanet> planet;
    Ref<Node> hole;
};

TEST_F(PlanetConsumption, StretchesTowardTheBlackHoleAndGlowsOnEveryVertex) {
    // Copied before the pull begins, so that a write into the shared mesh would show.
    const std::vector<Vector3> untouched = sharedCore->positions;
    planet->SetBlackHole(hole);
    planet->spaghettificationStrength = 100;
    planet->pullForceScale = 0.002f;
    RunSeconds(3);

    EXPECT_TRUE(planet->isBeingConsumed);
    const Mesh& crust = *planet->GeneratedMesh();
    ASSERT_EQ(crust.colors.size(), crust.positions.size());
    // The hole lies along +x, so the vertex with the greatest x is the one drawn furthest toward
    // it; untouched, it would be at about 1.
    const auto nearest = std::ranges::max(crust.positions, {}, [](Vector3 p) { return p.x; });
    EXPECT_GT(nearest.x, 1.2f) << "the near side streams out toward the black hole";
    EXPECT_TRUE(std::ranges::any_of(crust.colors, [](Color c) { return c.r > 0.5f; }));

    const Mesh& lava = *planet->lavaMeshFilter->mesh;
    EXPECT_NE(&lava, sharedCore.get());
    EXPECT_EQ(sharedCore->positions, untouched) << "the shared sphere stays whole for the next reset";
    // The core has more vertices than the crust, so colours counted by the crust's mesh would fall
    // short here.
    EXPECT_EQ(lava.colors.size(), lava.positions.size());
    EXPECT_NE(lava.positions, untouched);
    EXPECT_GT(Distance(planet->blackHoleMarker->Position(), planet->markerStartWorld), 1);
}

TEST_F(PlanetConsumption, ShrinksToNothingAndNoFurther) {
    // A rate this high would carry the radius far below zero within the second, were it not held
    // at zero.
    planet->consumptionRate = 100;
    planet->SetBlackHole(hole);
    planet->spaghettificationStrength = 50;
    RunSeconds(1);
    EXPECT_EQ(planet->radius, 0);
    planet->Rebuild(); // A crater meanwhile rebuilds it at the radius it has come to.
    RunFrames(2);
    // With a radius of zero, a division by it would leave infinities or NaN in the positions.
    for (const Vector3 p : planet->GeneratedMesh()->positions) ASSERT_TRUE(std::isfinite(p.x));
}

TEST_F(PlanetConsumption, WaitsForAStrengthAboveAHundredthAndForAMarker) {
    planet->SetBlackHole(hole);
    // Exactly on the threshold, which the strength has to exceed before consumption starts.
    planet->spaghettificationStrength = 0.01f;
    RunFrames(3);
    EXPECT_FALSE(planet->isBeingConsumed);
    EXPECT_TRUE(planet->GeneratedMesh()->colors.empty());

    planet->blackHoleMarker = nullptr;
    planet->spaghettificationStrength = 100;
    RunFrames(3);
    EXPECT_FALSE(planet->isBeingConsumed) << "only the proximity acts";
    EXPECT_EQ(planet->radius, 1);
    // Colours show that the proximity effect ran even though the radius stayed at 1 and no
    // consumption began.
    EXPECT_FALSE(planet->GeneratedMesh()->colors.empty());

    planet->markerApproachStartDistance = 100;
    planet->blackHoleMarker = planet->node().CreateChild("Marker");
    planet->SetBlackHole(hole);
    RunFrames(3);
    EXPECT_FALSE(planet->isBeingConsumed) << "3000 units are beyond the approach";
}

} // namespace
} // namespace pelmora
