#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/space/AtmosphereShell.h"
#include "engine/space/Aurora.h"
#include "engine/space/LightningSpawner.h"
#include "support/PictureTest.h"

namespace pelmora {
namespace {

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
    auto& shell = planet.Add<AtmosphereShell>();
    shell.innerMeshRadius = 3;
    const auto sky = [&](float pressure, float celsius) {
        ShaderValues::Global().Set("_ATM_PressureFactor", pressure);
        ShaderValues::Global().Set("_ATM_SurfaceTempC", celsius);
        shell.pressure = pressure;
        shell.celsius = celsius;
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

// The driver's own pressure stops at twice today's; the shell is handed the model's and goes on thickening.
TEST_F(SpaceLookTest, TheSkyThickensWithEveryTenfoldOfAirAndTakesAnOchreTintFromCO2) {
    auto& shell = planet.Add<AtmosphereShell>();
    shell.innerMeshRadius = 3;
    const auto sky = [&](float pressure, float carbon) {
        ShaderValues::Global().Set("_ATM_PressureFactor", std::clamp(pressure, 0.2f, 2.0f));
        shell.pressure = pressure;
        shell.carbon = carbon;
        Draw();
        return CentrePixel();
    };
    const Color today = sky(1, 1);
    float lighter = Luminance(today);
    for (const float bar : {2.0f, 10.0f, 100.0f}) {
        const Color heavy = sky(bar, 1);
        EXPECT_GT(Luminance(heavy), lighter + 0.05f) << bar << " times today's air";
        lighter = Luminance(heavy);
    }
    EXPECT_GT(lighter, 0.6f) << "a hundred times today's air all but hides the ground";

    const Color rich = sky(1, 100);
    EXPECT_GT(Luminance(rich), Luminance(today) + 0.1f) << "a hundred times today's CO2 is a haze of its own";
    EXPECT_GT(rich.r - rich.b, today.r - today.b + 0.15f) << "and an ochre one";
    EXPECT_NEAR(Luminance(sky(1, 0.5f)), Luminance(today), 0.01f) << "less CO2 than today's clears nothing more";
}

TEST_F(SpaceLookTest, TheHazeOfAHotSkyStandsTallerThanTodaysAir) {
    auto& shell = planet.Add<AtmosphereShell>();
    shell.innerMeshRadius = 3;
    ShaderValues::Global().Set("_ATM_SurfaceTempC", 200.0f);
    // Just clear of the limb, at 1.05 ground radii.
    const float beyond = side / 2.0f * std::tan(std::asin(1.05f * 3 / distance)) / Tan(20 * degToRad);
    const auto limb = [&](float celsius) {
        shell.celsius = celsius;
        Draw();
        return Luminance(PixelAt({side / 2.0f + beyond, side / 2.0f}));
    };
    EXPECT_LT(limb(15), 0.02f) << "today's air ends lower";
    EXPECT_GT(limb(200), 0.1f);
}

// A bolt lies flat in the cloud: seen from above it is whole; at the limb it would be a bright sliver.
TEST(LightningTest, ABoltFadesAsItTurnsEdgeOn) {
    const Vector3 up = Vector3::up;
    EXPECT_FLOAT_EQ(EdgeOnFade(up, up * 4), 1);
    EXPECT_FLOAT_EQ(EdgeOnFade(up, Vector3{4, 1.05f, 0}), 0) << "at the limb";
    EXPECT_GT(EdgeOnFade(up, Vector3{3, 2.5f, 0}), 0.8f) << "well inside the disc";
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

// Where the curtains' tops are drawn, the height that reaches the shader may lie a hair above the top. A power of what
// is left above it would then be no number, which blends into the picture as a black speck over the ground.
TEST_F(SpaceLookTest, TheAuroraLeavesNoSpeckOnTheGroundBelowIt) {
    const MaterialPtr white = Material::Opaque("unlit");
    AddMesh(planet, shapes::Sphere(48, 24), white);
    auto& aurora = planet.Add<Aurora>();
    aurora.SetPathCount(12);
    camera.fieldOfView = 14;
    int specks = 0;
    for (int turn = 0; turn < 24; ++turn) {
        planet.SetRotation(Quaternion::AngleAxis(15.0f * static_cast<float>(turn), Vector3::up) *
                           Quaternion::AngleAxis(50, Vector3::right));
        Draw();
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                const Vector2 point{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
                // Well inside the ball's disc, where only its white ground and the curtains' glow are seen.
                if (Distance(point, Vector2{side / 2.0f, side / 2.0f}) < 0.3f * side &&
                    Luminance(PixelAt(point)) < 0.5f)
                    ++specks;
            }
    }
    EXPECT_EQ(specks, 0);
}

} // namespace
} // namespace pelmora
