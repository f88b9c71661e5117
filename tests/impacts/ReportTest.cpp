/*
 * Fills a casualty report from hand-made summaries and reads the result back from its labels. The
 * fixture makes the labels, the slider and four lines for further cities; each test then calls
 * Fill and compares the text, with its grouping, rounding and clamping. The label for the number
 * of cities is made only by the test that reads it, so Fill also has to work while that one is
 * unset.
 */
#include "engine/text/Localization.h"
#include "impacts/ImpactsTest.h"

namespace pelmora {
namespace {

using testing::HasSubstr;

class ReportTest : public WorldTest {
protected:
    ReportTest() {
        for (Ref<Label>* label : {&report.mainCityTitle, &report.size, &report.fatalZone, &report.mainCityDeath,
                                  &report.TotalDeath, &report.mainDeathRateText, &report.totalDeathRateText})
            *label = NewLabel();
        report.totalDeathSlider = World::Create("Bar").Add<Slider>();
        for (int i = 0; i < 4; ++i) report.subCityLines.emplace_back(NewLabel());
    }

    const std::string& Line(std::size_t index) const { return report.subCityLines[index]->Text(); }

    CasualtyReport report{"Distance From Ground Zero"};
    // Each city gives its country, name, people, dead, injured and distance in km. The two named
    // Twin are equally near, and Far and Farther both have 10 dead, so the data holds ties in
    // distance and in the ranking.
    const RegionCasualtySummary summary{.cityResults = {{"AAA", "Far", 9000, 10, 5, 90},
                                                        {"AAA", "Twin", 8000, 2000, 1, 3},
                                                        {"BBB", "Twin", 9000, 1500, 2500, 3},
                                                        {"AAA", "Farther", 9000, 10, 0, 95}},
                                        .totalPopulation = 1000,
                                        .totalDead = 3520,
                                        .fatalRadiusKm = 12};
};

TEST_F(ReportTest, NamesTheNearestCityAndRanksTheOthersByTheirDead) {
    report.Fill(summary, "5.0 km");
    // Of the two cities at 3 km the first listed is the main one: 2,000 dead of 8,000 make 25%.
    EXPECT_EQ(report.mainCityDeath->Text(), "2,000");
    EXPECT_EQ(report.mainDeathRateText->Text(), "25.00%");
    // 3,520 dead of 1,000 people print as 352%, while the slider stops at 1.
    EXPECT_EQ(report.totalDeathRateText->Text(), "352.00%");
    EXPECT_EQ(report.totalDeathSlider->Value(), 1);
    EXPECT_EQ(Line(0),
              "No.1)\nCountry: BBB  City: Twin\nDeaths: 1,500  Injured: 2,500\nDistance From Ground Zero: 3.0 km\n");
    EXPECT_THAT(Line(1), HasSubstr("City: Far\n"));
    EXPECT_THAT(Line(2), HasSubstr("City: Farther\n"));
    // Three cities are left for four lines, so the last must be empty.
    EXPECT_EQ(Line(3), "");
}

// The number of cities is a count like the others, grouped alike in every language.
TEST_F(ReportTest, CountsTheCitiesHitInGroupedThousands) {
    report.TotalCityNum = NewLabel();
    RegionCasualtySummary many;
    many.cityResults.resize(23452, {"AAA", "Town", 100, 1, 1, 50});
    for (const char* language : {"en", "ko"}) {
        Localization::SetLocale(language);
        report.Fill(many, "100.0 km");
        EXPECT_EQ(report.TotalCityNum->Text(), "23,452") << language;
    }
}

TEST_F(ReportTest, AnImpactThatHitsNoCityShowsNothingOfTheLastOne) {
    auto& localizer = report.subCityLines[0]->node().Add<LocalizedText>();
    localizer.key = "METEOR_CITY_LINE";
    report.subCityLocalizers = {localizer};
    report.Fill(summary, "5.0 km");
    EXPECT_THAT(Line(0), HasSubstr("1,500 dead"));

    report.Fill({.fatalRadiusKm = 7}, "1.0 km");
    // The line still has its localizer, so a change of language must not bring the old city back.
    Localization::SetLocale("ko");
    EXPECT_EQ(report.size->Text(), "1.0 km");
    EXPECT_EQ(report.fatalZone->Text(), "7.0 km");
    EXPECT_EQ(report.mainCityTitle->Text(), "-");
    EXPECT_EQ(report.TotalDeath->Text(), "0");
    // With no people the rate is zero, not a division by zero.
    EXPECT_EQ(report.mainDeathRateText->Text(), "0.00%");
    EXPECT_EQ(report.totalDeathSlider->Value(), 0);
    EXPECT_EQ(Line(0), "");
}

} // namespace
} // namespace pelmora
