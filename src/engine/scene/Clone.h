#pragma once

#include "engine/scene/Node.h"

#include <unordered_map>

namespace pelmora {

/// Knows the copy of each node and component of a subtree that is being cloned.
class CloneMap {
public:
    /// Points `ref` at the copy of its target; a target outside the subtree stays.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (const auto copy = copies.find(ref.Get()); copy != copies.end()) ref = static_cast<T*>(copy->second);
    }

    /// Copies `source` and all below it to the end of `parent`'s children, with the local pose and the components
    /// that are `Cloneable`. The copy wakes when it is whole, and not at all while `parent` is inactive.
    static Node& CloneTree(const Node& source, Node& parent);

private:
    Node& CopyNodes(const Node& source, Node& parent);

    std::unordered_map<const Referable*, Referable*> copies;
};

/// Derive from it to be copied with the node: `class Slider : public Cloneable<Slider, Control>`.
/// A component with references into its own subtree also overrides `Remap`.
template <class Self, class Base = Component>
class Cloneable : public Base {
protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

private:
    Cloneable() = default; ///< Only `Self` derives from it, so that the cast in `Clone` holds.
    friend Self;
};

} // namespace pelmora
