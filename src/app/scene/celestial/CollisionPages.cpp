/*
 * Puts the collision's own interface on the canvas: the confirmation popup, the drag hint, the
 * Roche warning and the report page. Each widget is made first and then stored in the designer or
 * the report panel, while the popup's two buttons call back into the designer.
 */
#include "app/scene/celestial/CollisionScene.h"
#include "app/ui/Popups.h"
#include "app/ui/ReportWidgets.h"
#include "celestial/collision/CollisionReportPanel.h"
#include "celestial/collision/PlanetOrbitDesigner.h"
#include "engine/text/Localization.h"

namespace pelmora {
namespace {

using namespace widgets;

/// The drag hint is Korean by rule; in other languages a translated line stands under it, as wide as it is.
Label& AddGuide(Node& canvas) {
    Label& guide = AddHint(canvas, "PlanetGuideText", theme::accent);
    Label& translation = AddCaption(guide.node(), "Translation", {{0, 0}, {1, 0}, {0.5f, 1}, {}, {0, 48}},
                                    theme::Line(28, Align::Center), "COLLISION_GUIDE", theme::text);
    translation.shadow = theme::shadow;
    // Run on each change of language and once directly below, so that the line is right for the
    // current language without waiting for a change.
    const auto follow = [&translation] { translation.node().SetActive(!Localization::IsKorean()); };
    Localization::OnLocaleChanged.Add(&translation, follow);
    follow();
    KeepReadable(guide);
    return guide;
}

void AddReport(MainScene& scene, CollisionReportPanel& report) {
    Node& page = AddReportPage(scene, "CollisionContent", "CR_REPORT_TITLE", "reportTitleText");
    report.planetCollisionPanel = page;
    report.reportTitleText = page.Find<Label>("reportTitleText");
    report.collidingPlanetValueText =
        AddReportFigure(page, "collidingPlanetValueText", "CR_COLLIDING_PLANET_LABEL", theme::accent);
    // The caption hangs under the value's label, so the value has to be assigned before its
    // caption can be looked up; the collision type below follows the same order.
    report.collidingPlanetLabelText = report.collidingPlanetValueText->node().Find<Label>("Caption");
    report.collisionTypeValueText =
        AddReportFigure(page, "collisionTypeValueText", "CR_COLLISION_TYPE_LABEL", theme::danger);
    report.collisionTypeLabelText = report.collisionTypeValueText->node().Find<Label>("Caption");
    AddReportDivider(page);
    report.overviewText = AddReportText(page, "overviewText");
}

} // namespace

void BuildCollisionPages(MainScene& scene, PlanetOrbitDesigner& designer, CollisionReportPanel& report) {
    Node& canvas = *scene.canvas;
    // The price shown is the designer's own constant, so a change there reaches the popup too.
    const ConfirmPopup popup = AddConfirmPopup(canvas, "CollisionPanel", "COLLISION_TITLE", PlanetOrbitDesigner::cost);
    popup.headline.node().Add<LocalizedText>().key = "COLLISION_QUESTION";
    popup.description.node().Add<LocalizedText>().key = "COLLISION_NOTE";
    popup.yes.onClick.Bind(&designer, &PlanetOrbitDesigner::OnYesButton);
    popup.no.onClick.Bind(&designer, &PlanetOrbitDesigner::OnNoButton);
    designer.confirmPopupPanel = popup.node;

    // The returned label is not kept: BuildCollision looks it up by the name "PlanetGuideText"
    // once this function is done, so a renamed label would no longer be found there.
    AddGuide(canvas);
    Label& roche = AddHint(canvas, "RocheWarningText", theme::text, 2);
    KeepReadable(roche);
    designer.rocheWarningText = roche;
    AddReport(scene, report);
}

} // namespace pelmora
