#pragma once

#include "engine/ui/UiRect.h"

namespace pelmora {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 Size() const { return {left + right, top + bottom}; }
    bool operator==(const Padding&) const = default;
};

/// A component that implements it places the children of its node.
class Arranger {
public:
    using Children = const std::vector<UiRect*>&;

    virtual ~Arranger() = default;
    virtual Extent WishedWidth(Children children) const = 0;
    virtual Extent WishedHeight(Children children, float width) const = 0;
    /// A box for each child, measured right and down from the top left.
    virtual std::vector<Rect> Arrange(Children children, Vector2 size) const = 0;
};

} // namespace pelmora
