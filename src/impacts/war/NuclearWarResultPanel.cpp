/*
 * Fills the war's page of the report window with its totals and a text list of countries.
 * ShowResult activates the root, publishes the page and writes the figures, then has ListCountries
 * build the text. That text holds a ranking of the affected countries followed by the non-nuclear
 * victims, and its wording comes from GetLocalized by key.
 */
#include "impacts/war/NuclearWarResultPanel.h"

#include "engine/text/Localization.h"
#include "shell/menu/ReportWindow.h"

namespace pelmora {
namespace {

void SortByDeaths(Countries& countries) {
    // Stable, so countries with equal deaths keep the order in which they came.
    std::ranges::stable_sort(countries, std::greater{}, &CountryRuntimeData::Deaths);
}

} // namespace

void NuclearWarResultPanel::Awake() {
    // Must precede Hide, which acts on `panelRoot`.
    if (!panelRoot) panelRoot = node();
    Hide();
}

void NuclearWarResultPanel::ShowResult(int missileCount, int participantsCount, Countries& affected,
                                       std::int64_t totalDeaths, std::int64_t totalPopulationAfter) {
    SetActive(panelRoot, true);
    ShowOnlyNuclearWarPanel();
    const auto show = [](Label* label, std::int64_t value) { SetText(label, Format("{0:N0}", value)); };
    show(missilesValueText, missileCount);
    show(participantsValueText, participantsCount);
    show(totalDeathsValueText, totalDeaths);
    show(survivorsValueText, totalPopulationAfter);
    if (countryListText) countryListText->SetText(ListCountries(affected));
}

void NuclearWarResultPanel::ShowOnlyNuclearWarPanel() const {
    ReportWindow::Publish(nuclearWarReportPanel);
}

std::string NuclearWarResultPanel::ListCountries(Countries& affected) const {
    if (affected.empty()) return GetLocalized("NW_NoVictims") + "\n";
    SortByDeaths(affected);
    std::string text = GetLocalized("NW_Header_TopCountries") + "\n";
    // The bound follows the shorter of the two: 15 countries give 12 lines, 3 give 3.
    for (std::size_t i = 0; i < std::min<std::size_t>(rankedCountries, affected.size()); ++i) {
        const CountryRuntimeData& country = *affected[i];
        // The neighbour's line is for a country that lost people without being hit. One with no
        // hits and no deaths is here for its interceptions, so it takes the direct line: 0 hits, 0
        // deaths and 2 interceptions count as struck, 0 hits and 5,000 deaths do not.
        const bool struck = country.hitCount > 0 || country.Deaths() == 0;
        // Both wordings get the same values in the same order: rank from 1, name, deaths, hits,
        // interceptions. A change of order here must suit both entries.
        text +=
            GetLocalized(struck ? "NW_Line_DirectCountry" : "NW_Line_NeighborCountry", {{"", static_cast<int>(i + 1)},
                                                                                        {"", country.displayName},
                                                                                        {"", country.Deaths()},
                                                                                        {"", country.hitCount},
                                                                                        {"", country.interceptCount}}) +
            "\n";
    }
    text += "\n" + GetLocalized("NW_Header_NonNuke") + "\n";

    Countries victims;
    // Drawn from the whole list, not from the ranked lines alone, so a country in 15th place can
    // still appear here. A non-nuclear country among the first 12 appears in both parts.
    std::ranges::copy_if(affected, std::back_inserter(victims),
                         [](const CountryPtr& c) { return !c->isNuclear && c->Deaths() > 0; });
    if (victims.empty()) return text + GetLocalized("NW_NoNonNukeVictims") + "\n";
    SortByDeaths(victims);
    for (std::size_t i = 0; i < std::min<std::size_t>(listedVictims, victims.size()); ++i)
        text += GetLocalized("NW_Line_NonNukeCountry",
                             {{"", victims[i]->displayName}, {"", victims[i]->countryId}, {"", victims[i]->Deaths()}}) +
                "\n";
    return text;
}

std::string NuclearWarResultPanel::GetLocalized(std::string_view key, const FormatArguments& arguments) const {
    // Under any other table name the key itself serves as the format text.
    if (stringTableName == Localization::mainTable) return LocalizeNamed(key, arguments);
    return FormatNamed(key, arguments);
}

} // namespace pelmora
