#pragma once

#include "app/MainScene.h"

namespace pelmora {

class CollisionReportPanel;
class PlanetCollisionStageController;
class PlanetOrbitDesigner;

/// The planet collision: its stage, the planets of the Space tab's "2.Collision", the popup, the hints and the report.
void BuildCollision(MainScene& scene);

// Its parts, each in a file of its own.
void BuildCollisionMenu(MainScene& scene, PlanetCollisionStageController& stage);
void BuildCollisionPages(MainScene& scene, PlanetOrbitDesigner& designer, CollisionReportPanel& report);

} // namespace pelmora
