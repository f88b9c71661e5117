#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

class CanvasPaintTest : public WorldTest {
protected:
    Node& canvas = Make<Canvas>().node();

    static const Texture& AtlasOf(const Overlay& overlay) {
        return *overlay.batches.front().material->GetTexture("_Atlas");
    }
};

TEST_F(CanvasPaintTest, BoxesTextAndIconsShareABatchAndLieTexelOnPixelAtAnyScreenSize) {
    Node& box = AddRect(canvas, "Box", {.position = {10.3f, 7.7f}, .size = {201, 45}});
    auto& image = box.Add<Image>();
    image.cornerRadius = 9;
    image.borderWidth = 1;
    AddRect(box, "Icon").Add<Image>().sprite = Sprite::Icon("cyclone");
    AddRect(box, "Text").Add<Label>().SetText("Wind 태풍");

    for (const int height : {720, 2160}) {
        Screen::Resize(height * 16 / 9 + 1, height);
        const Overlay& overlay = Canvas::Paint();
        const Mesh& mesh = overlay.mesh;
        EXPECT_EQ(overlay.batches.size(), 1u);
        for (const Vector3 p : mesh.positions) ASSERT_EQ(p, (Vector3{std::round(p.x), std::round(p.y), 0}));
        const std::size_t last = mesh.positions.size() - 1;
        const float texels =
            (mesh.extras[last].x - mesh.extras[last - 3].x) * static_cast<float>(AtlasOf(overlay).Width());
        EXPECT_EQ(mesh.positions[last].x - mesh.positions[last - 3].x, texels);
        EXPECT_NEAR(texels / Screen::Size().y * 1080, 27, 4);
    }
}

TEST_F(CanvasPaintTest, GroupsFadeAndWhatIsClippedAwayIsLeftOut) {
    Node& window = AddRect(canvas, "Window", {.size = {300, 300}});
    window.Add<ClipRect>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    AddRect(window, "Seen").Add<Image>().color.a = 0.5f;
    AddRect(window, "Box below", {.position = {0, -300}}).Add<Image>();
    AddRect(window, "Text below", {.position = {0, -300}}).Add<Label>().SetText("far");

    const Overlay& overlay = Canvas::Paint();
    ASSERT_EQ(overlay.mesh.colors.size(), 4u);
    EXPECT_EQ(overlay.mesh.colors[0].a, 0.25f);
    EXPECT_THAT(overlay.batches[0].clip.min, IsNear(Vector2{540, 260}, 0.01f));
}

TEST_F(CanvasPaintTest, AShadowLiesUnderEachGlyphBelowAndToTheRight) {
    auto& label = AddRect(canvas, "Text").Add<Label>();
    label.SetText("A<color=#FF0000>B</color>");
    label.color.a = 0.5f;
    label.shadow = Color::black;
    ASSERT_EQ(Canvas::Paint().mesh.positions.size(), 4u * 4);

    const Mesh& mesh = Canvas::Paint().mesh;
    for (const std::size_t glyph : {0, 1}) {
        const std::size_t shade = 4 * glyph, ink = 4 * (glyph + 2);
        EXPECT_EQ(mesh.colors[shade], (Color{0, 0, 0, 0.5f}));
        EXPECT_GT(mesh.positions[shade].x, mesh.positions[ink].x);
        EXPECT_LT(mesh.positions[shade].y, mesh.positions[ink].y);
    }
    EXPECT_EQ(mesh.colors[12], (Color{1, 0, 0, 0.5f}));
}

TEST_F(CanvasPaintTest, TheAtlasDropsOldSizesAndGrowsOnlyForOneFramesNeeds) {
    auto& label = AddRect(canvas, "Text").Add<Label>();
    label.SetText("MWQ");
    for (int size = 300; size < 400; size += 3) {
        label.SetStyle({.size = static_cast<float>(size)});
        ASSERT_EQ(Canvas::Paint().mesh.positions.size(), 3u * 4);
    }
    const int settled = AtlasOf(Canvas::Paint()).Width();
    EXPECT_EQ(settled, 1024);

    Screen::Resize(7680, 2160);
    label.SetStyle({.size = 160});
    label.SetText("ABCDEFGHKMNOPQRSTUVWXYZ <b>ABCDEFGHKMNOPQRSTUVWXYZ</b>");
    const Overlay& overlay = Canvas::Paint();
    EXPECT_EQ(overlay.mesh.positions.size(), 46u * 4);
    EXPECT_GT(AtlasOf(overlay).Width(), settled);
}

TEST_F(CanvasPaintTest, AnUnknownIconIsAnErrorAndDrawsNothing) {
    AddRect(canvas, "Icon").Add<Image>().sprite.icon = "no_such_icon";
    EXPECT_TRUE(Canvas::Paint().batches.empty());
    EXPECT_TRUE(Logged("no_such_icon"));
}

} // namespace
} // namespace pelmora
