/*
 * Clones a subtree in stages: nodes first, then components, then references, then the attach
 * callbacks. The map filled by the first two stages is what Remap reads in the third.
 */
#include "engine/scene/Clone.h"

namespace pelmora {

Node& CloneMap::CloneTree(const Node& source, Node& parent) {
    CloneMap map;
    Node& root = map.CopyNodes(source, parent);
    // While the root is inactive, no copied component can wake before its references point into
    // the copy.
    root.SetActive(false);
    for (const Component* original : source.ComponentsInSubtree(Inactive::Include)) {
        const auto node = map.copies.find(&original->node());
        if (node == map.copies.end()) continue;
        if (auto copy = original->Clone())
            map.copies[original] = &static_cast<Node*>(node->second)->Adopt(std::move(copy));
    }
    // Only now that all are there: a component that adds what it needs beside it would else add a second one.
    const std::vector<Component*> copies = root.ComponentsInSubtree(Inactive::Include);
    for (Component* copy : copies) copy->Remap(map);
    for (Component* copy : copies) copy->OnAttached();
    root.SetActive(source.IsActive());
    return root;
}

Node& CloneMap::CopyNodes(const Node& source, Node& parent) {
    // The children are listed before the copy is made, so cloning a node into itself does not take
    // the copy for one of them.
    const std::vector<Node*> children = source.Children();
    Node& copy = parent.CreateChild(source.name);
    copies[&source] = &copy;
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    copy.SetActive(source.IsActive());
    for (const Node* child : children) CopyNodes(*child, copy);
    return copy;
}

} // namespace pelmora
