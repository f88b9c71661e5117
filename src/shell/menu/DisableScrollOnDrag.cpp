/*
 * Hold acts only on a change, so OnDisable can't switch on a list that this control never stopped.
 */
#include "shell/menu/DisableScrollOnDrag.h"

namespace pelmora {

void DisableScrollOnDrag::Hold(bool value) {
    if (!scrollRect || holding == value) return;
    holding = value;
    scrollRect->SetEnabled(!holding);
}

} // namespace pelmora
