#pragma once

#include "celestial/collision/CollisionOutcome.h"
#include "engine/ui/Label.h"

namespace pelmora {

/// The planet collision's page of the report window, filled from the colliding planet's id and the kind of collision.
/// It sits on a node that is always active.
class CollisionReportPanel : public Component {
public:
    static inline Ref<CollisionReportPanel> Instance;
    static constexpr std::string_view DEFAULT_TABLE_NAME = "New Table";

    Ref<Node> planetCollisionPanel; ///< The page.
    Ref<Label> reportTitleText;
    Ref<Label> collidingPlanetLabelText;
    Ref<Label> collidingPlanetValueText;
    Ref<Label> collisionTypeLabelText;
    Ref<Label> collisionTypeValueText;
    Ref<Label> overviewText;

    /// Shows the page alone in the report window. `planetId` is one of the designer's ids, such as "MARS".
    void ShowReport(const std::string& planetId, bool isHeadOn);
    /// The same, telling what became of the Earth; a later call tells of what has happened since.
    void ShowReport(const std::string& planetId, bool isHeadOn, CollisionOutcome outcome);
    void Hide() const { SetActive(planetCollisionPanel, false); }

    /// The keys of the six labels, in the order in which they are set. The kind follows the launch; what the tides did
    /// before any contact has an overview of its own.
    static std::array<std::string, 6> Keys(const std::string& planetId, bool isHeadOn, CollisionOutcome outcome);

private:
    void Awake() override;
    void OnDestroy() override;
    void Refresh() const;

    std::string shownPlanet;
    bool shownHeadOn = false;
    CollisionOutcome shownOutcome = CollisionOutcome::Contact;
};

} // namespace pelmora
