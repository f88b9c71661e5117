/*
 * Fills the report page's labels with localized texts whose keys are built from the planet's id,
 * the kind of collision and the outcome. Showing a report stores these three values, publishes the
 * page and refreshes the labels. A change of locale refreshes them again from the stored values.
 */
#include "celestial/collision/CollisionReportPanel.h"

#include "engine/scene/Log.h"
#include "engine/scene/Singleton.h"
#include "engine/text/Localization.h"
#include "shell/menu/ReportWindow.h"

namespace pelmora {
namespace {

/// The entry, or the key itself where the table has none.
void SetTextFromKey(Label* label, const std::string& key) {
    if (!label) return;
    label->SetText(Localization::Find(key, CollisionReportPanel::DEFAULT_TABLE_NAME).value_or(key));
}

} // namespace

void CollisionReportPanel::Awake() {
    if (!ClaimInstance(Instance, *this)) return;
    SetActive(planetCollisionPanel, false);
    Localization::OnLocaleChanged.Add(this, [this] {
        // An empty id means that no report has been shown yet, so there are no keys to build.
        if (!shownPlanet.empty()) Refresh();
    });
}

void CollisionReportPanel::OnDestroy() {
    // A duplicate that is destroyed must not clear the reference to the instance in use.
    if (Instance == this) Instance = nullptr;
}

std::array<std::string, 6> CollisionReportPanel::Keys(const std::string& planetId, bool isHeadOn,
                                                      CollisionOutcome outcome) {
    const std::string kind = isHeadOn ? "HEADON" : "ORBITAL";
    // The outcome changes only the overview. For "MARS" on an orbit with `Tides`, the type key is
    // CR_COLLISION_TYPE_ORBITAL and the overview key CR_OVERVIEW_MARS_TIDES.
    const std::string overview = outcome == CollisionOutcome::Contact ? kind
                                 : outcome == CollisionOutcome::Tides ? "TIDES"
                                                                      : "TORN";
    return {"CR_REPORT_TITLE",    "CR_COLLIDING_PLANET_LABEL", "CR_COLLISION_TYPE_LABEL",
            "PLANET_" + planetId, "CR_COLLISION_TYPE_" + kind, "CR_OVERVIEW_" + planetId + "_" + overview};
}

void CollisionReportPanel::ShowReport(const std::string& planetId, bool isHeadOn) {
    ShowReport(planetId, isHeadOn, CollisionOutcome::Contact);
}

void CollisionReportPanel::ShowReport(const std::string& planetId, bool isHeadOn, CollisionOutcome outcome) {
    shownPlanet = planetId;
    shownHeadOn = isHeadOn;
    shownOutcome = outcome;
    if (planetCollisionPanel) ReportWindow::Publish(planetCollisionPanel);
    Refresh();
}

void CollisionReportPanel::Refresh() const {
    const auto keys = Keys(shownPlanet, shownHeadOn, shownOutcome);
    // Labels and keys are paired by index, so this order must match that of `Keys`. An unset label
    // is skipped.
    const std::array<Label*, 6> labels{reportTitleText,          collidingPlanetLabelText, collisionTypeLabelText,
                                       collidingPlanetValueText, collisionTypeValueText,   overviewText};
    for (std::size_t i = 0; i < labels.size(); ++i) SetTextFromKey(labels[i], keys[i]);
}

} // namespace pelmora
