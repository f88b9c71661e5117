/*
 * One switch sets the sky layers and the planet's spin together. The free functions reach the same
 * spin through Instance and do nothing without one; a holder keeps RestoreSpin from starting it
 * again.
 */
#include "shell/menu/SimpleToggleView.h"

#include "engine/scene/Singleton.h"

namespace pelmora {

void SimpleToggleView::Awake() {
    ClaimInstance(Instance, *this);
}

void SimpleToggleView::SetToggle(bool value) {
    isOn = value;
    for (Node* shown : {onStateObj, cloud, aurora, atmosphere}) SetActive(shown, value);
    SetActive(offStateObj, !value);
    if (planetSpin) planetSpin->degreesPerSimDay = ChosenRate();
}

void PauseSpin() {
    const SimpleToggleView* view = SimpleToggleView::Instance;
    if (view && view->planetSpin) view->planetSpin->degreesPerSimDay = view->offRotationDegPerDay;
}

void RestoreSpin() {
    const SimpleToggleView* view = SimpleToggleView::Instance;
    if (view && view->planetSpin && !view->spinHolder) view->planetSpin->degreesPerSimDay = view->ChosenRate();
}

void HoldSpin(Component& holder) {
    // Holding changes no rate by itself, and a later holder replaces the earlier one.
    if (SimpleToggleView* view = SimpleToggleView::Instance) view->spinHolder = holder;
}

void ReleaseSpin(const Component& holder) {
    SimpleToggleView* view = SimpleToggleView::Instance;
    // Only the present holder can let go. This doesn't set the rate, so RestoreSpin has to come
    // after it.
    if (view && view->spinHolder == &holder) view->spinHolder = nullptr;
}

} // namespace pelmora
