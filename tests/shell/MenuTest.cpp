/*
 * Plays through the menus with clicks, taps and drags, and checks what is open, where it stands
 * and what the scroll view shows. The fixture sets up a canvas and a scroll view, and its helpers
 * add pages, self-sizing columns and blocks of a given height. Expected positions follow from
 * those sizes in pixels. Frames are run wherever layout or an animation must settle, and left out
 * where a change has to take effect at once.
 */
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "shell/menu/DisableScrollOnDrag.h"
#include "shell/menu/MenuEvents.h"
#include "shell/menu/ReportWindow.h"
#include "shell/menu/ScrollContentAutoNotify.h"
#include "shell/menu/SlideLerp.h"
#include "shell/menu/SubMenuController.h"
#include "shell/menu/TabMenuController.h"
#include "shell/menu/TopBarMenuController.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

/// A canvas whose units are pixels, with a scroll view of 400 by 500 in its bottom left corner.
class MenuTest : public WorldTest {
protected:
    MenuTest() {
        Screen::Resize(1920, 1080);
        RectOf(canvas);
        canvas.Add<Canvas>();
        scroll = AddRect(canvas, "Scroll", Placement::At({0, 0}, {}, {400, 500})).Add<ScrollView>();
        scroll->viewport = RectOf(AddRect(scroll->node(), "Viewport"));
    }

    // The page spans the viewport's width and hangs from its top edge, so the height alone decides
    // how far it can scroll.
    Node& AddPage(float height) {
        return AddRect(scroll->viewport->node(), "Page", {{0, 1}, {1, 1}, {0, 1}, {}, {0, height}});
    }

    Node& AddColumn() {
        // The height may start at 0, as the ContentFitter takes it from the stacked blocks.
        Node& page = AddPage(0);
        page.Add<StackLayout>();
        page.Add<ContentFitter>();
        scroll->content = RectOf(page);
        return page;
    }

    static Node& AddBlock(Node& parent, float height, std::string name = "Block") {
        Node& block = AddRect(parent, std::move(name), Placement::At({0, 1}, {}, {400, height}));
        block.Add<Image>();
        return block;
    }

    void Tap(Vector2 point) {
        Input::Press(0, point);
        RunFrames();
        // A press is held for one frame, so that it and its release are seen in separate frames.
        Input::Release(0, point);
        RunFrames(2);
    }

    Node& canvas = World::Create("Canvas");
    Ref<ScrollView> scroll;
};

TEST_F(MenuTest, OneEntryOpensAtATimeAndComesIntoView) {
    Node& page = AddColumn();
    auto& menu = canvas.Add<SubMenuController>();
    for (const float height : {100.0f, 300.0f}) {
        AddBlock(page, 300);
        menu.RegisterItem({.button = AddBlock(page, 80).Add<Button>(), .targetPanel = AddBlock(page, height)});
    }
    // This block leaves enough to scroll below the second panel; without it the list could end
    // before the panel has its margin.
    AddBlock(page, 1000);
    int navigations = 0;
    MenuEvents::OnNavigating.Add(this, [&] { ++navigations; });
    const auto [first, second] = std::tie(menu.items[0], menu.items[1]);

    first.button->onClick();
    // Clicked in the same frame as the first: the first panel's 100 pixels vanish while the second
    // opens, and the scroll must aim at the layout after both changes.
    second.button->onClick();
    RunSeconds(0.3f);
    EXPECT_FALSE(first.targetPanel->IsActive());
    // The panel's lower edge comes to rest 16 pixels above the bottom of the view.
    EXPECT_NEAR(RectOf(*second.targetPanel).ScreenRect().min.y, 16, 0.1);

    second.button->onClick();
    EXPECT_FALSE(second.targetPanel->IsActive());
    // Closing an entry counts as a navigation too, so three clicks make three.
    EXPECT_EQ(navigations, 3);

    scroll->SetVerticalPosition(1);
    second.button->onClick();
    RunFrames(4);
    // Moved while the automatic scroll is still under way, which must then give up and not pull
    // the list on.
    scroll->SetVerticalPosition(0.9f);
    RunSeconds(0.3f);
    EXPECT_NEAR(scroll->VerticalPosition(), 0.9, 1e-4) << "the player has taken over";
}

TEST_F(MenuTest, TabsClampWrapAndKeepAboveTheSafeArea) {
    auto& bar = Make<TabMenuController>([&](TabMenuController& tabs) {
        tabs.scrollRect = scroll;
        for (int i = 0; i < 3; ++i) tabs.tabs.push_back({.content = AddPage(900)});
    });
    // An index beyond the end is clamped to the last tab, 2, while stepping wraps: next from 2
    // gives 0, and previous from 0 gives 2.
    bar.SelectTab(99);
    EXPECT_EQ(&scroll->content->node(), bar.tabs[2].content);
    EXPECT_FALSE(bar.tabs[0].content->IsActive());
    bar.SelectNext();
    EXPECT_EQ(bar.CurrentIndex(), 0);
    bar.SelectPrev();
    EXPECT_EQ(bar.CurrentIndex(), 2);

    Screen::safeArea.min.y = 40;
    RunFrames();
    // The lower edge keeps 8 pixels above the safe area, 40 + 8 = 48, while the upper edge stays
    // at 500.
    EXPECT_EQ(RectOf(scroll->node()).ScreenRect(), (Rect{{0, 48}, {400, 500}}));
}

TEST_F(MenuTest, ClosingInMidSlideTurnsBackFromWhereThePanelIs) {
    auto& slide = AddBlock(canvas, 100).Add<SlideLerp>();
    slide.Open();
    RunSeconds(0.2f);
    const float turnedAt = slide.rect->Position().x;
    EXPECT_THAT(turnedAt, testing::AllOf(testing::Gt(-500), testing::Lt(0)));
    slide.Close();
    // No frame has run since Close, so a jump to either end of the slide would show here.
    EXPECT_EQ(slide.rect->Position().x, turnedAt);
    RunSeconds(0.3f);
    EXPECT_LT(slide.rect->Position().x, 250);
    // The way back is still unfinished after 0.3 s and ends exactly at the closed place of 250 by
    // 0.4 s.
    RunSeconds(0.1f);
    EXPECT_EQ(slide.rect->Position().x, 250);
}

TEST_F(MenuTest, TheScrollViewFollowsTheActivePage) {
    auto& watcher = scroll->node().Add<ScrollRectActiveContentWatcher>();
    watcher.scrollRect = scroll;
    watcher.viewport = scroll->viewport;
    auto& window = canvas.Add<ReportWindow>();
    window.viewport = scroll->viewport->node();
    Node& first = AddPage(900);
    Node& second = AddPage(1500);
    first.Add<ScrollContentAutoNotify>().watcher = watcher;
    RunFrames();
    scroll->SetVerticalPosition(0.25f);

    first.SetActive(false);
    // The page that takes over is found within this time, and the list keeps its relative position
    // although the new page is 1500 high and not 900.
    RunSeconds(0.15f);
    EXPECT_EQ(&scroll->content->node(), &second);
    EXPECT_NEAR(scroll->VerticalPosition(), 0.25, 1e-4);
    first.SetActive(true);
    // No frame is run here: the notifier on the first page has to tell the watcher as soon as it
    // is activated.
    EXPECT_EQ(&scroll->content->node(), &first);

    ReportWindow::Publish(&second);
    // Publishing one page hides the other and hands the scroll view over in the same call.
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(&scroll->content->node(), &second);
}

TEST_F(MenuTest, ASliderHiddenInMidDragGivesTheListBack) {
    Node& slider = AddBlock(AddColumn(), 100);
    slider.Add<Slider>();
    slider.Add<DisableScrollOnDrag>();
    RunFrames();
    // The block fills heights 400 to 500 at the top of the scroll view, so 450 lands on the
    // slider.
    Input::Press(0, {100, 450});
    RunFrames();
    Input::Move(0, {200, 450});
    RunFrames();
    EXPECT_FALSE(scroll->IsEnabled());
    // The finger is never lifted, so hiding the slider must itself release the list, and without
    // waiting for a frame.
    slider.SetActive(false);
    EXPECT_TRUE(scroll->IsEnabled());
}

TEST_F(MenuTest, TheDropDownFitsItsButtonsAndTheSafeAreaAndClosesOnAnyExcuse) {
    Node& bar = AddBlock(canvas, 100, "TopBar");
    AddRect(AddRect(bar, "Slider"), "DayText");
    Node& row = AddRect(bar, "MainTopMenu");
    for (const char* name : {"ShopBtn", "ResetBtn", "DeathReportBtn", "ShareBtn", "RewardBtn"})
        AddBlock(row, 80, name).Add<Button>();
    // Taken before Install, after which the buttons are found in cells of the drop-down and no
    // longer in this row.
    Node& shop = row.At("ShopBtn");
    TopBarMenuController::Install(&canvas);
    const auto& menu = *TopBarMenuController::Instance;
    // The path is looked up at each call, because the safe area and hidden buttons move and resize
    // the menu between the checks.
    const auto box = [&](std::string_view path) { return bar.Find<UiRect>(path)->ScreenRect(); };
    const auto tapToggle = [&] { Tap(box("TopBarMenu/MenuButton").Center()); };

    Screen::safeArea.min.x = 60;
    RunFrames();
    EXPECT_NEAR(box("TopBarMenu").min.x, 68, 0.01);
    tapToggle();
    EXPECT_NEAR(box("TopBarMenu/ActionViewport").Height(), 592, 0.01);
    shop.SetActive(false);
    RunFrames();
    // One button fewer makes the list 592 - 468 = 124 pixels shorter.
    EXPECT_NEAR(box("TopBarMenu/ActionViewport").Height(), 468, 0.01);
    Screen::safeArea.min.y = 600;
    RunFrames();
    // The list must end 12 pixels above the safe area's lower edge, even if that leaves it less
    // room than its buttons need.
    EXPECT_NEAR(box("TopBarMenu/ActionViewport").min.y, 612, 0.01);

    // In turn: the toggle itself, a tap elsewhere, the Escape key and a tap on one of the listed
    // buttons.
    const std::function<void()> ways[]{
        tapToggle,
        [&] {
            Tap({1000, 500});
        },
        [] { Input::PressKey(Key::Escape); },
        [&] { Tap(box("TopBarMenu/ActionViewport/ActionList/ResetBtnCell/ResetBtn").Center()); }};
    for (const auto& close : ways) {
        // The toggle reverses whatever state it finds, so a round that began with a closed menu
        // would mislead the following ones.
        ASSERT_TRUE(menu.IsOpen());
        close();
        RunFrames();
        EXPECT_FALSE(menu.IsOpen());
        // Opens the menu again for the next way of closing it.
        tapToggle();
    }
}

} // namespace
} // namespace pelmora
