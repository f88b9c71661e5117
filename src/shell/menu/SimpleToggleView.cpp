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
    if (view && view->planetSpin) view->planetSpin->degreesPerSimDay = view->ChosenRate();
}

} // namespace pelmora
