#pragma once

#include "engine/scene/Component.h"

namespace pelmora {

/// A cyclone menu laid out by hand on the disaster page. Without a complete one the launcher clones the earthquake's.
class CycloneMenuView : public Cloneable<CycloneMenuView> {
public:
    Ref<Node> entry;
    Ref<Node> categoryButtons;
    Ref<Node> categorySettings;
    Ref<Node> execute;
    Ref<Node> confirmation;

    bool IsComplete() const { return entry && categoryButtons && categorySettings && execute && confirmation; }
};

} // namespace pelmora
