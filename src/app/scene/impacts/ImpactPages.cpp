/*
 * Builds the confirm popups and the report pages for meteors, warheads and earthquakes, and stores
 * their labels, sliders and localizers in the fields of the controllers that use them. The meteor
 * and the warhead share one launcher and are built by the same two helpers, with a small record of
 * names and keys to tell them apart. The launcher and the pipeline must exist first, since the
 * popups bind to the launcher and the finished pages are handed to both.
 */
#include "app/scene/impacts/ImpactsScene.h"
#include "app/ui/Popups.h"
#include "app/ui/ReportWidgets.h"
#include "impacts/launch/EarthquakeSpawnController.h"
#include "impacts/launch/MeteorSpawnController.h"
#include "impacts/pipeline/ImpactFXSpawner.h"

namespace pelmora {
namespace {

using namespace widgets;

// Each casualty report gets this many city lines, and as many localizers.
constexpr int listedCities = 5;

// Works for a launcher that has a static `cost` and the two popup handlers. The meteor and the
// warhead popups reach the same pair of handlers on the same launcher, and nothing in the binding
// says which popup was answered.
template <class Launcher>
ConfirmPopup AddLaunchPopup(MainScene& scene, Launcher& launcher, std::string name, std::string titleKey) {
    // The cost belongs to the launcher's type, so the meteor and the warhead popups are given the
    // same one.
    const ConfirmPopup popup = AddConfirmPopup(*scene.canvas, std::move(name), std::move(titleKey), Launcher::cost);
    popup.yes.onClick.Bind(&launcher, &Launcher::OnTargetPopupOk);
    popup.no.onClick.Bind(&launcher, &Launcher::OnTargetPopupCancel);
    return popup;
}

// Adds a new component at each call, so it should run once for a label. The result is returned for
// callers that must keep the localizer as well as the label.
LocalizedText& Localized(Label& label, std::string key) {
    auto& text = label.node().Add<LocalizedText>();
    text.key = std::move(key);
    return text;
}

/// What tells the meteor's page from the warhead's. The labels' names follow from `prefix`, but for those given.
struct CasualtyPage {
    std::string name, key, prefix;
    std::string size, fatalZone, impactZone;

    // Raises the first letter only when a prefix goes before it: "worldDead" stays as it is for
    // the meteor and becomes "nukeWorldDead" for the warhead, while "TotalPop" becomes
    // "nukeTotalPop". The field comes by value, so the caller's string is untouched.
    std::string LabelName(std::string field) const {
        if (!prefix.empty()) field[0] = static_cast<char>(std::toupper(field[0]));
        return prefix + field;
    }
};

// Fills `report` while it builds the page, and returns the page for the pipeline. The city lines
// are appended, not replaced, so a second run on the same report would leave ten of them.
Node& AddCasualtyPage(MainScene& scene, CasualtyReport& report, const CasualtyPage& kind) {
    Node& page = AddReportPage(scene, kind.name, kind.key + "_REPORT", "Tunami Result ");
    const auto figure = [&](std::string field, std::string key, Color color = theme::text) -> Label& {
        return AddReportFigure(page, kind.LabelName(std::move(field)), std::move(key), color);
    };
    // The suffix is joined on before the prefix is applied, so "mainDeath" gives
    // "nukeMainDeathSlider" and "nukeMainDeathRateText". The slider and the percentage come back
    // through the two references.
    const auto bar = [&](const std::string& field, Color color, Ref<Slider>& slider, Ref<Label>& percentage) {
        const RateBar made =
            AddRateBar(page, kind.LabelName(field + "Slider"), kind.LabelName(field + "RateText"), color);
        slider = made.slider;
        percentage = made.percentage;
    };

    // These three names skip LabelName, because the warhead's do not follow the meteor's:
    // "meteorSize" stands against "nukeYieldText".
    report.size = AddReportFigure(page, kind.size, kind.key + "_SIZE");
    report.fatalZone = AddReportFigure(page, kind.fatalZone, "IMPACT_FATAL_RADIUS");
    report.impactZone = AddReportFigure(page, kind.impactZone, "IMPACT_DAMAGE_RADIUS");
    report.worldDead = figure("worldDead", "IMPACT_WORLD_DEAD", theme::danger);
    // The localizer sits on the same node as the worldDead label, and the report keeps both.
    report.everyone = Localized(*report.worldDead, "IMPACT_WORLD_DEAD_VALUE");
    // Starts hidden, so a page shows no world toll until other code switches this node on.
    report.worldDead->node().SetActive(false);

    AddReportDivider(page);
    AddReportHeading(page, "Main City", "IMPACT_MAIN_CITY");
    report.mainCityTitle = AddReportHeadline(page, kind.LabelName("mainCityTitle"));
    report.mainCountryTitle = figure("mainCountryTitle", "IMPACT_COUNTRY");
    report.mainCityPop = figure("mainCityPop", "IMPACT_POPULATION");
    report.mainCityDeath = figure("mainCityDeath", "IMPACT_DEAD", theme::danger);
    bar("mainDeath", theme::danger, report.mainDeathSlider, report.mainDeathRateText);
    report.mainCityInjury = figure("mainCityInjury", "IMPACT_INJURED", theme::coin);
    bar("mainInjury", theme::coin, report.mainInjurySlider, report.mainInjuryRateText);

    AddReportDivider(page);
    AddReportHeading(page, "All Cities", "IMPACT_ALL_CITIES");
    report.TotalCityNum = figure("TotalCityNum", "IMPACT_CITIES");
    report.TotalPop = figure("TotalPop", "IMPACT_POPULATION");
    report.TotalDeath = figure("TotalDeath", "IMPACT_DEAD", theme::danger);
    bar("totalDeath", theme::danger, report.totalDeathSlider, report.totalDeathRateText);
    report.TotalInjury = figure("TotalInjury", "IMPACT_INJURED", theme::coin);
    bar("totalInjury", theme::coin, report.totalInjurySlider, report.totalInjuryRateText);

    AddReportDivider(page);
    // The label and its localizer are pushed in the same pass, so index i means the same line in
    // both lists. The names run from "subCityLines0" to "subCityLines4", or from
    // "nukeSubCityLines0" for the warhead.
    for (int i = 0; i < listedCities; ++i) {
        Label& line = AddReportText(page, kind.LabelName("subCityLines") + std::to_string(i));
        report.subCityLines.emplace_back(line);
        report.subCityLocalizers.emplace_back(Localized(line, kind.key + "_CITY_LINE"));
    }
    return page;
}

} // namespace

void BuildImpactPages(MainScene& scene, MeteorSpawnController& launcher, ImpactFXSpawner& pipeline) {
    const ConfirmPopup meteor = AddLaunchPopup(scene, launcher, "MeteorPanel", "METEOR_QUESTION");
    // The shared helper is told only the popup's own name, so the labels inside it are named here,
    // differently for each popup.
    meteor.headline.node().name = "mainCityText";
    meteor.description.node().name = "locationText";
    launcher.targetPopupPanel = meteor.node;
    launcher.mainCityText = meteor.headline;
    // The launcher keeps the localizer for the location, but the bare label for the main city,
    // which gets no key here.
    launcher.locationLocalizer = Localized(meteor.description, "PICK_LOCATION");

    const ConfirmPopup nuke = AddLaunchPopup(scene, launcher, "NukePanel", "NUKE_QUESTION");
    nuke.headline.node().name = "nukeMainCityText";
    nuke.description.node().name = "NukelocationText";
    launcher.targetNukePopupPanel = nuke.node;
    launcher.nukeMainCityText = nuke.headline;
    launcher.nukeLocationLocalizer = Localized(nuke.description, "PICK_LOCATION");

    // The labels go into the launcher's report and the page itself to the pipeline. "METEOR" is
    // the stem of three keys: METEOR_REPORT, METEOR_SIZE and METEOR_CITY_LINE.
    pipeline.meteorPanel = AddCasualtyPage(scene, launcher.meteorReport,
                                           {"MeteorContent", "METEOR", "", "meteorSize", "fatalZone", "impactZone"});
    pipeline.nukePanel =
        AddCasualtyPage(scene, launcher.nukeReport,
                        {"NukeContent", "NUKE", "nuke", "nukeYieldText", "nukeFatalRadiusText", "nukeBlastRadiusText"});
}

// Unlike the casualty pages, this one belongs wholly to the launcher, which keeps both the page
// and the report's labels.
void BuildEarthquakePages(MainScene& scene, EarthquakeSpawnController& launcher) {
    const ConfirmPopup popup = AddLaunchPopup(scene, launcher, "EarthquakePanel", "QUAKE_EPICENTER");
    launcher.targetPopupPanel = popup.node;
    // The two texts swap roles here: the headline carries the location and the description asks
    // the question, where the meteor and warhead popups put the location in the description.
    launcher.locationLocalizer = Localized(popup.headline, "PICK_LOCATION");
    Localized(popup.description, "QUAKE_QUESTION");

    Node& page = AddReportPage(scene, "EarthquakeContent", "QUAKE_REPORT");
    launcher.earthquakePanel = page;
    EarthquakeReport& report = launcher.report;
    AddReportHeading(page, "Land", "QUAKE_ON_LAND");
    report.Magnitude = AddReportFigure(page, "Magnitude", "QUAKE_MAGNITUDE");
    report.Epicenter = AddReportFigure(page, "Epicenter", "QUAKE_EPICENTER");
    report.MainCity = AddReportFigure(page, "MainCity", "IMPACT_MAIN_CITY");
    report.MainCountry = AddReportFigure(page, "MainCountry", "IMPACT_COUNTRY");
    report.AffectedCity = AddReportFigure(page, "AffectedCity", "IMPACT_CITIES");
    report.EarthquakeDeath = AddReportFigure(page, "EarthquakeDeath", "IMPACT_DEAD", theme::danger);
    report.EarthquakeInjury = AddReportFigure(page, "EarthquakeInjury", "IMPACT_INJURED", theme::coin);

    // The sea half uses some of the land half's keys again, such as QUAKE_MAGNITUDE and
    // IMPACT_DEAD, so the node names are what tell the two sets of figures apart.
    AddReportDivider(page);
    AddReportHeading(page, "Sea", "QUAKE_AT_SEA");
    report.TsunamiMagnitude = AddReportFigure(page, "TsunamiMagnitude", "QUAKE_MAGNITUDE");
    report.Reach = AddReportFigure(page, "Reach", "QUAKE_REACH");
    report.TotalCoastline = AddReportFigure(page, "TotalCoastline", "QUAKE_COASTLINE");
    report.TunamiDeath = AddReportFigure(page, "TunamiDeath", "IMPACT_DEAD", theme::danger);
    report.TunamiInjury = AddReportFigure(page, "TunamiInjury", "IMPACT_INJURED", theme::coin);
}

} // namespace pelmora
