#pragma once

#include "core/cities/Casualties.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace pelmora {

/// The report page of a meteor or a warhead: the nearest stricken city, the totals, and the other cities with the most
/// dead first. Whatever is unset is skipped.
struct CasualtyReport {
    std::string distanceCaption; ///< For lines without a localiser.

    Ref<Label> mainCountryTitle, mainCityTitle;
    Ref<Label> size, fatalZone, impactZone;
    /// The dead in the cities and beyond, for a report that counts both; shown as `everyone` when the fatal zone takes
    /// in the whole Earth.
    Ref<Label> worldDead;
    Ref<LocalizedText> everyone;
    Ref<Label> mainCityPop, mainCityDeath, mainCityInjury;
    Ref<Label> TotalCityNum, TotalPop, TotalDeath, TotalInjury;
    Ref<Slider> mainDeathSlider, mainInjurySlider, totalDeathSlider, totalInjurySlider;
    Ref<Label> mainDeathRateText, mainInjuryRateText, totalDeathRateText, totalInjuryRateText;
    std::vector<Ref<Label>> subCityLines;
    /// Each takes rank, country code, city name, dead, injured and the distance in km for the line of its index.
    std::vector<Ref<LocalizedText>> subCityLocalizers;

    /// Dashes and empty bars.
    void Reset() const;
    /// Writes every figure, so that nothing of an earlier impact stays. Returns the main city's name, or "-". Without
    /// the dead worldwide, that row is hidden.
    std::string Fill(const RegionCasualtySummary& summary, std::string_view sizeText,
                     std::optional<std::int64_t> deadWorldwide = std::nullopt) const;

private:
    void ShowWorldDead(std::optional<std::int64_t> dead, bool noOneLeft) const;
    void ListCities(std::vector<const CityCasualtyResult*> cities) const;
};

/// Whether a fatal zone reaches the far side of the Earth, half its circumference away, so that no one is left.
bool ReachesTheFarSide(double fatalRadiusKm);
/// The first of the nearest; null when no city was hit.
const CityCasualtyResult* NearestCity(const RegionCasualtySummary& summary);
/// The bar is held to 0..1, and the percentage is not.
void SetRateSlider(Slider* slider, Label* label, float rate);

} // namespace pelmora
