#pragma once

#include "engine/text/Format.h"
#include "engine/ui/Label.h"
#include "impacts/war/CountryRuntimeData.h"

namespace pelmora {

/// The war's page of the report window: the missiles fired, the states at war, the dead and the survivors, and the
/// countries ranked by their dead, the nuclear states' neighbours after them.
class NuclearWarResultPanel : public Component {
public:
    static constexpr int rankedCountries = 12, listedVictims = 10;

    Ref<Node> panelRoot; ///< The report window, which the report opens; this component's own node while unset.
    Ref<Node> nuclearWarReportPanel; ///< The page.
    Ref<Label> missilesValueText, participantsValueText, totalDeathsValueText, survivorsValueText;
    Ref<Label> countryListText;
    std::string stringTableName = "New Table"; ///< Of the "NW_" entries; with no such table the keys stand as texts.

    /// Sorts `affected` by its dead, most first.
    void ShowResult(int missileCount, int participantsCount, Countries& affected, std::int64_t totalDeaths,
                    std::int64_t totalPopulationAfter);
    std::string GetLocalized(std::string_view key, const FormatArguments& arguments = {}) const;
    /// The text of the country list.
    std::string ListCountries(Countries& affected) const;
    void ShowOnlyNuclearWarPanel() const;
    void Hide() const { SetActive(panelRoot, false); }
    void OnClickClose() const { Hide(); }

private:
    void Awake() override;
};

} // namespace pelmora
