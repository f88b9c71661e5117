// The Moon's report, filled with figures drawn when the Moon starts to come down. Most are for show: what really falls
// is the pieces, and the page counts those.
#include "celestial/moon/MoonFallAftermath.h"
#include "celestial/moon/MoonOrbit.h"
#include "engine/scene/Log.h"
#include "engine/storage/Device.h"

namespace pelmora {
namespace {

void SetVariable(LocalizedText& text, std::string_view name, FormatValue value) {
    const auto same = std::ranges::find(text.arguments, name, &FormatArgument::name);
    if (same != text.arguments.end())
        same->value = std::move(value);
    else
        text.arguments.push_back({std::string(name), std::move(value)});
}

} // namespace

void MoonOrbit::FillReport(Story story, int fragments) {
    // A shower of pieces that fly off sideways is drawn like the spiral's; a Moon taken whole like the straight fall.
    const bool spiral = story == Story::Spiral || story == Story::Shower;
    Random& random = Device::Get().random;
    // Drawn all the same, so that the figures after it come out of the same sequence as ever; but the page counts the
    // pieces that the player watched come down.
    [[maybe_unused]] const int drawnFragments = spiral ? random.RangeInt(8, 13) : random.RangeInt(250, 351);
    float largest = spiral ? random.Range(30, 80) : random.Range(80, 150);
    const float crust = spiral ? random.Range(40, 80) : random.Range(80, 100);
    float tsunami = spiral ? random.Range(100, 300) : random.Range(250, 500);
    if (story == Story::Swallowed) {
        // One body as wide as the Moon, a thousand times deeper than any sea: it raises no wave, it blasts the sea
        // away.
        largest = 2 * swallowedImpactRadiusKm;
        tsunami = 0;
    }
    const double energy = spiral ? random.Range(5e8f, 5e9f) : random.Range(5e9f, 5e10f);
    const float shock = spiral ? random.Range(6000, 15000) : random.Range(12000, 20000);
    if (LocalizedText* text = moonReportLocalizer.Get()) {
        SetVariable(*text, "straight", story == Story::Straight);
        SetVariable(*text, "shower", story == Story::Shower);
        SetVariable(*text, "swallowed", story == Story::Swallowed);
    }
    if (aftermath) aftermath->crustShare = crust / 100;
    moonText(story == Story::Spiral, fragments, largest, crust, tsunami, energy, shock);
}

void MoonOrbit::moonText(bool hasRing, int fragments, float largestFragmentKm, float crustDamagePercent, float tsunamiM,
                         double energyMt, float shockwaveKm) {
    LocalizedText* text = moonReportLocalizer.Get();
    if (!text) {
        Log::Warning("moonReportLocalizer is not assigned!");
        return;
    }
    SetVariable(*text, "fragments", fragments);
    SetVariable(*text, "largest", largestFragmentKm);
    SetVariable(*text, "crust", crustDamagePercent);
    SetVariable(*text, "tsunami", tsunamiM);
    SetVariable(*text, "energy", energyMt);
    SetVariable(*text, "shock", shockwaveKm);
    SetVariable(*text, "dayChange", dayChangeSec);
    SetVariable(*text, "oceanEvap", oceanEvapPercent);
    SetVariable(*text, "hasRing", hasRing);
    text->Refresh();
}

} // namespace pelmora
