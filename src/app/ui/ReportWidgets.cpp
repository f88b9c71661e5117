/*
 * Builds the pages of the report window out of stacked labels. AddReportPage makes a hidden page
 * with its title, and the other functions append to it, so the order of the calls is the order on
 * the screen. Headlines, figures and percentages show "-" until they are filled.
 */
#include "app/ui/ReportWidgets.h"

namespace pelmora::widgets {

Node& AddReportPage(const MainScene& scene, std::string name, std::string titleKey, std::string titleName) {
    Node& page = AddPage(scene.canvas->At("DeathPanel/MenuScroll/Viewport"), std::move(name), 10);
    AddCaption(page, std::move(titleName), {}, theme::Paragraph(34, Align::Start, Font::Bold), std::move(titleKey),
               theme::accent);
    page.SetActive(false);
    return page;
}

Label& AddReportHeading(Node& page, std::string name, std::string key) {
    return AddCaption(page, std::move(name), {}, theme::Paragraph(22, Align::Start, Font::Bold), std::move(key),
                      theme::muted);
}

Label& AddReportHeadline(Node& page, std::string name, Color color) {
    return AddLabel(page, std::move(name), {}, theme::Paragraph(34, Align::Start, Font::Bold), color, "-");
}

Label& AddReportFigure(Node& page, std::string name, std::string key, Color color) {
    Label& figure = AddLabel(page, std::move(name), {}, theme::Line(28, Align::End, Font::Bold), color, "-");
    FixHeight(figure.node(), 40);
    // A child of the figure, so that the two move and hide together and the figure itself stays
    // the page's direct child. It takes the left 52 % of the row, while the figure's text is set
    // against the right.
    AddCaption(figure.node(), "Caption", {{0, 0}, {0.52f, 1}, anchor::left, {}, {}}, theme::Line(25), std::move(key),
               theme::muted);
    return figure;
}

Label& AddReportText(Node& page, std::string name) {
    return AddLabel(page, std::move(name), {}, theme::Paragraph(24));
}

void AddReportDivider(Node& page) {
    Node& divider = AddRect(page, "HorizontalLine", TopStrip(18));
    FixHeight(divider, 18);
    AddBox(divider, "Line", {{0, 0.5f}, {1, 0.5f}, anchor::center, {}, {0, 2}}, theme::line, 0);
}

RateBar AddRateBar(Node& page, std::string sliderName, std::string percentageName, Color color) {
    constexpr float figureWidth = 104;
    Node& bar = AddRect(page, std::move(sliderName), TopStrip(30));
    FixHeight(bar, 30);
    // Gives up 104 on the right, where the percentage takes 96 and leaves a gap of 8.
    Node& track =
        AddBox(bar, "Track", {{0, 0.5f}, {1, 0.5f}, anchor::left, {}, {-figureWidth, 12}}, theme::key, 6).node();

    auto& slider = bar.Add<Slider>();
    // The bar is a display that code sets, so it neither takes input nor shows a state.
    slider.interactable = slider.showsState = false;
    slider.fill = RectOf(AddBox(track, "Fill", Placement::Fill(), color, 6).node());
    slider.SetValueWithoutNotify(0);
    return {slider, AddLabel(bar, std::move(percentageName), Placement::At(anchor::right, {}, {figureWidth - 8, 30}),
                             theme::Line(24, Align::End), color, "-")};
}

} // namespace pelmora::widgets
