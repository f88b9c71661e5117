/*
 * Draws the Earth from straight above a chosen place and judges it by the colour of a few pixels,
 * so the climate model, the materials and the lighting are tested together. The fixture builds the
 * simulation, the Earth and the sky, then stills the clouds and the spin. Look aims the camera and
 * the Sun and draws a picture, which the colour matchers or further pixel reads then judge. LiveAt
 * changes the climate and lets time pass; its effects last for the rest of the test, so the order
 * of steps matters.
 */
#include "app/scene/EarthScene.h"
#include "app/scene/SimulationScene.h"
#include "app/scene/SkyScene.h"
#include "core/clock/SimTimeController.h"
#include "core/environment/GameConfig.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "core/planet/QorPlanet.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "core/water/PlanetWaterWave.h"
#include "engine/render/Lighting.h"
#include "engine/space/CloudSphere.h"
#include "engine/storage/Preferences.h"
#include "support/PictureTest.h"

namespace pelmora {
namespace {

using testing::Not;

constexpr LatLon atlantic{10, -35}, congo{0, 22}, greenland{72, -40}, bangladesh{23.5f, 90}, paris{48.86f, 2.35f};

// Compares the channels with one another, not with fixed levels, so a dim sea still counts: (0.1,
// 0.2, 0.3) passes, as 0.3 is above both 0.22 and 0.14.
MATCHER(IsSea, "") {
    return arg.b > arg.g * 1.1f && arg.b > arg.r * 1.4f;
}
MATCHER(IsGreen, "") {
    return arg.g > arg.r && arg.g > arg.b;
}
// White cloud passes as well, so this can tell ice only while the cloud layer is off.
MATCHER(IsIce, "") {
    return arg.r > 0.55f && arg.b > 0.75f;
}
// Overlaps with IsGlowing: (0.7, 0.5, 0.4) passes both. Where bare ground must not be molten, a
// test has to ask for Not(IsGlowing()) too.
MATCHER(IsBrown, "") {
    return arg.r > arg.g && arg.r > arg.b && arg.r < 0.85f;
}
MATCHER(IsGlowing, "") {
    return arg.r > 0.6f && arg.r > arg.b * 1.3f;
}

/// The Earth of the main scene under a clear sky, driven by the real model.
class EarthPictureTest : public PictureTest {
protected:
    enum class Hour { Morning, Midnight };

    EarthPictureTest() {
        Preferences::SetInt("GraphicsQualityLevel", 0);
        world().Build([this] {
            BuildSimulation(scene);
            BuildEarth(scene);
            BuildSky(scene);
        });
        Built<CloudSphere>().SetEnabled(false);
        Built<PlanetSpinBySimDay>().SetEnabled(false);
        // Look takes ToDirection as a direction in the world, which holds while the Earth is
        // unrotated; otherwise another place would lie under the camera.
        scene.earth->SetRotation({});
        RunFrames(2);
    }

    /// From straight above with north up, and with the Sun's glint out of the way.
    Color Look(LatLon place, Hour hour = Hour::Morning, float distance = 1500) {
        const Vector3 up = ToDirection(place);
        camera.node().SetPosition(up * distance);
        camera.node().SetRotation(Quaternion::LookRotation(-up));
        // Needs the camera already turned, since its up vector serves as north. In the morning the
        // Sun stands atan(1.1), about 48 degrees, from the zenith; at midnight it is right behind
        // the Earth.
        const Vector3 toSun = hour == Hour::Morning ? up + camera.node().Up() * 1.1f : -up;
        SunLight::Instance->node().SetRotation(Quaternion::LookRotation(-toSun));
        Draw();
        return CentrePixel();
    }

    // The scale is taken from the base temperature, not the present one, so calls replace each
    // other and do not multiply: -40 asks for 233.15 K whatever came before. The fast clock stays
    // set afterwards.
    void LiveAt(float celsius) {
        auto& config = Built<GameConfig>();
        config.SetSurfaceTempScale((celsius + 273.15f) / config.baseSurfaceTemp_K);
        Built<SimTimeController>().baseDaysPerSecond = 365;
        RunSeconds(1);
    }

    MainScene scene;
};

TEST_F(EarthPictureTest, AfricaIsNotMirroredAndMadagascarLiesEastOfIt) {
    Look({-19, 30}, Hour::Morning, 2000);
    // A degree of longitude is 2.8 pixels here, and east must be to the right.
    const auto degreesRight = [&](float degrees) { return PixelAt({side / 2.0f + 2.8f * degrees, side / 2.0f}); };
    EXPECT_THAT(degreesRight(0), Not(IsSea())) << "Zimbabwe";
    EXPECT_THAT(degreesRight(10.5f), IsSea()) << "the Mozambique Channel";
    EXPECT_THAT(degreesRight(16), Not(IsSea())) << "Madagascar";
    EXPECT_THAT(degreesRight(21), IsSea()) << "the Indian Ocean";
    EXPECT_THAT(degreesRight(-10.5f), Not(IsSea())) << "Namibia";
    // Rows count up from the bottom of the picture, so a y of 5 is close to its southern edge.
    EXPECT_THAT(PixelAt({side / 2.0f, 5}), IsSea()) << "south of the Cape";
}

TEST_F(EarthPictureTest, CitiesShineOnlyAtNightAndWhileTheyAreLivedIn) {
    EXPECT_THAT(Look(paris), Not(IsGlowing()));
    EXPECT_THAT(Look(paris, Hour::Midnight), IsGlowing());
    Built<PopulationSimulatorConfigDriven>().KillAllPopulation();
    EXPECT_THAT(Look(paris, Hour::Midnight), Not(IsGlowing()));
    // Compared after the population is gone, so no city light can make the land brighter than the
    // sea.
    EXPECT_GT(Look(congo, Hour::Midnight).g, Look(atlantic, Hour::Midnight).g + 0.03f) << "Coasts show in the dark.";
}

TEST_F(EarthPictureTest, ColdFreezesLandAndSeaToTheEquator) {
    EXPECT_THAT(Look(atlantic), IsSea());
    EXPECT_THAT(Look(congo), IsGreen());
    LiveAt(-40);
    EXPECT_THAT(Look(atlantic), IsIce());
    EXPECT_THAT(Look(congo), IsIce());
}

TEST_F(EarthPictureTest, HeatMeltsTheIceThenBoilsTheSeaThenMeltsTheRock) {
    EXPECT_THAT(Look(greenland), IsIce());
    EXPECT_THAT(Look(bangladesh), Not(IsSea()));
    LiveAt(45);
    EXPECT_THAT(Look(greenland), IsBrown());
    EXPECT_THAT(Look(bangladesh), IsSea());
    // The sea bed must look brown by day yet stay dark at midnight: this heat takes the water but
    // does not melt the rock, which 2600 degrees then does.
    LiveAt(200);
    EXPECT_THAT(Look(atlantic), IsBrown());
    EXPECT_THAT(Look(atlantic, Hour::Midnight), Not(IsGlowing()));
    LiveAt(2600);
    EXPECT_THAT(Look(atlantic, Hour::Midnight), IsGlowing());
}

// Under an overcast sky, fresh lava burns off the cloud over it, and the cloud's shadow with it.
TEST_F(EarthPictureTest, NoCloudHangsOverLava) {
    auto& clouds = Built<CloudSphere>();
    clouds.SetEnabled(true);
    // With a single texel, every point of the globe reads the same value, so the cover and the
    // lava are the same wherever the camera looks.
    const TexturePtr overcast = Texture::Create(1, 1, PixelFormat::R8), lava = Texture::Create(1, 1, PixelFormat::R8);
    overcast->SetPixel(0, 0, Color::white);
    clouds.material->Set("_MainTex", overcast);
    // Both materials share one mask, so painting its pixel later reaches the ground and the cloud
    // together.
    for (const MaterialPtr& material : {clouds.material, Built<QorPlanet>().material}) material->Set("_LavaMask", lava);
    RunFrames();
    const Color cloudy = Look(congo);
    EXPECT_GT(std::min({cloudy.r, cloudy.g, cloudy.b}), 0.7f) << "white cloud";

    lava->SetPixel(0, 0, Color::white);
    lava->painted = true;
    RunFrames();
    EXPECT_THAT(Look(congo), IsGlowing());
}

TEST_F(EarthPictureTest, TheSmallestAndTheLargestWaveBothShow) {
    const auto foam = [&] {
        // The wave starts at the centre of this view, so the row from the left edge to the middle
        // crosses what spreads from it. Red is measured because open sea has little of it and
        // white foam has much.
        Look({-10, -130}, Hour::Morning, 2000);
        float brightest = 0;
        for (float x = 0; x < side / 2.0f; ++x) brightest = std::max(brightest, PixelAt({x, side / 2.0f}).r);
        return brightest;
    };
    const float calm = foam();
    for (const float scale : {0.01f, 100.0f}) {
        Built<PlanetWaterWave>().TriggerWave(ToDirection({-10, -130}), 1, scale);
        RunSeconds(1.5f);
        EXPECT_GT(foam(), calm + 0.15f) << scale;
    }
}

} // namespace
} // namespace pelmora
