#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "mars/model/MarsClimateModel.h"
#include "mars/view/MarsImpactMasks.h"
#include "mars/view/MarsPlanetView.h"
#include "support/PictureTest.h"

namespace pelmora {
namespace {

constexpr float craterKm = 380; // A 40 km meteor's.
constexpr float craterAngle = craterKm / static_cast<float>(MarsClimateModel::RadiusKm);
constexpr float pixelsPerRadius = 30;
constexpr float radius = MarsPlanetView::WorldRadius;

float Brightness(Color color) {
    return std::max({color.r, color.g, color.b});
}

/// The ground of Mars just after an impact, seen from straight above its crater under a Sun behind the eye, on a
/// smooth globe: what shows comes from the shader alone.
class MarsCraterPictureTest : public PictureTest {
protected:
    MarsCraterPictureTest() {
        auto& sun = Make<SunLight>();
        sun.color = Color::white;
        sun.node().SetRotation(Quaternion::LookRotation({0.3f, -0.3f, 1}));
        ground->Set("_BaseMap", Plain({0.62f, 0.36f, 0.22f}));
        ground->Set("_HeightMap", Plain({0, 0, 0, 0.3f}));
        ground->Set("_ImpactMask", masks.impactMask);
        ground->Set("_PreviousImpactMask", masks.previousImpactMask);
        ground->Set("_IceReveal", 1.0f);
        AddMesh(globe, MarsPlanetView::BuildSphere(512, 256, nullptr), ground);
        globe.SetLocalScale(Vector3::one * radius);
    }

    static TexturePtr Plain(Color color) {
        TexturePtr texture = Texture::Create(1, 1, PixelFormat::Rgba8);
        texture->SetPixel(0, 0, color);
        return texture;
    }

    /// Turns the globe so that the crater faces the eye, far enough for its radius to span `pixelsPerRadius`.
    void StrikeAt(LatLon place, double vaporizedWaterKg) {
        const Vector3 direction = ToDirection(place);
        masks.PaintImpact(direction, craterKm, vaporizedWaterKg);
        ground->Set("_Melt", Vector4::From(direction, craterAngle));
        globe.SetRotation(Quaternion::FromTo(direction, -Vector3::forward));
        const float height = craterAngle / (pixelsPerRadius / (side / 2.0f) * Tan(camera.fieldOfView / 2 * degToRad));
        globe.SetPosition(Vector3::forward * (1 + height) * radius);
    }

    /// The picture at that many crater radii from the centre, at an angle in degrees.
    Color At(float radii, float degrees = 0) {
        const float turn = degrees * degToRad;
        return PixelAt(Vector2{side / 2.0f, side / 2.0f} +
                       Vector2{std::cos(turn), std::sin(turn)} * (radii * pixelsPerRadius));
    }

    /// A ring of the picture, that many radii from the crater's centre.
    std::vector<Color> Ring(float radii) {
        Draw();
        std::vector<Color> ring;
        for (float degrees = 0; degrees < 360; degrees += 4) ring.push_back(At(radii, degrees));
        return ring;
    }

    static float MostApart(const std::vector<Color>& a, const std::vector<Color>& b) {
        float most = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            most = std::max({most, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        return most;
    }

    Node& globe = World::Create("Mars");
    const MaterialPtr ground = Material::Opaque("mars_surface");
    MarsImpactMasks masks;
};

TEST_F(MarsCraterPictureTest, OnTheCapTheFloorIsDarkRockUnderABrightRimAndTheBaredIceLiesOutside) {
    ground->Set("_PolarCO2", 1.0f); // The cap at its widest.
    StrikeAt({-80, -90}, 1e14); // Bares the ice to some 1,400 km, far beyond the rim.
    Draw();
    const Color floor = At(0), crest = At(0.9f, 200);
    EXPECT_LT(Brightness(floor), 0.6f * Brightness(crest));
    EXPECT_LT(Brightness(floor), 0.36f) << "no frost is left on it";
    EXPECT_GT(floor.r, 1.2f * floor.b) << "rock, not ice";
    const std::vector<Color> round = Ring(1.25f);
    EXPECT_TRUE(std::ranges::any_of(round, [](Color c) { return c.b > 1.05f * c.r; })) << "the bared ice is blue";
}

TEST_F(MarsCraterPictureTest, TheNewestCraterThrowsRaysThatLandWithinSecondsOfTheBlast) {
    StrikeAt({0, -90}, 0);
    ground->Set("_MeltHeat", 0.0f);
    const std::vector<Color> landed = Ring(2);
    ground->Set("_MeltHeat", 1.0f);
    const std::vector<Color> thrown = Ring(2);
    ground->Set("_Melt", Vector4{}); // Without a newest crater, the ground round it is plain.
    const std::vector<Color> plain = Ring(2);
    EXPECT_GT(MostApart(landed, plain), 0.05f);
    EXPECT_LT(MostApart(thrown, plain), 0.02f) << "still in flight at the blast";
}

} // namespace
} // namespace pelmora
