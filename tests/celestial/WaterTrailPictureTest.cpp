#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "support/PictureTest.h"

namespace pelmora {
namespace {

/// The stream behind a falling ball of water, drawn up the picture from the ball, with the Sun to the right.
class WaterTrailPictureTest : public PictureTest {
protected:
    WaterTrailPictureTest() {
        World::Create("Sun").Add<SunLight>().node().SetRotation(Quaternion::LookRotation(-Vector3::right));
        trail.material = Material::Transparent("water_trail", Blend::Premultiplied);
        trail.points = {ball, ball + Vector3::up * 6};
        trail.startWidth = trail.endWidth = 1.6f;
        trail.startColor = trail.endColor = Color::white.WithAlpha(0.85f);
        trail.values.Set("_Ball", Vector4::From(ball, 1));
        Draw();
    }

    /// That far up the stream from the ball's centre, in its radii, and that far across it, in its half widths.
    Color At(float up, float across) const {
        const Vector3 point = camera.WorldToScreen(ball + Vector3{0.8f * across, up, 0});
        return PixelAt({point.x, point.y});
    }

    static constexpr Vector3 ball{0, -3, 10};
    LineRenderer& trail = World::Create("Trail").Add<LineRenderer>();
};

// Lit as water is: bright on the side that faces the Sun, dark on the other, and blue through its middle.
TEST_F(WaterTrailPictureTest, ItIsLitFromTheSunsSide) {
    const Color sunward = At(3.5f, 0.5f), away = At(3.5f, -0.5f), middle = At(3.5f, 0);
    EXPECT_GT(Luminance(sunward), 2 * Luminance(away) + 0.02f)
        << testing::PrintToString(sunward) << " against " << testing::PrintToString(away);
    EXPECT_GT(middle.b, middle.r) << testing::PrintToString(middle);
}

// It grows out of the ball: nothing of it shows where it leaves the water, so no edge cuts across the ball, and it
// is soft at its sides.
TEST_F(WaterTrailPictureTest, ItIsSoftWhereItLeavesTheBallAndAtItsSides) {
    EXPECT_LT(Luminance(At(1.05f, 0)), 0.02f);
    EXPECT_GT(Luminance(At(3.5f, 0)), 0.05f);
    EXPECT_LT(Luminance(At(3.5f, 1.2f)), Luminance(At(3.5f, 0.6f)));
}

} // namespace
} // namespace pelmora
