/*
 * Looks up what lies under each touch in the frame it begins and gives a hit to the painter as a
 * new ring; holding or dragging adds no more.
 */
#include "impacts/masks/ImpactClickTest.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "impacts/selection/TargetPick.h"

namespace pelmora {

void ImpactClickTest::Update() {
    if (!mainCam || !painter) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        if (const auto hit = TargetPick::Cast(*mainCam, touch.position, hitMask, maxDistance, Triggers::Hit))
            painter->AddImpact(*hit);
    }
}

} // namespace pelmora
