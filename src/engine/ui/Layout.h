#pragma once

#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/StackLayout.h"

namespace pelmora {

/// What a node asks of the layout above it, over what its label or own layout would. Negative values ask nothing.
struct SizeWish {
    Vector2 min{-1, -1};
    Vector2 preferred{-1, -1};
    Vector2 flexible{-1, -1}; ///< Its share of the room that is left over.
    bool ignored = false; ///< The layout leaves it alone.
};

class LayoutElement : public Cloneable<LayoutElement, LayoutSettings<SizeWish>> {};

struct FitSettings {
    bool width = false;
    bool height = true;
};

/// Gives its node the size that its label or layout prefers.
class ContentFitter : public Cloneable<ContentFitter, LayoutSettings<FitSettings>> {};

} // namespace pelmora
