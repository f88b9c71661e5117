/*
 * Turns a casualty summary into label texts, bars and a ranked list of cities. `Fill` takes the
 * nearest city as the main one, writes its figures and then the totals, and passes the remaining
 * cities to `ListCities`. `Reset` runs the same helpers with no count and no cities, so both leave
 * the optional rows in a defined state. The page holds no figures of its own: what was last
 * written to the widgets is its only state.
 */
#include "impacts/reports/CasualtyReport.h"

#include "core/environment/GameConfig.h"

#include <numbers>

namespace pelmora {
namespace {

/// The great-circle distance to the antipode on the sphere that the city table is measured on.
constexpr double farSideKm = std::numbers::pi * GameConfig::EarthRadiusKmRef;

// A population of 0 gives a rate of 0 instead of a division by zero; 50 dead of 200 give 0.25.
float Rate(std::int64_t count, std::int64_t population) {
    return population > 0 ? static_cast<float>(count) / static_cast<float>(population) : 0;
}

void SetCount(Label* label, std::int64_t count) {
    SetText(label, FormatNumber(count, "N0"));
}

} // namespace

// A radius of exactly half the circumference already counts as reaching.
bool ReachesTheFarSide(double fatalRadiusKm) {
    return fatalRadiusKm >= farSideKm;
}

// The result points into `summary.cityResults`, so it must not outlive that summary.
const CityCasualtyResult* NearestCity(const RegionCasualtySummary& summary) {
    const auto nearest = std::ranges::min_element(summary.cityResults, {}, &CityCasualtyResult::distanceKm);
    return nearest == summary.cityResults.end() ? nullptr : &*nearest;
}

// Takes a fraction, not a percentage: 0.25 fills a quarter of the bar and reads "25.00%", while
// 1.2 fills it and reads "120.00%".
void SetRateSlider(Slider* slider, Label* label, float rate) {
    if (slider) {
        slider->SetRange(0, 1);
        slider->SetValue(Clamp01(rate));
    }
    SetText(label, Format("{0:0.00}%", rate * 100));
}

void CasualtyReport::Reset() const {
    for (Label* label : {mainCountryTitle, mainCityTitle, size, fatalZone, impactZone, mainCityPop, mainCityDeath,
                         mainCityInjury, TotalCityNum, TotalPop, TotalDeath, TotalInjury, mainDeathRateText,
                         mainInjuryRateText, totalDeathRateText, totalInjuryRateText})
        SetText(label, "-");
    // The label is left out on purpose: the loop above has given the percentages their dash, which
    // "0.00%" would overwrite.
    for (Slider* slider : {mainDeathSlider, mainInjurySlider, totalDeathSlider, totalInjurySlider})
        SetRateSlider(slider, nullptr, 0);
    ShowWorldDead(std::nullopt, false);
    ListCities({});
}

std::string CasualtyReport::Fill(const RegionCasualtySummary& summary, std::string_view sizeText,
                                 std::optional<std::int64_t> deadWorldwide) const {
    const CityCasualtyResult* nearest = NearestCity(summary);
    const CityCasualtyResult main = nearest ? *nearest : CityCasualtyResult{"-", "-"};

    SetText(mainCityTitle, main.cityName);
    SetText(mainCountryTitle, main.countryCode);
    SetText(size, sizeText);
    SetText(fatalZone, Format("{0:0.0} km", summary.fatalRadiusKm));
    SetText(impactZone, Format("{0:0.0} km", summary.maxRadiusKm));
    ShowWorldDead(deadWorldwide, ReachesTheFarSide(summary.fatalRadiusKm));

    SetCount(mainCityPop, main.population);
    SetCount(mainCityDeath, main.dead);
    SetCount(mainCityInjury, main.injured);
    SetRateSlider(mainDeathSlider, mainDeathRateText, Rate(main.dead, main.population));
    SetRateSlider(mainInjurySlider, mainInjuryRateText, Rate(main.injured, main.population));

    SetCount(TotalCityNum, static_cast<std::int64_t>(summary.cityResults.size()));
    SetCount(TotalPop, summary.totalPopulation);
    SetCount(TotalDeath, summary.totalDead);
    SetCount(TotalInjury, summary.totalInjured);
    SetRateSlider(totalDeathSlider, totalDeathRateText, Rate(summary.totalDead, summary.totalPopulation));
    SetRateSlider(totalInjurySlider, totalInjuryRateText, Rate(summary.totalInjured, summary.totalPopulation));

    std::vector<const CityCasualtyResult*> others;
    // Name and country are compared together, so a namesake in another country stays in the list.
    for (const CityCasualtyResult& city : summary.cityResults)
        if (city.cityName != main.cityName || city.countryCode != main.countryCode) others.push_back(&city);
    ListCities(std::move(others));
    return main.cityName;
}

// Without a count the row is hidden and `noOneLeft` has no effect. A count of 0 is still a count
// and shows as "0". When no one is left, the number is not written and `everyone` supplies the
// text.
void CasualtyReport::ShowWorldDead(std::optional<std::int64_t> dead, bool noOneLeft) const {
    if (!worldDead) return;
    SetActive(&worldDead->node(), dead.has_value());
    if (everyone) everyone->SetEnabled(dead && noOneLeft);
    if (dead && !noOneLeft) SetCount(worldDead, *dead);
}

// The pointers come by value because sorting reorders them. With 3 cities and 5 lines, 3 lines are
// filled and the last 2 are blanked.
void CasualtyReport::ListCities(std::vector<const CityCasualtyResult*> cities) const {
    // Thousands may be hit and few are listed. Their addresses are the list's order, which settles ties.
    const std::size_t listed = std::min(cities.size(), subCityLines.size());
    // Negating the dead puts the greatest first: 10, 500 and 70 dead come out as 500, 70, 10.
    // Beyond `listed` the order is unspecified, so nothing below may read there.
    std::ranges::partial_sort(cities, cities.begin() + static_cast<std::ptrdiff_t>(listed), {},
                              [](const CityCasualtyResult* city) { return std::pair(-city->dead, city); });

    // Runs over every line, not just the listed ones, so that a shorter list leaves no city of an
    // earlier one behind.
    for (std::size_t i = 0; i < subCityLines.size(); ++i) {
        LocalizedText* localizer = i < subCityLocalizers.size() ? subCityLocalizers[i].Get() : nullptr;
        if (localizer) localizer->SetEnabled(i < listed);
        SetText(subCityLines[i], "");
        if (i >= listed) continue;

        const CityCasualtyResult& city = *cities[i];
        // Order matters, since the plain text below picks these by position, from 0 for the rank
        // to 5 for the distance. The rank is the index plus one, so the first line reads "No.1".
        const FormatArguments arguments{{"", i + 1},     {"", city.countryCode}, {"", city.cityName},
                                        {"", city.dead}, {"", city.injured},     {"", city.distanceKm}};
        if (localizer) {
            localizer->arguments = arguments;
            localizer->Refresh();
        } else {
            SetText(subCityLines[i], FormatNamed("No.{0})\nCountry: {1}  City: {2}\nDeaths: {3:N0}  Injured: {4:N0}\n" +
                                                     distanceCaption + ": {5:0.0} km\n",
                                                 arguments));
        }
    }
}

} // namespace pelmora
