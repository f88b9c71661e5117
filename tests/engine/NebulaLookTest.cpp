#include "engine/space/Nebula.h"
#include "support/PictureTest.h"

namespace pelmora {
namespace {

/// A grown nebula straight ahead, its quad well inside the picture.
class NebulaLookTest : public PictureTest {
protected:
    NebulaLookTest() {
        sky.SetPosition({0, 0, distance});
        nebula.birthRadius = 0; // Grown long ago: no flare of a newborn star.
        nebula.radius = 2;
        nebula.Rebuild();
    }

    /// The brightest pixel on a circle round the middle, `share` of the quad's half-width out.
    float BrightestAround(float share) const {
        const float halfHeight = distance * Tan(20 * degToRad);
        const float quadPixels = nebula.radius * 1.35f / halfHeight * (side / 2.0f);
        float most = 0;
        for (int step = 0; step < 180; ++step) {
            const float angle = 2 * pi * static_cast<float>(step) / 180;
            const Vector2 at = Vector2{std::cos(angle), std::sin(angle)} * (share * quadPixels);
            most = std::max(most, Luminance(PixelAt(Vector2{side / 2.0f, side / 2.0f} + at)));
        }
        return most;
    }

    static constexpr float distance = 10;
    Node& sky = World::Create("Nebula");
    Nebula& nebula = sky.Add<Nebula>();
};

// Its gas is torn and stirred out to the quad's edge, so a fade that follows the quad shows its square. It must fall
// to nothing before the circle that the quad bounds, all the way round, corners included.
TEST_F(NebulaLookTest, TheGlowFadesOutRoundInsideItsQuad) {
    for (const float seed : {0.0f, 3.0f, 7.0f}) {
        nebula.seed = seed;
        Draw();
        EXPECT_GT(BrightestAround(0.5f), 0.1f) << "the shell glows, seed " << seed;
        EXPECT_LT(BrightestAround(1.02f), 0.02f) << "nothing beyond it, seed " << seed;
    }
}

} // namespace
} // namespace pelmora
