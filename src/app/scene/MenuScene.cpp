/*
 * Builds the two planet buttons and the side menu with its header, its tabs and one empty page per
 * tab. The Earth button slides the menu in and moves the camera's framing to the left; the close
 * button undoes both. The camera rig and the canvas must exist beforehand, since the code looks up
 * the one and hangs its nodes on the other.
 */
#include "app/scene/CanvasScene.h"
#include "app/ui/PanelCover.h"
#include "app/ui/Widgets.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/menu/SlideLerp.h"
#include "shell/menu/SubMenuController.h"
#include "shell/menu/TabMenuController.h"

namespace pelmora {
namespace {

using namespace widgets;

constexpr float headerHeight = 96;
constexpr float tabsHeight = 96;

Button& AddPlanetButton(Node& canvas, std::string name, std::string key, const Sprite& picture, float fromBottom) {
    const Placement corner = Placement::At(anchor::bottomRight, {-theme::margin, fromBottom}, {152, 176});
    Button& button = AddButton(canvas, std::move(name), corner, Tone::Bare);
    Node& node = button.node();
    // A plate of its own, because Mars mode makes its button's image transparent.
    button.target = AddPanel(node, "Plate", Placement::Fill()).Get<Image>();
    AddBox(node, "Icon", Placement::At(anchor::top, {0, -16}, {104, 104}), Color::white, 0).sprite = picture;
    AddCaption(node, "Text", BottomStrip(44, 8, 8, 8), theme::Line(31, Align::Center, Font::Bold), std::move(key));
    return button;
}

void AddTabs(Node& menu, ScrollView& scroll) {
    struct Look {
        std::string name, icon, key;
    };
    const Look looks[]{{"Outline", "public", "TAB_OUTLINE"},
                       {"Climate", "thermostat", "TAB_CLIMATE"},
                       {"Disaster", "whatshot", "TAB_DISASTER"},
                       {"Space", "auto_awesome", "TAB_SPACE"}};

    // AddRow makes the bar, and the next line then places it by hand right under the header.
    Node& bar = AddRow(menu, "Tabs", tabsHeight, 0);
    RectOf(bar).Place(TopStrip(tabsHeight, headerHeight, 16, 16));
    auto& tabs = menu.Add<TabMenuController>();
    tabs.scrollRect = scroll;
    for (const Look& look : looks) {
        Button& button = AddButton(bar, look.name, TopStrip(tabsHeight), Tone::Bare);
        ShareWidth(button.node());
        // Both faces have the same icon and text and differ in colour; only the focused one gets
        // an underline. The tab controller receives the two as separate nodes.
        const auto addFace = [&](std::string name, Color color) -> Node& {
            Node& face = AddRect(button.node(), std::move(name));
            AddIcon(face, "Icon", Placement::At(anchor::top, {0, -8}, {38, 38}), look.icon, color);
            AddCaption(face, "Text", BottomStrip(32, 14, 4, 4), theme::Line(23, Align::Center, Font::Bold), look.key,
                       color);
            return face;
        };
        // Used only within this pass, because a later emplace_back may move the elements.
        TabMenuController::Tab& tab = tabs.tabs.emplace_back();
        tab.name = look.name;
        tab.button = button;
        tab.defaultGO = addFace("Default", theme::muted);
        tab.focusGO = addFace("Focus", theme::accent);
        AddBox(*tab.focusGO, "Underline", BottomStrip(4, 0, 16, 16), theme::accent, 2);
        tab.content = AddPage(scroll.viewport->node(), look.name + "Content", 8);
    }
    AddBox(menu, "Rule", TopStrip(2, headerHeight + tabsHeight), theme::line, 0);
}

} // namespace

void BuildMenu(MainScene& scene) {
    Node& canvas = *scene.canvas;
    const Sprite earthPicture = PlanetThumbnail("earth_small", 0.56f);
    // The buttons are 176 high, so at 208 this one clears the Mars button below it as long as the
    // margin is at most 32.
    Button& earth = AddPlanetButton(canvas, "EarthFuncionMenu", "PLANET_EARTH", earthPicture, 208);
    Button& mars =
        AddPlanetButton(canvas, "MarsFuncionMenu", "PLANET_MARS", PlanetThumbnail("mars", 0.18f), theme::margin);

    constexpr Vector2 size{theme::menuWidth, -theme::belowTopBar - theme::margin};
    Node& menu = AddPanel(canvas, "Menu", {{1, 0}, {1, 1}, anchor::bottomLeft, {0, theme::margin}, size});
    auto& slide = menu.Add<SlideLerp>();
    // The menu's left edge is measured from the canvas's right edge. Open, it lies one width and
    // one margin inside, which leaves a margin on the right; closed, it lies a margin outside, out
    // of view. With a width of 600 and a margin of 20 it would travel between -620 and 20.
    slide.openedX = -theme::menuWidth - theme::margin;
    slide.closedX = theme::margin;
    menu.Add<SubMenuController>();

    Label& title = AddCaption(menu, "Title", TopStrip(headerHeight, 0, 96, 96),
                              theme::Line(36, Align::Start, Font::Bold), "PLANET_EARTH");
    // A child of the title, which begins 96 from the menu's edge: at -72 the picture covers 24 to
    // 80 and stays clear of the text.
    AddBox(title.node(), "Image", Placement::At(anchor::left, {-72, 0}, {56, 56}), Color::white, 0).sprite =
        earthPicture;
    Button& close = AddCloseButton(menu);
    // The page area starts at 194: 96 for the header, 96 for the tabs and 2 for the rule. As an
    // argument, the scroll view is made before the tabs, which put their pages in its viewport.
    AddTabs(menu, AddScrollView(menu, "MenuScroll", Placement::Fill(0, headerHeight + tabsHeight + 2, 0, 8)));

    auto& framing = Built<FramingSwitcher>();
    earth.onClick.Bind(&slide, &SlideLerp::Open);
    earth.onClick.Bind(&framing, &FramingSwitcher::ToLeft);
    close.onClick.Bind(&slide, &SlideLerp::Close);
    close.onClick.Bind(&framing, &FramingSwitcher::ToCenter);
    // The Earth button hides both planet buttons, itself included, and the close button brings
    // both back. The Mars button gets no click handler here.
    for (Button* planet : {&earth, &mars}) {
        ShowOnClick(earth, planet->node(), false); // They would show through the menu.
        ShowOnClick(close, planet->node());
    }
    // An impact or the water shows them again, also while the menu is open.
    auto& cover = menu.Add<PanelCover>();
    cover.covered = {earth.node(), mars.node()};
    cover.slide = slide;
}

} // namespace pelmora
