#pragma once

#include "engine/ui/Arranger.h"
#include "engine/ui/LayoutSettings.h"

namespace pelmora {

struct GridSettings {
    Padding padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int columns = 1;
};

/// Sets the active children in equal cells, from the top left.
class GridLayout : public Cloneable<GridLayout, LayoutSettings<GridSettings>>, public Arranger {
    Extent WishedWidth(Children children) const override;
    Extent WishedHeight(Children children, float width) const override;
    std::vector<Rect> Arrange(Children children, Vector2 size) const override;
};

} // namespace pelmora
