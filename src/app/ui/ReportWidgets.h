#pragma once

#include "app/MainScene.h"
#include "app/ui/Widgets.h"

// The pages of the report window. Every label is a direct child of its page, named after the field that fills it.
namespace pelmora::widgets {

/// Hidden, with its title.
Node& AddReportPage(const MainScene& scene, std::string name, std::string titleKey, std::string titleName = "Title");
/// A small caption that opens a part of the page.
Label& AddReportHeading(Node& page, std::string name, std::string key);
/// One large figure or name.
Label& AddReportHeadline(Node& page, std::string name, Color color = theme::text);
/// A caption on the left and the returned figure on the right.
Label& AddReportFigure(Node& page, std::string name, std::string key, Color color = theme::text);
/// Wrapped text.
Label& AddReportText(Node& page, std::string name);
void AddReportDivider(Node& page);

struct RateBar {
    Slider& slider;
    Label& percentage; ///< A child of the slider.
};

RateBar AddRateBar(Node& page, std::string sliderName, std::string percentageName, Color color);

} // namespace pelmora::widgets
