/*
 * Adds a public click event to the press state that `Control` keeps.
 */
#pragma once

#include "engine/ui/Control.h"

namespace pelmora {

class Button : public Cloneable<Button, Control> {
public:
    Event<> onClick;

private:
    void OnClick(const PointerEvent&) override;
};

} // namespace pelmora
