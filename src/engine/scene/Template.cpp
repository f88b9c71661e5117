/*
 * Builds a node from a template while it is inactive, and activates it only when its components,
 * children and pose are in place.
 */
#include "engine/scene/Template.h"

#include "engine/scene/World.h"

namespace pelmora {
namespace {

Node& BuildAsleep(const Template& source, Node* parent) {
    Node& node = parent ? parent->CreateChild(source.name) : World::Create(source.name);
    node.SetActive(false);
    source.build(node);
    return node;
}

} // namespace

Node& Instantiate(const Template& source, Node* parent) {
    Node& node = BuildAsleep(source, parent);
    node.SetActive(true);
    return node;
}

Node& Instantiate(const Template& source, Vector3 position, Quaternion rotation, Node* parent) {
    Node& node = BuildAsleep(source, parent);
    // Set after the build, so this pose replaces any that the build gave the node.
    node.SetPosition(position);
    node.SetRotation(rotation);
    node.SetActive(true);
    return node;
}

} // namespace pelmora
