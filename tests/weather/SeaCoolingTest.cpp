#include "engine/render/Gpu.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "support/PictureTest.h"
#include "weather/hurricane/HurricaneControllerV2B.h"
#include "weather/hurricane/HurricaneSSTLinkMat.h"

namespace pelmora {
namespace {

/// The hurricane over a sea at 28 °C on a map of 64 x 32 texels, 5.625° each, run on the graphics device.
class SeaCoolingTest : public PictureTest {
protected:
    static constexpr int width = 64, height = 32;
    static constexpr float sea = 28;
    /// The middle of the texel (32, 16).
    static constexpr Vector2 centre{2.8125f, 2.8125f};

    SeaCoolingTest() {
        baseline->mipmaps = false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) baseline->SetPixel(x, y, Color{sea, 0, 0, 1});
        Gpu::Copy(baseline, target);

        controller.hurricaneMat = material;
        controller.startLatLon = controller.endLatLon = centre;
        driver.sstRT = target;
        driver.baselineSST = baseline;
        driver.radiusDeg = 10;
        link.hurricaneMat = material;
        link.sst = driver;
    }

    float At(int x, int y) const { return Gpu::Read(target).at(static_cast<std::size_t>(y * width + x)).r; }

    TexturePtr baseline = Texture::Create(width, height, PixelFormat::RFloat);
    TexturePtr target = Texture::CreateTarget(width, height, PixelFormat::RFloat);
    MaterialPtr material = std::make_shared<Material>();
    HurricaneControllerV2B& controller = Make<HurricaneControllerV2B>();
    SSTCoolingDriver& driver = Make<SSTCoolingDriver>();
    HurricaneSSTLinkMat& link = Make<HurricaneSSTLinkMat>();
};

TEST_F(SeaCoolingTest, TheStormCoolsTheSeaUnderItAndLeavesTheRestAlone) {
    RunFrames(); // A frame of 1/60 s at half a day a second is 720 simulated seconds.
    const float perFrame = 0.6f / 86400 * 720;
    EXPECT_NEAR(At(32, 16), sea - perFrame, 1e-4f);
    EXPECT_GT(At(33, 16), At(32, 16)); // Less away from the centre.
    EXPECT_LT(At(33, 16), sea);
    EXPECT_FLOAT_EQ(At(0, 0), sea);
    EXPECT_FLOAT_EQ(At(32, 31), sea);

    RunFrames(59);
    const float cooled = At(32, 16);
    EXPECT_NEAR(cooled, sea - 60 * perFrame, 0.02f);
    EXPECT_GT(cooled, sea - 60 * perFrame); // The sea has begun to recover, slowly beside the cooling.

    link.enableCooling = false;
    RunFrames(10);
    EXPECT_FLOAT_EQ(At(32, 16), cooled);
}

TEST_F(SeaCoolingTest, WithoutCoolingTheSeaReturnsTowardItsBaseline) {
    driver.coolStrength = 0;
    driver.recovery = 60; // A share of 0.5 a frame.
    Gpu::Clear(target, Color{20, 0, 0, 1});
    RunFrames();
    EXPECT_NEAR(At(5, 5), 24, 1e-3f);
    RunFrames();
    EXPECT_NEAR(At(5, 5), 26, 1e-3f);
}

TEST_F(SeaCoolingTest, AHurricaneMaterialDrawsAnEyeInsideABrightWall) {
    Node& shell = World::Create("Shell");
    shell.SetPosition({0, 0, 4});
    MaterialPtr look = Material::Transparent("hurricane", Blend::Premultiplied);
    AddMesh(shell, shapes::Sphere(96, 48), look);
    controller.hurricaneMat = look;
    controller.startLatLon = controller.endLatLon = {0, -90}; // Facing the camera.
    controller.radiusDeg = 30;
    link.enableCooling = false;
    RunFrames();
    Draw();
    const float eye = CentrePixel().r;
    float wall = 0;
    for (float x = side / 2.0f; x < side * 0.75f; ++x) wall = std::max(wall, PixelAt({x, side / 2.0f}).r);
    EXPECT_LT(eye, 0.05f);
    EXPECT_GT(wall, 0.3f);
}

} // namespace
} // namespace pelmora
