/*
 * Writes the selected report into the labels and bars of the page. Refresh sets captions, status,
 * history buttons and storm figures, then passes the report to RefreshTotals, which ranks cities
 * and countries and fills the totals and the worst city. RefreshLists comes last and only when a
 * city was hit, because it reads the rankings just made. Each pass starts from the report again,
 * so nothing has to be kept in step between refreshes.
 */
#include "engine/text/Format.h"
#include "weather/cyclone/CycloneReportPanel.h"

namespace pelmora {
namespace {

using namespace cyclone_texts;

std::string Kilometres(double value) {
    return FormatNumber(value, "N0") + " km";
}

// Signed degrees, latitude first, such as "12.3, -45.6".
std::string Place(double latitude, double longitude) {
    return Format("{0:0.0}, {1:0.0}", latitude, longitude);
}

// The cast matters: std::isspace is undefined for negative values, which the bytes of Korean text
// can be where char is signed.
void TrimEnd(std::string& text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
}

} // namespace

// Moves the bar without raising its change event and, if the bar has a label inside, writes the
// percentage there. With 25 of 200 the bar stands at 0.125 and the label reads "12.50%".
void CycloneReportPanel::SetRate(Slider* bar, std::int64_t count, std::int64_t population) const {
    if (!bar) return;
    const double share = Rate(count, population);
    bar->SetValueWithoutNotify(static_cast<float>(share));
    if (Label* figure = bar->node().GetInChildren<Label>(Inactive::Include)) figure->SetText(RateText(share));
}

void CycloneReportPanel::Refresh() {
    if (history.empty() || !content) return;
    // The index is valid here: Publish and Select keep it within history, and an empty history has
    // already returned.
    const CycloneDamageModel::Report& report = *history.at(static_cast<std::size_t>(selected));
    for (const Caption& caption : captions) SetText(caption.Text, L(caption.words));

    // Finished is tested first, so a running storm reads as active whatever Replaced holds.
    const CycloneReportText& status = !report.Finished ? Active : report.Replaced ? Replaced : Dissipated;
    SetText(overview, L(status));
    SetText(title, L(Title) + std::to_string(report.Number));

    // With three storms and the newest selected, last is 2: the previous button works and the next
    // one does not.
    const int last = static_cast<int>(history.size()) - 1;
    for (auto [button, words, allowed] :
         {std::tuple{previous.Get(), Previous, selected > 0}, std::tuple{next.Get(), Next, selected < last}}) {
        if (!button) continue;
        button->interactable = allowed;
        SetText(button->node().GetInChildren<Label>(Inactive::Include), L(words));
    }

    SetText(category, std::to_string(report.Category));
    SetText(wind, FormatNumber(report.MaxWindKph, "N0") + " km/h");
    SetText(diameter, Kilometres(report.CloudDiameterKm));
    SetText(radius, Kilometres(report.DamageRadiusKm));
    SetText(origin, Place(report.StartLat, report.StartLon));
    SetText(position, Place(report.Latitude, report.Longitude));
    SetText(distance, Kilometres(report.TrackKm));
    SetText(elapsed, FormatNumber(report.Days, "0.0") + L(Days));
    RefreshTotals(report);
}

void CycloneReportPanel::RefreshTotals(const CycloneDamageModel::Report& report) {
    // These are members so that their storage can be reused from one refresh to the next.
    ranked.clear();
    countryTotals.clear();
    countryOrder.clear();
    for (const CycloneDamageModel::CityDamage& city : report.Cities) {
        // Points into report.Cities, so ranked must be rebuilt whenever that list may have
        // changed.
        ranked.push_back(&city);
        // Cities without a country code are gathered under "?" and count as one country.
        const std::string code = city.City->countryCode.empty() ? "?" : city.City->countryCode;
        auto [total, added] = countryTotals.try_emplace(code);
        // Each code enters once, in the order first met, since the map itself has no useful order.
        if (added) countryOrder.push_back(code);
        total->second.dead += city.Dead;
        total->second.injured += city.Injured;
        total->second.cities += 1;
    }
    // Most deaths first, then most injuries: 10 dead and 8 injured stand before 10 dead and 5
    // injured. Full ties keep the report's order, so that rows do not swap places between
    // refreshes.
    std::ranges::stable_sort(ranked, [](const auto* a, const auto* b) {
        return a->Dead != b->Dead ? a->Dead > b->Dead : a->Injured > b->Injured;
    });
    std::ranges::stable_sort(countryOrder, [this](const std::string& a, const std::string& b) {
        const CountryTotal &x = countryTotals.at(a), &y = countryTotals.at(b);
        return x.dead != y.dead ? x.dead > y.dead : x.injured > y.injured;
    });

    SetText(affectedCities, GroupedNumber(static_cast<std::int64_t>(ranked.size())));
    SetText(affectedCountries, GroupedNumber(static_cast<std::int64_t>(countryOrder.size())));
    SetText(exposed, GroupedNumber(report.AffectedPopulation));
    SetText(dead, GroupedNumber(report.Dead));
    SetText(injured, GroupedNumber(report.Injured));
    SetRate(totalDeathBar, report.Dead, report.AffectedPopulation);
    SetRate(totalInjuryBar, report.Injured, report.AffectedPopulation);
    if (worst) worst->node().SetActive(ranked.empty());

    if (ranked.empty()) {
        // Every field of the worst city is overwritten, or it would go on showing the figures of
        // the storm selected before.
        for (Label* label : {mainCountry.Get(), mainCity.Get(), closest.Get()}) SetText(label, "-");
        for (Label* label : {mainPopulation.Get(), mainDead.Get(), mainInjured.Get()}) SetText(label, "0");
        SetRate(mainDeathBar, 0, 0);
        SetRate(mainInjuryBar, 0, 0);
        // Tells a storm that has met no city from one that has no population data to count with.
        SetText(worst, L(report.HasPopulationData ? NoCities : NoPopulationData));
        SetText(countries, "-");
        SetText(cities, "-");
        return;
    }
    // After the sort the front is the worst city; the early return above guarantees there is one.
    const CycloneDamageModel::CityDamage& top = *ranked.front();
    SetText(mainCountry, top.City->countryCode);
    SetText(mainCity, top.City->cityName);
    SetText(mainPopulation, GroupedNumber(top.StartingPopulation));
    SetText(mainDead, GroupedNumber(top.Dead));
    SetText(mainInjured, GroupedNumber(top.Injured));
    SetText(closest, Kilometres(top.ClosestKm));
    SetRate(mainDeathBar, top.Dead, top.StartingPopulation);
    SetRate(mainInjuryBar, top.Injured, top.StartingPopulation);
    RefreshLists();
}

// Needs ranked and countryOrder already sorted. Both lists are built in the shared buffer text,
// one after the other.
void CycloneReportPanel::RefreshLists() {
    text.clear();
    text.reserve(2048);
    for (const std::string& code : countryOrder) {
        const CountryTotal& total = countryTotals.at(code);
        text += L(Country) + " " + code + "  " + L(City) + " " + ColoredNumber(total.cities) + "\n" + L(Deaths) + " " +
                ColoredNumber(total.dead) + " / " + L(Injured) + " " + ColoredNumber(total.injured) + "\n\n";
    }
    // Every entry ends in a blank line to part it from the next; the last one is cut off here.
    TrimEnd(text);
    SetText(countries, text);

    text.clear();
    // With three cities hit, three are listed.
    const std::size_t shown = std::min<std::size_t>(5, ranked.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const CycloneDamageModel::CityDamage& city = *ranked[i];
        text += std::to_string(i + 1) + ". " + city.City->cityName + " (" + city.City->countryCode + ")\n" + L(Deaths) +
                " " + ColoredNumber(city.Dead) + " / " + L(Injured) + " " + ColoredNumber(city.Injured) + "\n\n";
    }
    TrimEnd(text);
    SetText(cities, text);
}

} // namespace pelmora
