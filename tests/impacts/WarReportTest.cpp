/*
 * Feeds hand-made countries to the result panel and checks the list it writes: the ranking by
 * deaths, the section for countries without the bomb, and the sentences used when a section is
 * empty. ShowResult sorts the countries it is handed in place, and the later steps here depend on
 * that order.
 */
#include "impacts/WarTest.h"

namespace pelmora {
namespace {

using WarReportTest = WarTest;

// Deaths are stored as the gap between the initial and the present population. A loss above the
// initial million leaves a negative population, yet is still printed in full.
CountryPtr Country(std::string code, bool nuclear, std::int64_t deaths, int hits = 0, int intercepts = 0) {
    auto country = std::make_shared<CountryRuntimeData>();
    country->countryId = country->displayName = std::move(code);
    country->isNuclear = nuclear;
    country->initialPopulation = 1'000'000;
    country->population = country->initialPopulation - deaths;
    country->hitCount = hits;
    country->interceptCount = intercepts;
    return country;
}

// Keeps blank lines but drops text after the last newline: "a\n\nb" gives "a" and an empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(WarReportTest, RanksTwelveCountriesAndListsTenBystanders) {
    panel->stringTableName = "Keys"; // No such table: each line is its key.
    Countries affected{Country("USA", true, 900, 3), Country("RUS", true, 0, 0, 2)};
    // These lose 10 to 22 people each. With the USA, PAK and RUS there are 16 countries, of which
    // twelve fit the ranking, and ten of these thirteen fit the second list.
    for (int i = 0; i < 13; ++i) affected.push_back(Country("N" + std::to_string(i), false, 10 + i));
    affected.push_back(Country("PAK", true, 500)); // Struck only through its neighbours.
    panel->ShowResult(4, 2, affected, 0, 0);

    const std::vector<std::string> lines = Lines(panel->countryListText->Text());
    ASSERT_EQ(lines.size(), 1 + 12 + 1 + 1 + 10u);
    EXPECT_EQ(lines[0], "NW_Header_TopCountries");
    EXPECT_EQ(lines[1], "NW_Line_DirectCountry") << "USA, hit";
    EXPECT_EQ(lines[2], "NW_Line_NeighborCountry") << "PAK, never hit";
    // The twelfth place goes to N3, after the USA, PAK and N12 down to N4.
    EXPECT_EQ(lines[12], "NW_Line_NeighborCountry");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], "NW_Header_NonNuke");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "NW_Line_NonNukeCountry"), 10);
    EXPECT_EQ(affected.front()->countryId, "USA");
    EXPECT_EQ(affected.back()->countryId, "RUS") << "sorted in place, the intercepting state last";
}

TEST_F(WarReportTest, NamesTheLossesAndSaysSoWhenThereAreNone) {
    Countries affected{Country("RUS", true, 0, 0, 2), Country("CAN", false, 1234), Country("USA", true, 9'876'543, 3)};
    affected[2]->displayName = "United States";
    panel->ShowResult(5, 2, affected, 9'877'777, 1'990'000);
    EXPECT_EQ(panel->survivorsValueText->Text(), "1,990,000");
    const std::vector<std::string> lines = Lines(panel->countryListText->Text());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[1], "<b>1. United States</b>   <color=#EF5350>9,876,543 dead</color>");
    EXPECT_EQ(lines[2], "<color=#A7BBCA>3 direct hits · 0 intercepted</color>");
    EXPECT_EQ(lines[5], "<b>3. RUS</b>   <color=#EF5350>0 dead</color>") << "intercepts alone, on a hit's line";
    EXPECT_EQ(lines.back(), "<b>CAN</b>   <color=#EF5350>1,234 dead</color>");

    Countries none;
    panel->ShowResult(0, 0, none, 0, 0);
    EXPECT_EQ(panel->countryListText->Text(), "No country was struck.\n");
    // The panel has sorted the list to USA, CAN, RUS, so these two calls remove RUS and CAN and
    // leave only a nuclear state.
    affected.pop_back();
    affected.pop_back();
    panel->ShowResult(1, 2, affected, 0, 0);
    EXPECT_EQ(Lines(panel->countryListText->Text()).back(), "No country without the bomb lost anyone.");
}

} // namespace
} // namespace pelmora
