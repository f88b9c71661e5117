/*
 * Makes the canvas, has the top bar and the side menu built on it, and then adds the report window
 * with its placeholder page. The window comes last because it finds its button and its red dot by
 * their paths under TopBar. A click on that button both shows the window and hides the dot.
 */
#include "app/scene/CanvasScene.h"

#include "app/ui/Widgets.h"
#include "engine/ui/Canvas.h"
#include "shell/menu/ReportWindow.h"
#include "shell/menu/ScrollRectActiveContentWatcher.h"

namespace pelmora {
namespace {

using namespace widgets;

Node& AddEmptyReport(Node& viewport) {
    Node& page = AddPage(viewport, "NoReport", 16);
    page.Get<StackLayout>()->Edit().padding.top = 200;
    Node& picture = AddRect(page, "Picture");
    FixHeight(picture, 112);
    AddIcon(picture, "Icon", Placement::At(anchor::center, {}, {112, 112}), "verified_user",
            theme::muted.WithAlpha(0.5f));
    AddCaption(page, "Title", {}, theme::Paragraph(32, Align::Center, Font::Bold), "REPORT_NONE");
    AddCaption(page, "Description", {}, theme::Paragraph(26, Align::Center), "REPORT_NONE_HINT", theme::muted);
    return page;
}

void BuildReportWindow(Node& canvas) {
    // Beside the drop-down, and narrow enough to stand with the side menu on a 4:3 screen.
    constexpr float height = -theme::belowTopBar - theme::margin;
    // The anchors span the canvas from bottom to top, so the height is what is taken off the
    // canvas's own: the top bar's share and one margin.
    Node& panel =
        AddPanel(canvas, "DeathPanel", {{0, 0}, {0, 1}, anchor::bottomLeft, {144, theme::margin}, {560, height}});
    panel.SetActive(false);
    AddIcon(panel, "Image", Placement::At(anchor::topLeft, {theme::inset, -28}, {40, 40}), "assessment");
    AddCaption(panel, "Title", TopStrip(96, 0, 80, 96), theme::Line(32, Align::Start, Font::Bold), "TOP_REPORT");
    AddBox(panel, "Rule", TopStrip(2, 94), theme::line, 0);
    ShowOnClick(AddCloseButton(panel), panel, false);

    ScrollView& scroll = AddScrollView(panel, "MenuScroll", Placement::Fill(0, 96, 0, 8));
    Node& viewport = scroll.viewport->node();
    // The placeholder is the first content, so the scroll view has a page before there is any
    // report.
    scroll.content = RectOf(AddEmptyReport(viewport));
    auto& watcher = scroll.node().Add<ScrollRectActiveContentWatcher>();
    watcher.scrollRect = scroll;
    watcher.viewport = scroll.viewport;

    Node& badge = canvas.At("TopBar/RedDot");
    auto& window = canvas.Add<ReportWindow>();
    window.viewport = viewport;
    window.redDot = badge;
    // The result is dereferenced at once, so renaming the button or its parents in the top bar
    // means changing this path too.
    Button& open = *canvas.Find<Button>("TopBar/MainTopMenu/DeathReportBtn");
    ShowOnClick(open, panel);
    ShowOnClick(open, badge, false);
}

} // namespace

void BuildCanvas(MainScene& scene) {
    scene.canvas = AddCanvas("Canvas");
    BuildTopBar(scene);
    BuildMenu(scene);
    BuildReportWindow(*scene.canvas);
}

} // namespace pelmora
