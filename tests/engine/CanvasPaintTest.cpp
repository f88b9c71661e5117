/*
 * Paints small canvases and checks the overlay that comes back: its vertices, colours, batches and
 * glyph atlas. The fixture makes a canvas, the tests hang nodes on it, call Canvas::Paint and read
 * the mesh four vertices to a quad, in painting order. Layout is written in canvas units while the
 * mesh is in screen pixels, so expected numbers carry the factor of screen height over 1080. In
 * the test that scrolls a list, PrepareToDraw runs before Paint.
 */
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

class CanvasPaintTest : public WorldTest {
protected:
    Node& canvas = Make<Canvas>().node();

    // Needs at least one batch whose material holds an atlas, since neither is checked here.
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
        // Gives widths of 1281 and 3841. An odd width puts the middle of the canvas on half a
        // pixel, so together with the box's fractional position nothing lands on whole pixels
        // unless painting rounds it.
        Screen::Resize(height * 16 / 9 + 1, height);
        const Overlay& overlay = Canvas::Paint();
        const Mesh& mesh = overlay.mesh;
        EXPECT_EQ(overlay.batches.size(), 1u);
        for (const Vector3 p : mesh.positions) ASSERT_EQ(p, (Vector3{std::round(p.x), std::round(p.y), 0}));
        const std::size_t last = mesh.positions.size() - 1;
        // The last quad is the last glyph. Its width in the atlas, turned into texels, must equal
        // its width on screen, or the glyph would be resampled and blurred.
        const float texels =
            (mesh.extras[last].x - mesh.extras[last - 3].x) * static_cast<float>(AtlasOf(overlay).Width());
        EXPECT_EQ(mesh.positions[last].x - mesh.positions[last - 3].x, texels);
        // Back in canvas units the glyph is about as wide on both screens: 27 units are 18 pixels
        // at height 720 and 54 at 2160.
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
    // Four vertices are one quad, the one seen; the other two nodes are centred 150 units beneath
    // the window's lower edge. Its alpha is the image's 0.5 times the group's 0.5.
    ASSERT_EQ(overlay.mesh.colors.size(), 4u);
    EXPECT_EQ(overlay.mesh.colors[0].a, 0.25f);
    EXPECT_THAT(overlay.batches[0].clip.min, IsNear(Vector2{540, 260}, 0.01f));
}

TEST_F(CanvasPaintTest, ALongListFadesOutAtTheEdgesItRunsPastAndNowhereElse) {
    Screen::Resize(1280, 720);
    Node& area = AddRect(canvas, "List", {.size = {400, 300}});
    area.Add<ClipRect>();
    auto& list = area.Add<ScrollView>();
    list.fadeLength = 48;
    Node& content = AddRect(area, "Content", Placement::At({0, 1}, {}, {400, 600}));
    list.content = RectOf(content);
    // Rows 30 high from the top of the content, a box on each and a line in it.
    for (int row = 0; row < 20; ++row) {
        Node& box = AddRect(content, "Row", Placement::At({0, 1}, {0, -30.0f * row}, {400, 30}));
        box.Add<Image>();
        AddRect(box, "Text").Add<Label>().SetText("row");
    }
    const auto alphaByRow = [&] {
        std::map<int, float> alphas; // Of what shows, by row from the top of the list; 1 where a row is cut out.
        const Rect window = RectOf(area).ScreenRect();
        const Mesh& mesh = Canvas::Paint().mesh;
        for (std::size_t quad = 0; quad + 3 < mesh.positions.size(); quad += 4) {
            const float y = (mesh.positions[quad].y + mesh.positions[quad + 2].y) / 2;
            // Ten rows fill the window, 20 pixels each. The middle of a quad decides its row, so a
            // quad that touches the border between two rows is not counted in the wrong one.
            const int row = static_cast<int>((window.max.y - y) / (window.Size().y / 10));
            alphas.try_emplace(row, 1.0f);
            alphas[row] = std::min(alphas[row], mesh.colors[quad].a);
        }
        return alphas;
    };

    Canvas::PrepareToDraw();
    auto alphas = alphaByRow();
    EXPECT_EQ(alphas[0], 1) << "nothing lies above the top";
    EXPECT_EQ(alphas[5], 1);
    EXPECT_LT(alphas[9], 0.4f) << "the last row in view goes on below";
    // Reading a row that painted nothing would insert 0 and satisfy the check above, so this one
    // proves that the row is there.
    EXPECT_GT(alphas[9], 0);

    // The content can travel 600 - 300 = 300 units; half of that hides five rows above and leaves
    // five below.
    list.SetVerticalPosition(0.5f);
    Canvas::PrepareToDraw();
    alphas = alphaByRow();
    EXPECT_LT(alphas[0], 0.4f);
    EXPECT_EQ(alphas[5], 1);
    EXPECT_LT(alphas[9], 0.4f);

    list.SetVerticalPosition(0);
    Canvas::PrepareToDraw();
    alphas = alphaByRow();
    EXPECT_LT(alphas[0], 0.4f);
    EXPECT_EQ(alphas[9], 1) << "the end of the list shows whole";
}

TEST_F(CanvasPaintTest, AShadowLiesUnderEachGlyphBelowAndToTheRight) {
    auto& label = AddRect(canvas, "Text").Add<Label>();
    label.SetText("A<color=#FF0000>B</color>");
    label.color.a = 0.5f;
    label.shadow = Color::black;
    ASSERT_EQ(Canvas::Paint().mesh.positions.size(), 4u * 4);

    const Mesh& mesh = Canvas::Paint().mesh;
    for (const std::size_t glyph : {0, 1}) {
        // Both shadows are painted before both letters, so quads 0 and 1 are shadows and quads 2
        // and 3 the letters they belong to.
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
    // 23 letters, plain and bold, make 46 quads, as the blank has none. One frame needs them
    // together, so no glyph can give way to another and the atlas has to grow.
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
