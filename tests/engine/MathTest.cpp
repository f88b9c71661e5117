#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

TEST(Math, ConversionsRoundHalvesToEvenAndNeverOverflow) {
    const std::pair<double, int> cases[]{{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, RotationsAreLeftHandedAndSurviveDegenerateInput) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::forward, IsNear(Vector3::right, 1e-6));
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::right, IsNear(Vector3::right, 1e-6));
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion{});
    for (const Vector3 forward : {Vector3::up, -Vector3::up, -Vector3::forward, Vector3{0.6f, 0, 0.8f}})
        EXPECT_THAT(Quaternion::LookRotation(forward) * Vector3::forward, IsNear(forward, 1e-5));
    const Vector3 halfway = Slerp(Vector3::up, -Vector3::up, 0.5f);
    EXPECT_NEAR(halfway.y, 0, 1e-5);
    EXPECT_NEAR(halfway.Length(), 1, 1e-5);
}

TEST(Math, PlacesLieOnTheMapWhereAnAtlasHasThem) {
    EXPECT_THAT(ToDirection({0, 90}), IsNear(Vector3::forward, 1e-6));
    EXPECT_THAT(PolarUv(ToDirection({45, 90})), IsNear(Vector2{0.75f, 0.75f}, 1e-6));
    EXPECT_THAT(PolarUv(ToDirection({0, -135})), IsNear(Vector2{0.125f, 0.5f}, 1e-6));
    EXPECT_EQ(PolarUv({}).y, 0.5f);
    EXPECT_LE(ToLatLon(Vector3::up).latitude, 90);
}

TEST(Math, CurvesEaseBetweenKeysAndHoldTheirEnds) {
    const Curve curve = Curve::Smooth({{1, 10}, {3, 20}});
    EXPECT_EQ(curve.Evaluate(0), 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 11.5625f);
    EXPECT_EQ(curve.Evaluate(9), 20);
}

} // namespace
} // namespace pelmora
