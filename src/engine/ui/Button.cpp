/*
 * Passes a click on to the listeners while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace pelmora {

void Button::OnClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

} // namespace pelmora
