/*
 * Checks rounding, rotations, map coordinates, trigonometry and curves against known results. The
 * cases favour the places where such functions tend to fail: halves, zeros with a sign,
 * infinities, NaN, opposite directions and the ends of a range. One test goes further and pins the
 * exact bits of the trigonometric functions, so that they agree between machines.
 */
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "support/WorldTest.h"

#include <bit>

namespace pelmora {
namespace {

TEST(Math, ConversionsRoundHalvesToEvenAndNeverOverflow) {
    const std::pair<double, int> cases[]{{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, RotationsAreLeftHandedAndSurviveDegenerateInput) {
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::forward, IsNear(Vector3::right, 1e-6));
    // Shows the order of the turns: about z, right becomes up; about x, up becomes forward; about
    // y, forward becomes right again. Another order would end elsewhere.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::right, IsNear(Vector3::right, 1e-6));
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion{});
    // Looking straight up or down leaves no sideways direction to derive from the up vector, and
    // looking back is a half turn; these need care of their own.
    for (const Vector3 forward : {Vector3::up, -Vector3::up, -Vector3::forward, Vector3{0.6f, 0, 0.8f}})
        EXPECT_THAT(Quaternion::LookRotation(forward) * Vector3::forward, IsNear(forward, 1e-5));
    // Between opposite directions there are countless shortest ways, so the test asks only for a
    // unit vector at right angles to both.
    const Vector3 halfway = Slerp(Vector3::up, -Vector3::up, 0.5f);
    EXPECT_NEAR(halfway.y, 0, 1e-5);
    EXPECT_NEAR(halfway.Length(), 1, 1e-5);
}

TEST(Math, PlacesLieOnTheMapWhereAnAtlasHasThem) {
    EXPECT_THAT(ToDirection({0, 90}), IsNear(Vector3::forward, 1e-6));
    // Longitude 90 gives 90 / 360 + 0.5 = 0.75 across, and latitude 45 gives 45 / 180 + 0.5 = 0.75
    // up.
    EXPECT_THAT(PolarUv(ToDirection({45, 90})), IsNear(Vector2{0.75f, 0.75f}, 1e-6));
    EXPECT_THAT(PolarUv(ToDirection({0, -135})), IsNear(Vector2{0.125f, 0.5f}, 1e-6));
    EXPECT_EQ(PolarUv({}).y, 0.5f);
    EXPECT_LE(ToLatLon(Vector3::up).latitude, 90);
}

TEST(Math, TrigonometryIsExactAtItsEndsAndCloseBetween) {
    const std::array<float, 3> atans[]{
        {0, 1, 0},        {-0.0f, 1, -0.0f},   {1, 0, pi / 2}, {-1, 0, -pi / 2},
        {0, -1, pi},      {-0.0f, -1, -pi},    {0, -0.0f, pi}, {INFINITY, INFINITY, pi / 4},
        {1, INFINITY, 0}, {-1, -INFINITY, -pi}};
    for (const auto [y, x, angle] : atans) {
        EXPECT_EQ(Atan2(y, x), angle) << y << ", " << x;
        // Zero and minus zero compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(Atan2(y, x)), std::signbit(angle)) << y << ", " << x;
    }
    EXPECT_EQ(Asin(1), pi / 2);
    EXPECT_EQ(Asin(-1), -pi / 2);
    EXPECT_EQ(Acos(1), 0);
    EXPECT_EQ(Acos(-1), pi);
    EXPECT_EQ(Acos(0), pi / 2);
    EXPECT_TRUE(std::signbit(Tan(-0.0f)) && Tan(0) == 0);
    EXPECT_TRUE(std::isnan(Asin(1.01f)) && std::isnan(Acos(-1.01f)) && std::isnan(Atan2(NAN, 1)) &&
                std::isnan(Tan(1e4f)));
    for (int step = -1000; step <= 1000; ++step) {
        const float s = step / 1000.0f, y = s * 40, x = step % 7 - 3.5f;
        EXPECT_NEAR(Asin(s), std::asin(double{s}), 3e-7) << s;
        EXPECT_NEAR(Acos(s), std::acos(double{s}), 3e-7) << s;
        EXPECT_NEAR(Atan2(y, x), std::atan2(double{y}, double{x}), 3e-7) << y << ", " << x;
        const float angle = s * 4; // Across the poles at plus and minus pi/2.
        const double tangent = std::tan(double{angle});
        EXPECT_NEAR(Tan(angle), tangent, 3e-7 * std::max(std::abs(tangent), 1.0)) << angle;
    }
}

TEST(Math, TrigonometryGivesTheSameBitsOnEveryProcessor) {
    // A fused multiply-add, or the C library's functions in place of these, would change the sum.
    std::uint64_t sum = 14695981039346656037u;
    // Takes the bits rather than the value, and the result depends on the order. A change to the
    // steps, the order or the last bit of a result calls for a new sum below.
    const auto add = [&sum](float value) { sum = (sum ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211u; };
    for (int step = -5000; step <= 5000; ++step) {
        const float s = step / 5000.0f;
        add(Asin(s));
        add(Acos(s));
        add(Tan(s * 4));
        for (const float x : {-7.0f, -1.0f, -0.3f, 0.2f, 1.0f, 9.0f}) add(Atan2(s * 5, x));
    }
    EXPECT_EQ(sum, 930726923944821097u);
}

TEST(Math, CurvesEaseBetweenKeysAndHoldTheirEnds) {
    const Curve curve = Curve::Smooth({{1, 10}, {3, 20}});
    EXPECT_EQ(curve.Evaluate(0), 10);
    // A quarter of the way, easing gives 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the rise of 10.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 11.5625f);
    EXPECT_EQ(curve.Evaluate(9), 20);
}

} // namespace
} // namespace pelmora
