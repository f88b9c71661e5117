#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Makes objects of one kind: `build` gives a bare node its components and children. False while unset.
struct Template {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// Builds an object at the local origin of `parent`, or as a root. It wakes when it is whole.
Node& Instantiate(const Template& source, Node* parent = nullptr);
/// The same at a pose in the world.
Node& Instantiate(const Template& source, Vector3 position, Quaternion rotation = {}, Node* parent = nullptr);

} // namespace pelmora
