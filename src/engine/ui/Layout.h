#pragma once

#include "engine/ui/Label.h"

namespace pelmora {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// What a node asks of the layout above it, over what its label or own layout would. Negative values ask nothing.
struct SizeWish {
    Vector2 min{-1, -1};
    Vector2 preferred{-1, -1};
    Vector2 flexible{-1, -1}; ///< Its share of the room that is left over.
    bool ignored = false; ///< The layout leaves it alone.
};

/// Settings that lay the interface out again whenever they are edited: `layout.Edit().spacing = 8`.
template <class Settings>
class LayoutSettings : public Component {
public:
    const Settings& Get() const { return settings; }
    Settings& Edit();

private:
    Settings settings;
};

class LayoutElement : public Cloneable<LayoutElement, LayoutSettings<SizeWish>> {};

struct StackSettings {
    enum class Axis { Vertical, Horizontal };

    Axis axis = Axis::Vertical;
    Padding padding;
    float spacing = 0;
    Align horizontal = Align::Start;
    Align vertical = Align::Start;
    bool expandWidth = true; ///< Children grow to fill the room.
    bool expandHeight = false;
};

/// Sets the active children in a column or a row. A child that wishes for no size keeps the one it was placed with.
class StackLayout : public Cloneable<StackLayout, LayoutSettings<StackSettings>> {};

struct GridSettings {
    Padding padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int columns = 1;
};

/// Sets the active children in equal cells, from the top left.
class GridLayout : public Cloneable<GridLayout, LayoutSettings<GridSettings>> {};

struct FitSettings {
    bool width = false;
    bool height = true;
};

/// Gives its node the size that its label or layout prefers.
class ContentFitter : public Cloneable<ContentFitter, LayoutSettings<FitSettings>> {};

} // namespace pelmora
