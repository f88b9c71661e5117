#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/space/AtmosphereShell.h"
#include "engine/space/Aurora.h"
#include "support/PictureTest.h"

namespace pelmora {
namespace {

float Luminance(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

/// A planet ahead of the camera, with nothing drawn behind what is looked at.
class SpaceLookTest : public PictureTest {
protected:
    SpaceLookTest() {
        planet.SetPosition({0, 0, distance});
        sun.Add<SunLight>();
        LightFrom(-Vector3::forward);
    }

    ~SpaceLookTest() override {
        for (const char* name : {"_ATM_PressureFactor", "_ATM_SurfaceTempC"}) ShaderValues::Global().Remove(name);
    }

    void LightFrom(Vector3 toSun) { sun.SetRotation(Quaternion::LookRotation(-toSun)); }

    static constexpr float distance = 10;
    Node& planet = World::Create("Planet");
    Node& sun = World::Create("Sun");
};

TEST_F(SpaceLookTest, HeavyAirAGreenhouseAndBoilingSeasVeilTheGround) {
    planet.Add<AtmosphereShell>().innerMeshRadius = 3;
    const auto sky = [&](float pressure, float celsius) {
        ShaderValues::Global().Set("_ATM_PressureFactor", pressure);
        ShaderValues::Global().Set("_ATM_SurfaceTempC", celsius);
        Draw();
        return CentrePixel();
    };
    const Color today = sky(1, 15);
    EXPECT_GT(today.b, today.r) << "a thin blue sky";
    EXPECT_LT(Luminance(today), 0.2f);
    const Color heavy = sky(2, 15);
    EXPECT_GT(Luminance(heavy), Luminance(today) + 0.2f) << "twice today's air is a milky veil";
    EXPECT_GT(heavy.b, heavy.r) << "that still takes the tint of the air";
    const Color greenhouse = sky(1, 70);
    EXPECT_GT(Luminance(greenhouse), Luminance(today) + 0.1f);
    EXPECT_GT(greenhouse.r, greenhouse.b) << "a hot sky is amber";
    EXPECT_GT(Luminance(sky(1, 150)), Luminance(greenhouse)) << "the steam of the seas";
}

// A bolt as the spawner hands it on: its seed and its age in the extras.
TEST_F(SpaceLookTest, LightningIsAForkedBoltNotADot) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vector2 corner : {Vector2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        mesh->positions.push_back(Vector3{corner.x, corner.y, 0} * 2);
        mesh->uvs.push_back(corner);
        mesh->colors.push_back({0.75f, 0.82f, 1});
        mesh->extras.push_back({7, 0.05f, 0, 0});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    AddMesh(planet, mesh, Material::Transparent("lightning", Blend::Additive));
    Draw();
    // Round the middle at half the quad's size: a dot is as bright all the way round; a bolt crosses the circle in
    // a few places only.
    const float pixelsPerUnit = side / (2 * distance * Tan(20 * degToRad));
    float least = 1, most = 0;
    for (int step = 0; step < 90; ++step) {
        const float angle = 2 * pi * static_cast<float>(step) / 90;
        const Vector2 at = Vector2{std::cos(angle), std::sin(angle)} * (2 * 0.5f * pixelsPerUnit);
        const float light = Luminance(PixelAt(Vector2{side / 2.0f, side / 2.0f} + at));
        least = std::min(least, light);
        most = std::max(most, light);
    }
    EXPECT_GT(most, 0.6f) << "the channel";
    EXPECT_LT(least, most * 0.5f) << "beside it, only the glow of the cloud";
}

// From far above the pole, with the pole in the dark. An upright curtain seen from straight above is a hairline.
TEST_F(SpaceLookTest, TheAuroraSeenFromAboveIsABandOfLight) {
    planet.SetPosition({0, 0, 40});
    planet.SetRotation(Quaternion::FromTo(Vector3::up, -Vector3::forward));
    LightFrom(Vector3::forward);
    camera.fieldOfView = 1.6f;
    auto& aurora = planet.Add<Aurora>();
    aurora.SetPathCount(1);
    Draw();
    // Along the rows through the middle, which cross the oval where it runs up the picture.
    int widest = 0;
    for (int row = side / 2 - 3; row <= side / 2 + 3; ++row) {
        int lit = 0;
        for (int column = side / 2; column < side; ++column)
            lit += PixelAt({static_cast<float>(column), static_cast<float>(row)}).g > 0.15f ? 1 : 0;
        widest = std::max(widest, lit);
    }
    EXPECT_GE(widest, 4);
}

} // namespace
} // namespace pelmora
