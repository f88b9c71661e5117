/*
 * Drives the cyclone report panel and reads back what its labels and buttons show. Reports reach
 * the panel either straight from a damage model or through the storm system, which publishes one
 * for each storm spawned. The panel keeps a history with one report selected, and the page shows
 * that report in the current language. Labels are found by their path under the canvas, so the
 * node names are part of what is tested.
 */
#include "engine/space/CloudSphere.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "impacts/launch/MeteorSpawnController.h"
#include "support/WorldTest.h"
#include "weather/cyclone/CycloneCloudSystem.h"
#include "weather/cyclone/CycloneReportPanel.h"

namespace pelmora {
namespace {

// Ends in a slash, because the paths in the tests are appended to it as they are.
constexpr std::string_view page = "DeathPanel/MenuScroll/Viewport/CycloneReportContent/";

/// A canvas with the meteor report that the panel copies its look from, the earthquake preset it copies its history
/// buttons from, and the storm model with no city table, all on the real panel.
class CycloneReportTest : public WorldTest {
protected:
    CycloneReportTest() {
        world().Build([this] {
            canvas = World::Create("Canvas");
            Node& viewport = AddRect(*canvas, "DeathPanel").CreateChild("MenuScroll").CreateChild("Viewport");
            AddRect(viewport, "NoReport");
            Node& meteor = AddRect(viewport, "MeteorContent");
            for (const char* name : {"Tunami Result ", "Main City"}) AddRect(meteor, name).Add<Label>();
            AddRect(meteor, "HorizontalLine");
            Node& preset =
                AddRect(AddRect(*canvas, "Menu").CreateChild("MenuScroll").CreateChild("Viewport"), "DisasterContent");
            Node& button = AddRect(AddRect(preset, "2.EarthquakeBtn"), "x0.1");
            button.Add<Button>();
            AddRect(button, "Text").Add<Label>();

            auto& meteors = World::Create("Meteors").Add<MeteorSpawnController>();
            meteors.meteorReport.mainCityTitle = AddRect(*canvas, "Value").Add<Label>();
            meteors.meteorReport.subCityLines = {AddRect(*canvas, "Body").Add<Label>()};

            Node& holder = World::Create("CycloneDisaster");
            panel = holder.Add<CycloneReportPanel>();
            storms = holder.Add<CycloneCloudSystem>();
            clouds = World::Create("Clouds").Add<CloudSphere>();
        });
        // Both wait until the scene is built, and the panel comes first because the storm system
        // is handed it.
        panel->Initialize(*canvas);
        storms->Initialize(nullptr, clouds, panel);
        RunFrames();
    }

    // The locale is shared by the whole program. It is set back here so that a test that leaves it
    // in Korean does not change the texts the next one expects.
    ~CycloneReportTest() override { Localization::SetLocale("en"); }

    std::string Shown(std::string_view path) const {
        const auto* label = canvas->Find<Label>(fmt::format("{}{}", page, path));
        // A missing label gives a text that no test expects, so a wrong path shows up as a failed
        // comparison and not as a crash.
        return label ? label->Text() : "(none)";
    }

    // The button must exist, as the result is dereferenced without a check.
    Button& History(std::string_view name) const {
        return *canvas->Find<Button>(fmt::format("{}StormHistory/{}", page, name));
    }

    void Spawn(int category) { storms->Spawn(Vector3::right, category); }

    Ref<Node> canvas;
    Ref<CycloneReportPanel> panel;
    Ref<CycloneCloudSystem> storms;
    Ref<CloudSphere> clouds;
};

TEST_F(CycloneReportTest, KeepsTheLastTwelveStormsAndPagesBetweenThem) {
    CycloneDamageModel model;
    // The categories run round from 1 to 5: storm 12 gets 1 + 12 % 5 = 3, the figure expected
    // below.
    for (int storm = 1; storm <= 13; ++storm) panel->Publish(model.Begin(1 + storm % 5, 10, 20, 1));
    ASSERT_EQ(panel->History().size(), 12u);
    EXPECT_EQ(panel->History().front()->Number, 2); // The first has been dropped.
    // Publishing selects the newest report, the last of the twelve.
    EXPECT_EQ(panel->Selected(), 11);
    EXPECT_TRUE(panel->Content()->IsActive());
    EXPECT_FALSE(canvas->At("DeathPanel/MenuScroll/Viewport/MeteorContent").IsActive());
    EXPECT_EQ(Shown("Title"), "Typhoon / Hurricane Report #13");
    EXPECT_TRUE(History("Previous").interactable);
    EXPECT_FALSE(History("Next").interactable);
    EXPECT_EQ(Shown("StormHistory/Previous/Text"), "Previous storm");

    History("Previous").onClick();
    EXPECT_EQ(Shown("Title"), "Typhoon / Hurricane Report #12");
    EXPECT_EQ(Shown("CategoryRow/Category/CategoryValue"), "3");
    EXPECT_TRUE(History("Next").interactable);
    // Select takes a step relative to the current report and stops at the ends, so -100 lands on
    // the oldest one kept, number 2.
    panel->Select(-100);
    EXPECT_EQ(Shown("Title"), "Typhoon / Hurricane Report #2");
    EXPECT_FALSE(History("Previous").interactable);
    History("Next").onClick();
    EXPECT_EQ(Shown("Title"), "Typhoon / Hurricane Report #3");
    // Without cities, the worst city stays empty and the message says why.
    EXPECT_EQ(Shown("CountryRow/City/CityValue"), "-");
    EXPECT_EQ(Shown("NoCityMessage"), "City population data is unavailable.");
}

TEST_F(CycloneReportTest, AFifthStormEndsTheOldestAsReplacedAndAClearEmptiesTheHistory) {
    // Four storms fill the system; the fifth has to push one out.
    for (int category = 1; category <= 4; ++category) Spawn(category);
    EXPECT_EQ(Shown("Status"), "Active · Cumulative damage");
    Spawn(5);
    // The replaced storm leaves the list of active storms, but its report stays in the history.
    ASSERT_EQ(panel->History().size(), 5u);
    const CycloneDamageModel::Report& first = *panel->History().front();
    EXPECT_TRUE(first.Finished);
    EXPECT_TRUE(first.Replaced);
    EXPECT_EQ(storms->Storms().size(), 4u);

    // From the newest at index 4 back to index 0, the storm of category 1.
    panel->Select(-4);
    EXPECT_EQ(Shown("Status"), "Replaced");
    EXPECT_EQ(Shown("CategoryRow/Category/CategoryValue"), "1");
    const auto dissipated = panel->History().at(1);
    // Finished without Replaced reads as dissipated. The flag is set on the report the panel
    // itself holds, and the step with Select makes the page show it.
    dissipated->Finished = true;
    panel->Select(+1);
    EXPECT_EQ(Shown("Status"), "Dissipated · Final");

    // Clearing the storms also empties the panel, which goes back to the page for no report.
    storms->ClearStorms();
    EXPECT_TRUE(panel->History().empty());
    EXPECT_FALSE(panel->Content()->IsActive());
    EXPECT_TRUE(canvas->At("DeathPanel/MenuScroll/Viewport/NoReport").IsActive());
    Spawn(2);
    EXPECT_EQ(Shown("Title"), "Typhoon / Hurricane Report #1"); // Numbering starts again after a clear.
}

TEST_F(CycloneReportTest, ALanguageChangeRewritesEveryCaptionAndFigure) {
    Spawn(5);
    EXPECT_EQ(Shown("CategoryRow/Category/CategoryLabel"), "Category");
    Localization::SetLocale("ko");
    // The captions are checked after a frame has run since the change.
    RunFrames();
    EXPECT_EQ(Shown("Title"), "태풍 / 허리케인 보고서 #1");
    EXPECT_EQ(Shown("CategoryRow/Category/CategoryLabel"), "등급");
    EXPECT_EQ(Shown("Status"), "이동 중 · 누적 피해");
    // The nodes keep their English names in every language, so the same path finds the label and
    // only its text changes.
    EXPECT_EQ(Shown("Track lengthRow/Elapsed time/Elapsed timeValue"), "0.0일");
    EXPECT_EQ(Shown("StormHistory/Next/Text"), "다음 태풍");

    // Switched while the panel is off, it takes the language when it is back.
    panel->SetEnabled(false);
    Localization::SetLocale("en");
    panel->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Shown("Title"), "Typhoon / Hurricane Report #1");
    EXPECT_EQ(Shown("Track lengthRow/Elapsed time/Elapsed timeValue"), "0.0 days");
}

} // namespace
} // namespace pelmora
