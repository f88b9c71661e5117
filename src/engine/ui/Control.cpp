/*
 * Climbs from the control's own node to the top; one enabled canvas group that is not interactable
 * overrules the control's own flag.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"

namespace pelmora {

bool Control::IsInteractable() const {
    for (const Node* above = &node(); above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable;
}

} // namespace pelmora
