/*
 * Checks where rectangles end up and how large they become: through anchors, stacks, grids,
 * fitters and the wrapping of text. The tests build small trees under a canvas 1080 units high,
 * change something and ask again, mostly through SizeOf, which brings the layout up to date before
 * it reads. A counting arranger shows how much work a change causes. Two further tests cover the
 * tags of rich text and labels that follow the language.
 */
#include "engine/ui/Layout.h"
#include "engine/input/Screen.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

using Axis = StackSettings::Axis;

/// Leaves its children without room, and counts how often it is asked to.
class CountingArranger : public Component, public Arranger {
public:
    // Mutable because Arrange is const; it also lets a test set the count back through a const
    // reference.
    mutable int runs = 0;

    Extent WishedWidth(Children) const override { return {}; }
    // The same wish for any width and any children, so what happens inside never changes the size
    // that the parent sees.
    Extent WishedHeight(Children, float) const override { return {40, 40}; }
    std::vector<Rect> Arrange(Children children, Vector2) const override {
        ++runs;
        return std::vector<Rect>(children.size());
    }
};

class LayoutTest : public WorldTest {
protected:
    Node& canvas = Make<Canvas>().node();

    // The width stays as given, while the height starts at 0 and comes from the children by way of
    // the fitter.
    Node& Column(float width) {
        Node& column = AddRect(canvas, "Column", Placement::At({0, 1}, {}, {width, 0}));
        column.Add<StackLayout>();
        column.Add<ContentFitter>();
        return column;
    }
    static Label& AddLabel(Node& parent, std::string_view text, const Placement& placement = Placement::Fill()) {
        auto& label = AddRect(parent, "Label", placement).Add<Label>();
        label.SetText(text);
        return label;
    }
    // Updates the layout itself, so a test can change something and measure at once without
    // running a frame.
    static Vector2 SizeOf(Node& node) {
        Canvas::UpdateLayout();
        return RectOf(node).Size();
    }
};

TEST_F(LayoutTest, AnchorsHoldWhileTheSceneIsBuiltAndFollowTheScreen) {
    Node* panel = nullptr;
    world().Build([&panel] {
        Node& root = World::Create("Second canvas");
        root.Add<Canvas>();
        // Tied to the right edge and stretched from bottom to top: a height of -60 leaves 30 units
        // free at either end. On 720 pixels a unit is 2/3 pixel and the canvas 1920 wide, so the
        // left edge is at (1920 - 30 - 300) * 2/3 = 1060.
        panel = &AddRect(root, "Panel", {{1, 0}, {1, 1}, {1, 0.5f}, {-30, 0}, {300, -60}});
        panel->SetActive(false);
        EXPECT_THAT(RectOf(*panel).ScreenRect().min, IsNear(Vector2{1060, 20}, 0.01f));
    });
    // A unit is now 2 pixels and the canvas 1500 wide, which puts the left edge at (1500 - 330) *
    // 2 = 2340.
    Screen::Resize(3000, 2160);
    RunFrames();
    EXPECT_THAT(RectOf(*panel).ScreenRect().min, IsNear(Vector2{2340, 60}, 0.01f));

    UiRect& rect = RectOf(*panel);
    // Moves the lower edge alone, to 100 units or 200 pixels; the other three stay where they
    // were.
    rect.SetOffsets({rect.OffsetMin().x, 100}, rect.OffsetMax());
    EXPECT_THAT(rect.ScreenRect().min, IsNear(Vector2{2340, 200}, 0.01f));
    EXPECT_THAT(rect.ScreenRect().max, IsNear(Vector2{2940, 2100}, 0.01f));
    rect.MoveToScreenPoint({700, 500});
    EXPECT_THAT(panel->Position(), IsNear(Vector3{700, 500, 0}, 0.01f));
}

TEST_F(LayoutTest, AWrappedLabelsHeightReachesTheFitterThroughNestedStacksWhileHidden) {
    Node& column = Column(430);
    column.SetActive(false);
    Node& row = AddRect(column, "Row");
    row.Add<StackLayout>().Edit() = {.axis = Axis::Horizontal, .padding = {0, 5, 0, 5}, .spacing = 30};
    AddRect(row, "Icon", {.size = {200, 20}}).Add<LayoutElement>().Edit().flexible.x = 0;
    Node& cell = AddRect(row, "Cell");
    cell.Add<StackLayout>();
    Label& label = AddLabel(cell, "population population population");
    // The cell gets 430 - 200 - 30 = 200, where each word takes a line of 36, and the row's
    // padding adds 10. Heights depend on this width, so widths have to be settled first, from the
    // column down to the label.
    EXPECT_THAT(SizeOf(column), IsNear(Vector2{430, 3 * 36 + 10}, 0.01f));
    EXPECT_FALSE(label.Overflows());

    label.SetText("0");
    EXPECT_NEAR(SizeOf(column).y, 36 + 10, 0.01f);
    EXPECT_NEAR(SizeOf(cell).x, 200, 0.01f);
}

TEST_F(LayoutTest, ARowGivesSpareRoomToTheFlexibleAndShrinksTowardsTheMinimum) {
    Node& row = AddRect(canvas, "Row", {.size = {500, 80}});
    row.Add<StackLayout>().Edit() = {.axis = Axis::Horizontal, .spacing = 10, .vertical = Align::Center};
    Node& button = AddRect(row, "Button", {.size = {80, 40}});
    Node& bar = AddRect(row, "Bar");
    bar.Add<LayoutElement>().Edit() = {.min = {100, -1}, .preferred = {300, 20}, .flexible = {1, -1}};
    Node& badge = AddRect(row, "Badge", {.size = {7, 7}});
    badge.Add<LayoutElement>().Edit().ignored = true;

    // The bar gets what the button and one gap leave, 500 - 80 - 10 = 410. The ignored badge costs
    // neither room nor a second gap.
    EXPECT_THAT(SizeOf(bar), IsNear(Vector2{410, 20}, 0.01f));
    EXPECT_THAT(RectOf(button).RectIn(row).min, IsNear(Vector2{-250, -20}, 0.01f));
    EXPECT_EQ(badge.LocalPosition(), Vector3::zero);
    RectOf(row).SetSize({290, 80});
    // 290 - 90 leaves 200, less than the preferred 300 but above the minimum of 100, so the bar
    // gives way and the button keeps its size.
    EXPECT_NEAR(SizeOf(bar).x, 200, 0.01f);
    button.SetActive(false);
    EXPECT_NEAR(SizeOf(bar).x, 290, 0.01f);
    bar.SetParent(&canvas, KeepPose::Local);
    // Away from the row, the bar fills its parent again as it was first placed; what the row had
    // set must not stick.
    EXPECT_THAT(SizeOf(bar), IsNear(Vector2{1920, 1080}, 0.01f));
}

TEST_F(LayoutTest, AGridClosesTheGapOfADestroyedCell) {
    Node& grid = AddRect(canvas, "Grid", Placement::At({0, 1}, {}, {300, 0}));
    grid.Add<GridLayout>().Edit() = {.cellSize = {112, 96}, .spacing = {10, 28}, .columns = 2};
    grid.Add<ContentFitter>();
    for (const char* name : {"a", "b", "c"}) AddRect(grid, name);
    // Three cells in two columns make two rows: 2 * 96 + 28 = 220.
    EXPECT_EQ(SizeOf(grid).y, 220);
    grid.At("a").Destroy();
    RunFrames();
    EXPECT_EQ(SizeOf(grid).y, 96);
    EXPECT_THAT(RectOf(grid.At("c")).RectIn(grid).min, IsNear(Vector2{122, -96}, 0.01f));
}

TEST_F(LayoutTest, OnlyWhatAChangeCanMoveIsLaidOutAgain) {
    Node& column = Column(400);
    Label& flowing = AddLabel(column, "one");
    Node& row = AddRect(column, "Row");
    const auto& counter = row.Add<CountingArranger>();
    Label& boxed = AddLabel(AddRect(row, "Box"), "two");
    Label& arranged = AddLabel(row, "three");
    RunFrames();
    counter.runs = 0;

    // None of these may reach the arranger: the first only shifts the row, the second changes text
    // in a box that doesn't size itself by it, the third sets the text that is there already, and
    // the rest move or toggle the column as a whole.
    flowing.SetText("one\nand a line that moves the row down");
    boxed.SetText("changed");
    arranged.SetText("three");
    RectOf(column).SetPosition({50, -50});
    column.SetActive(false);
    column.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(counter.runs, 0);

    // Two changes before the same frame must cost one run, not two.
    arranged.SetText("four");
    arranged.SetText("five");
    RunFrames(2);
    EXPECT_EQ(counter.runs, 1);
}

TEST_F(LayoutTest, TextWrapsAtBlanksAndShrinksBeforeItSplitsAWord) {
    Label& korean = AddLabel(canvas, "지구를 터치해 위치를 A", {.size = {140, 200}});
    std::vector<std::size_t> lineStarts;
    for (const TextBlock::Line& line : korean.Block().lines) lineStarts.push_back(line.first);
    // Characters 3 and 7 are blanks, so new lines begin at 4 and 8, and the last one holds a word
    // and the A.
    EXPECT_THAT(lineStarts, testing::ElementsAre(0, 4, 8));
    EXPECT_NE(korean.Shaped().front().face, korean.Shaped().back().face);
    // Index 0 is a font's glyph for missing characters; the Korean and the Latin letters must both
    // be found, each in its own face.
    for (const ShapedGlyph& glyph : korean.Shaped()) EXPECT_NE(glyph.index, 0u);

    Label& word = AddLabel(canvas, "Supernova", {.size = {110, 80}});
    EXPECT_EQ(word.Block().lines.size(), 2u);
    word.SetStyle({.minSize = 10});
    EXPECT_EQ(word.Block().lines.size(), 1u);
    // The text shrinks just far enough to fit the 110, not straight down to the smallest size.
    EXPECT_GT(word.Block().width, 100);
    EXPECT_FALSE(word.Overflows());
    RectOf(word.node()).SetSize({0, 0});
    EXPECT_TRUE(word.Overflows());
}

TEST(RichText, TagsNestAndWhatIsNoTagStays) {
    // Holds a lone angle bracket, nested tags, one closing tag too many, which vanishes, a colour
    // that can't be read, which stays as text, and a broken UTF-8 byte, which becomes U+FFFD.
    const auto runs =
        ParseRichText("a < b<color=#3399ff80>c<b><color=red>d</color>e</b></color></color><color=#12>\xE2한");
    std::vector<std::tuple<std::u32string, std::optional<Color>, bool>> found;
    for (const TextRun& run : runs)
        if (!run.text.empty()) found.emplace_back(run.text, run.color, run.bold);
    const Color blue = Color::Hex(0x3399FF, 128.0f / 255);
    const decltype(found) expected{{U"a < b", std::nullopt, false},
                                   {U"c", blue, false},
                                   {U"d", Color::Hex(0xFF0000), true},
                                   {U"e", blue, true},
                                   {U"<color=#12>\uFFFD한", std::nullopt, false}};
    EXPECT_EQ(found, expected);
}

TEST_F(LayoutTest, ALocalizedLabelFollowsTheLanguageOnlyWhileEnabled) {
    Label& label = AddLabel(canvas, "");
    auto& localized = label.node().Add<LocalizedText>();
    localized.key = "UI_CANCEL";
    localized.Refresh();
    const std::string english = label.Text();
    Localization::SetLocale("ko");
    EXPECT_NE(label.Text(), english);

    localized.SetEnabled(false);
    // With the component off, the change of language below must leave this text alone; switching
    // it on again must fetch the translation without a call to Refresh.
    label.SetText("mine");
    Localization::SetLocale("en");
    EXPECT_EQ(label.Text(), "mine");
    localized.SetEnabled(true);
    EXPECT_EQ(label.Text(), english);
}

} // namespace
} // namespace pelmora
