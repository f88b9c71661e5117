/*
 * Closes a war when its last missile has landed and the salvo is over, and turns the countries'
 * records into a report. OnMissileFxFinished counts the landings and calls EndWar, which has
 * ReportResult gather the harmed countries, lower the simulated population and fill the panel.
 * EndWar then gives the controls back, whether or not a report could be shown.
 */
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/scene/Log.h"
#include "impacts/war/NuclearWarController.h"
#include "impacts/war/NuclearWarResultPanel.h"
#include "impacts/war/WarCountries.h"
#include "shell/menu/SimpleToggleView.h"

// How a war ends: the count of missiles in the air, the report, and the Earth given back to the player.
namespace pelmora {

void NuclearWarController::OnMissileFxFinished() {
    if (!reportScheduled) return;
    // The decrement stands first in the test, so that a landing during the salvo is counted as
    // well.
    if (--pendingMissileFx > 0 || launching) return;
    EndWar();
}

void NuclearWarController::EndWar() {
    // Cleared before the report, so that a later call of OnMissileFxFinished returns at once and a
    // second report cannot follow.
    reportScheduled = false;
    if (lastParticipants.empty()) {
        LOG_INFO("[NuclearWarController] OnMissileFxFinished but _lastParticipants is empty.");
    } else {
        LOG_INFO("[NuclearWarController] All missile FX finished. Reporting result.");
        ReportResult(lastParticipants);
    }
    RestoreSpin();
    for (Node* button : MenuBtn) SetActive(button, true);
    SetEarthTouchEnabled(true);
}

void NuclearWarController::ReportResult(const Countries& warringStates) {
    if (!IsAllCountriesReady()) BuildAllCountriesFromGeoDb();
    if (!IsAllCountriesReady())
        return Log::Warning("[NuclearWarController] allCountries not ready. ReportResult aborted.");
    LOG_INFO("[NuclearWar] allCountries.Count = {}", allCountries.size());
    LOG_INFO("[NuclearWar] non-nuclear countries in allCountries = {}", CountNonNuclear(allCountries));

    Countries affected;
    std::ranges::copy_if(allCountries, std::back_inserter(affected), [](const CountryPtr& c) {
        // Interceptions count too: a state that stopped every missile is listed with 0 deaths.
        return c->Deaths() > 0 || c->hitCount > 0 || c->interceptCount > 0;
    });
    if (affected.empty()) return Log::Warning("[NuclearWarController] 피해를 입은 나라가 없어 보고하지 않습니다.");

    std::int64_t totalDeaths = 0, totalPopulationAfter = 0;
    for (const CountryPtr& country : affected) {
        totalDeaths += country->Deaths();
        // Sums the people left in the affected countries alone, not in the whole world.
        totalPopulationAfter += country->population;
    }
    // Stands before the test of the panel, so that the dead leave the world's population even when
    // no report can be shown.
    if (!populationSim)
        Log::Warning("[NuclearWarController] populationSim is null: 세계 인구가 줄지 않습니다.");
    else if (totalDeaths > 0)
        populationSim->ApplyNukeDisaster(totalDeaths, 0);

    // Countries with equal deaths keep their order from `allCountries`.
    std::ranges::stable_sort(affected, std::greater{}, &CountryRuntimeData::Deaths);
    if (!resultPanel) return Log::Warning("[NuclearWarController] resultPanel is null, cannot ShowResult.");
    LOG_INFO("[NuclearWarController] Calling ShowResult on {} with missiles={}", resultPanel->node().name,
             lastMissileCount);
    resultPanel->ShowResult(lastMissileCount, static_cast<int>(warringStates.size()), affected, totalDeaths,
                            totalPopulationAfter);
}

} // namespace pelmora
