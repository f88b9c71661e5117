#include "app/scene/celestial/CollisionBodies.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "support/PictureTest.h"

namespace pelmora {
namespace {

float Brightest(Color c) {
    return std::max({c.r, c.g, c.b});
}

/// The Sun of the collision stage, filling most of the view, as the player meets it when choosing it as a target.
class SunPictureTest : public PictureTest {
protected:
    SunPictureTest() {
        const MaterialPtr material = Material::Opaque("collision_star");
        material->Set("_Brightness", 3.0f);
        material->Set("_ImpactRadius", 0.0f);
        Node& sun = World::Create("Sun");
        sun.SetPosition({0, 0, 1000});
        sun.SetLocalScale(Vector3::one * 300);
        AddMesh(sun, shapes::CubeSphere(32), material);
        Draw();

        // The disc's edges on the middle row.
        float left = 0, right = side - 1;
        while (left < right && Brightest(PixelAt({left, row})) < 0.2f) ++left;
        while (right > left && Brightest(PixelAt({right, row})) < 0.2f) --right;
        centre = (left + right) / 2;
        radius = (right - left) / 2;
    }

    /// The mean over a few pixels at that share of the radius, to either side of the middle and above and below it,
    /// so that one granule or lane decides nothing.
    Color At(float share) const {
        Color sum{0, 0, 0, 0};
        const float reach = share * radius;
        for (const Vector2 direction : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}})
            for (float across = -2; across <= 2; ++across) {
                const Vector2 sideways{-direction.y, direction.x};
                const Color c = PixelAt(Vector2{centre, row} + direction * reach + sideways * across);
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
            }
        return {sum.r / 20, sum.g / 20, sum.b / 20};
    }

    static constexpr float row = side / 2.0f;
    float centre = 0, radius = 0;
};

// A path that runs behind the Sun, and the head-on line that ends in its middle, still read in front of its disc.
TEST_F(SunPictureTest, TheCollisionForecastReadsOverItsDisc) {
    LineRenderer& line = collision::AddForecastLine(World::Create("Forecast"));
    line.points = {{-800, 0, 1600}, {800, 0, 1600}};
    line.startColor = line.endColor = {1, 0, 0, 1};
    line.startWidth = line.endWidth = 40;
    Draw();
    // Red over the white-hot middle, and not the middle itself.
    const Color c = PixelAt({centre, row});
    EXPECT_GT(c.r, 0.8f);
    EXPECT_LT(c.g, 0.5f);
    EXPECT_LT(c.b, 0.5f);
}

TEST_F(SunPictureTest, ItsLimbDarkensToAboutHalfAndReddensWhileItsMiddleStaysWhiteHotWithoutBurningOut) {
    ASSERT_GT(radius, 40) << "the disc fills most of the view";
    const Color middle = At(0), nearMiddle = At(0.5f), nearEdge = At(0.95f);
    EXPECT_GT(Brightest(middle), 0.9f);
    EXPECT_LT(middle.b, 0.95f * middle.r) << "white-hot, a little yellow, and not burnt to white";

    // In the final picture, after the tone curve and the bloom, as the player sees it.
    EXPECT_GT(Brightest(nearMiddle), 0.85f * Brightest(middle)) << "the darkening grows toward the limb";
    EXPECT_LT(Brightest(nearEdge), 0.72f * Brightest(middle));
    EXPECT_GT(Brightest(nearEdge), 0.35f * Brightest(middle)) << "a limb, not a black rim";
    EXPECT_LT(nearEdge.b / nearEdge.r, 0.7f * middle.b / middle.r) << "the limb is deep orange";
}

} // namespace
} // namespace pelmora
