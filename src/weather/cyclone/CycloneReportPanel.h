#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "weather/cyclone/CycloneDamageModel.h"
#include "weather/cyclone/CycloneReportTexts.h"

#include <map>

namespace pelmora {

class ScrollRectActiveContentWatcher;

/// The storms' reports, a page in the report window beside the others. Its layout is made at run time from the meteor
/// report's styles, so that it looks like its neighbours; it keeps the last 12 storms, and refreshes the one shown
/// three times a second while it is in view.
class CycloneReportPanel : public Component {
public:
    static constexpr std::size_t HistoryLimit = 12;
    static constexpr float RefreshSeconds = 0.35f;

    struct Caption {
        Ref<Label> Text;
        CycloneReportText words;
    };

    void Initialize(Node& canvas);
    void Publish(const CycloneDamageModel::ReportPtr& report);
    /// A storm has ended. The badge is raised unless the report is in view.
    void Complete(const CycloneDamageModel::ReportPtr& report);
    void Clear();
    /// -1 for the older storm, +1 for the newer.
    void Select(int direction);
    void LocaleChanged();

    /// In the present language: the string table's, else the built-in text.
    std::string L(const CycloneReportText& words) const;
    std::string ColoredNumber(std::int64_t value) const;
    Node* Content() const { return content; }
    const std::vector<CycloneDamageModel::ReportPtr>& History() const { return history; }
    int Selected() const { return selected; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Made once, at the first publish that finds the meteor report.
    bool TryInitialize();
    Label& TextCopy(const Label& style, Node& parent, std::string name);
    Node& Layout(std::string name, Node& parent, bool horizontal);
    Label& AddCaption(const Label& style, Node& parent, const CycloneReportText& words);
    Label& Metric(Node& parent, const CycloneReportText& words);
    std::pair<Ref<Label>, Ref<Label>> Pair(const CycloneReportText& a, const CycloneReportText& b);
    void Divider();
    Ref<Slider> RateBar(const Slider* source, const CycloneReportText& words);
    void HistoryRow();

    void Refresh();
    void RefreshTotals(const CycloneDamageModel::Report& report);
    void RefreshLists();
    void SetRate(Slider* bar, std::int64_t count, std::int64_t population) const;
    void ScrollToTop();
    void ForceWatcher() const;

    Ref<Node> content;
    Ref<Node> canvasRoot;
    Ref<Node> viewport;
    Ref<ScrollRectActiveContentWatcher> watcher;
    Ref<ScrollView> scroll;
    Ref<Label> title, overview, worst, countries, cities;
    Ref<Label> labelStyle, valueStyle, bodyStyle;
    Ref<Label> category, wind, diameter, radius, origin, position, distance, elapsed;
    Ref<Label> mainCountry, mainCity, mainPopulation, mainDead, mainInjured, closest;
    Ref<Label> affectedCities, affectedCountries, exposed, dead, injured;
    Ref<Slider> mainDeathBar, mainInjuryBar, totalDeathBar, totalInjuryBar;
    Ref<Button> previous, next;
    std::vector<Caption> captions;
    bool initializationErrorLogged = false;
    bool scrollToTopOnShow = false;
    std::string valueColor = "FFFFFF";

    std::vector<CycloneDamageModel::ReportPtr> history; ///< Oldest first.
    int selected = 0;
    float nextRefresh = 0;
    std::map<std::string_view, std::string> translations; ///< By the English text.
    bool localeRefreshPending = false;

    // Kept between refreshes.
    std::vector<const CycloneDamageModel::CityDamage*> ranked;
    struct CountryTotal {
        std::int64_t dead = 0, injured = 0, cities = 0;
    };
    std::unordered_map<std::string, CountryTotal> countryTotals;
    std::vector<std::string> countryOrder;
    std::string text;
};

} // namespace pelmora
