#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/LayoutSettings.h"

namespace pelmora {

struct StackSettings {
    enum class Axis { Vertical, Horizontal };

    Axis axis = Axis::Vertical;
    Padding padding;
    float spacing = 0;
    Align horizontal = Align::Start;
    Align vertical = Align::Start;
    bool expandWidth = true; ///< Children grow to fill the room; along the axis only while none is flexible.
    bool expandHeight = false;
};

/// Sets the active children in a column or a row. A child that wishes for no size keeps the one it was placed with.
class StackLayout : public Cloneable<StackLayout, LayoutSettings<StackSettings>>, public Arranger {
    Extent WishedWidth(Children children) const override;
    Extent WishedHeight(Children children, float width) const override;
    std::vector<Rect> Arrange(Children children, Vector2 size) const override;
};

} // namespace pelmora
