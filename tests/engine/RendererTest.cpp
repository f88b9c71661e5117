/*
 * Draws small scenes and reads pixels back, so each test covers the path from components,
 * materials and meshes to the finished picture. Most scenes are coloured walls before the camera,
 * where the colour at the centre tells which wall won. Edits made between two draws show whether
 * changes reach the graphics card. The tests of blits, copies and dispatches skip the scene and
 * read their target textures instead.
 */
#include "engine/render/Gpu.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/TrailRenderer.h"
#include "support/PictureTest.h"

namespace pelmora {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
const std::string testShaders = "../../tests/engine/shaders/";

/// The same channels are lit, whatever the tone mapping has made of them.
MATCHER_P(Shows, color, "") {
    // Only lit or unlit is compared: a channel of the expected colour counts as lit as soon as it
    // is above 0, the pixel's when it is above 0.5.
    return (arg.r > 0.5f) == (color.r > 0) && (arg.g > 0.5f) == (color.g > 0) && (arg.b > 0.5f) == (color.b > 0);
}

class RendererTest : public PictureTest {
protected:
    /// Faces the camera and fills its view.
    static MeshRenderer& Wall(float distance, Color color) {
        Node& node = World::Create("Wall");
        node.SetPosition({0, 0, distance});
        // Scaling by the distance keeps the wall's apparent size the same, so one quad fills the
        // view at 2 units as at 300000.
        node.SetLocalScale(Vector3::one * distance);
        MeshRenderer& wall = AddMesh(node, shapes::Quad(), Material::Opaque("unlit"));
        wall.material->Set("_Color", color);
        return wall;
    }
};

TEST_F(RendererTest, DepthTellsCloseLayersApartAtEveryDistance) {
    // The gaps get relatively finer with distance: 3 in 300000 is one part in 100000, far beyond
    // what evenly spaced depth over such a range would resolve.
    for (const auto& [distance, gap] : {std::pair{2.1f, 0.01f}, {15000.f, 0.5f}, {300000.f, 3.f}}) {
        MeshRenderer &near = Wall(distance, green), &far = Wall(distance + gap, red);
        far.material->queue += 1; // Drawn last, it would win a tie.
        Draw();
        EXPECT_THAT(CentrePixel(), Shows(green)) << distance;
        // Both walls go before the next round, or they would hide the farther pairs.
        near.SetEnabled(false);
        far.SetEnabled(false);
    }
}

TEST_F(RendererTest, ABillboardDrawnNearerIsNotCutByWhatStandsJustBeforeItAndKeepsItsSize) {
    Wall(10, green);
    Node& node = World::Create("Billboard");
    node.SetPosition({0, 0, 12});
    node.SetLocalScale(Vector3::one * 2); // 29 pixels from the centre to its edge.
    MeshRenderer& billboard = AddMesh(node, shapes::Quad(), Material::Opaque(testShaders + "flat_billboard"));
    billboard.material->Set("_Color", red);
    billboard.material->cull = Cull::None;
    const auto across = [&](float pixels) { return PixelAt({side / 2.0f + pixels, side / 2.0f}); };
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(green)) << "behind the wall";
    // Moves the depth 4 units nearer, from 12 to 8, and so in front of the wall at 10.
    billboard.material->Set("_NearerBy", 4);
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(red));
    EXPECT_THAT(across(25), Shows(red));
    // Had the quad really moved to 8, its edge would lie 29 * 12 / 8, or about 44, pixels out and
    // this pixel would be red.
    EXPECT_THAT(across(34), Shows(green));
}

TEST_F(RendererTest, BacksAreCulledAndAMirroredNodeKeepsItsFront) {
    Node& wall = Wall(10, green).node();
    // A negative scale on one axis reverses the winding of the triangles on screen, so culling has
    // to allow for it or the front would vanish.
    wall.SetLocalScale({-10, 10, 10});
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(green));
    wall.RotateLocal(Vector3::up, 180);
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(Color::black));
}

TEST_F(RendererTest, BlendsFarToNearUnlessTheQueueSaysOtherwise) {
    MeshRenderer &near = Wall(10, green), &far = Wall(20, red);
    near.material->blend = far.material->blend = Blend::Alpha;
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(green));
    // The far wall is now drawn last and covers the near one, since a blended wall does not block
    // what lies behind it.
    far.material->queue += 1;
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(red));
}

TEST_F(RendererTest, ADrawsValueWinsOverItsMaterialsAndThatOverTheGlobalOne) {
    MeshRenderer& wall = Wall(10, green);
    wall.values.Set("_Color", red);
    ShaderValues::Global().Set("_Color", blue);
    const std::pair<ShaderValues*, Color> layers[] = {
        {&wall.values, red}, {wall.material.get(), green}, {&ShaderValues::Global(), blue}};
    // Each round shows the strongest layer left and then removes it, uncovering the next. With the
    // global value gone too, the shader falls back to white.
    for (const auto& [layer, color] : layers) {
        Draw();
        EXPECT_THAT(CentrePixel(), Shows(color));
        layer->Remove("_Color");
    }
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(Color::white));
}

TEST_F(RendererTest, EditsReachThePictureAndOutliveTheContext) {
    MeshRenderer& wall = Wall(10, Color::white);
    const TexturePtr texture = Texture::Create(1, 1, PixelFormat::Srgba8);
    texture->SetPixel(0, 0, red);
    wall.material->Set("_MainTex", texture);
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(red));

    texture->SetPixel(0, 0, {0, 1, 1});
    Mesh& mesh = *wall.mesh;
    mesh.colors.assign(4, green);
    Draw();
    // Cyan texture times green vertices is green. A stale red texture would give black, and
    // missing vertex colours would leave cyan.
    EXPECT_THAT(CentrePixel(), Shows(green));

    // A second square in front, which outgrows the buffers; then a change to that square alone.
    for (std::size_t i = 0; i < 4; ++i) {
        // The wall is scaled by 10, so 0.1 in the mesh brings the second square one unit nearer.
        mesh.positions.push_back(mesh.positions[i] - Vector3::forward * 0.1f);
        mesh.colors.push_back(Color::white);
    }
    for (std::size_t i = 0; i < 6; ++i) mesh.indices.push_back(mesh.indices[i] + 4);
    Draw();
    // White vertices leave the texture's cyan as it is.
    EXPECT_THAT(CentrePixel(), Shows(Color{0, 1, 1}));
    std::fill(mesh.colors.begin() + 4, mesh.colors.end(), blue);
    // The colours are overwritten in place and the size stays the same, so the change is
    // announced, as a first vertex and a count. Two adjoining ranges must both arrive.
    mesh.MarkChanged(Mesh::Colors, 4, 2);
    mesh.MarkChanged(Mesh::Colors, 6, 2);
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(blue));

    // A new context holds none of the old buffers or textures, so the last picture has to be
    // rebuilt from the data kept in memory, later edits included.
    RestartGraphics();
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(blue));
}

TEST_F(RendererTest, TheOverlayIsClippedAndNotToneMapped) {
    Material flat;
    flat.shader = testShaders + "variants";
    Overlay overlay{*shapes::Quad(), {{0, 6, {{0, 0}, {100, 20}}, &flat}}};
    Draw(overlay);
    // The clip covers pixels 0 to 99 across and 0 to 19 down, so this is the last one inside. The
    // tight tolerance leaves no room for tone mapping.
    EXPECT_NEAR(PixelAt({99, 19}).r, 0.25f, 0.005f);
    EXPECT_LT(PixelAt({100, 19}).r + PixelAt({99, 20}).r, 0.02f);
}

TEST_F(RendererTest, JobsRunInOrderWithTheValuesOfTheirCall) {
    const TexturePtr first = Texture::CreateTarget(2, 2, PixelFormat::RFloat);
    const TexturePtr second = Texture::CreateTarget(2, 2, PixelFormat::RgbaHalf);
    Material material;
    material.shader = testShaders + "variants";
    material.Set("_Value", 3);
    material.SetKeyword("DOUBLED", true);
    // A keyword the shader does not know must do no harm.
    material.SetKeyword("UNKNOWN", true);
    Gpu::Blit(nullptr, first, material);
    // Comes after the blit was asked for and must not affect it: the blit keeps 3, doubled to 6.
    material.Set("_Value", 100);
    Gpu::Copy(first, second);
    // The copy was asked for before this, so `second` holds 6 while `first` ends up as 0.
    Gpu::Clear(first, Color::black);
    EXPECT_EQ(Gpu::Read(second).at(3).r, 6);
    EXPECT_EQ(Gpu::Read(first).at(3).r, 0);

    ShaderValues values;
    values.Set("_Target", first);
    values.Set("_Steps", std::vector<Vector4>{{1}, {10}});
    Gpu::Dispatch(testShaders + "count", values, 1, 1);
    // The steps of 1 and 10 both arrive: the third pixel gets 10 and the fourth 10 + 1.
    EXPECT_EQ(Gpu::Read(first).at(2).r, 10);
    EXPECT_EQ(Gpu::Read(first).at(3).r, 11);
}

TEST_F(RendererTest, HeightsReachShadersAsAlphaWithAllTheirBits) {
    const TexturePtr heights = Texture::Create(1, 1, PixelFormat::Alpha16);
    heights->SetPixel(0, 0, Color::clear.WithAlpha(0.5585f));
    const TexturePtr target = Texture::CreateTarget(1, 1, PixelFormat::RgbaHalf);
    Gpu::Copy(heights, target);
    // Eight bits would turn 0.5585 into 142 / 255 = 0.5569, off by 0.0016 and outside the
    // tolerance. A half float is off by less than 0.0003 here.
    EXPECT_NEAR(Gpu::Read(target).at(0).a, 0.5585f, 0.0006f);
}

TEST_F(RendererTest, ABadShaderIsReportedOnceAndTheRestIsDrawn) {
    // The good wall stands behind the two bad ones, so it shows only if neither of them is drawn.
    Wall(20, green);
    Wall(10, red).material->shader = "absent";
    Material& broken = *Wall(5, red).material;
    broken.shader = testShaders + "variants";
    broken.SetKeyword("BROKEN", true);
    Draw();
    EXPECT_THAT(CentrePixel(), Shows(green));
    EXPECT_TRUE(Logged("absent.frag is missing"));
    EXPECT_TRUE(Logged("undeclared"));
    Draw();
}

TEST_F(RendererTest, ParticlesAndTrailsShowWhereTheCameraSaysTheyAre) {
    const Vector3 spark{-20, 10, 100}, tail{0, -20, 100}, head{25, -20, 100};
    Make<ParticleSystem>().particles = {{.position = spark, .color = red, .size = 10}};
    auto& trail = Make<TrailRenderer>();
    trail.startWidth = trail.endWidth = 5;
    trail.startColor = trail.endColor = blue;
    // The trail follows its node from frame to frame, so each position needs a frame of its own.
    for (const Vector3 position : {tail, head}) {
        trail.node().SetPosition(position);
        RunFrames();
    }
    // Finds the pixel through the camera's own projection, so the picture and WorldToScreen have
    // to agree.
    const auto seenAt = [&](Vector3 point) {
        const Vector3 screen = camera.WorldToScreen(point);
        return PixelAt({screen.x, screen.y});
    };
    Draw();
    EXPECT_THAT(seenAt(spark), Shows(red));
    EXPECT_THAT(seenAt((tail + head) / 2), Shows(blue));
    RunSeconds(trail.time + 0.1f);
    Draw();
    EXPECT_THAT(seenAt((tail + head) / 2), Shows(Color::black));
}

} // namespace
} // namespace pelmora
