/*
 * Keeps the scene tree, in which a parent owns its children and nodes without a parent sit in the
 * world's `roots`. Moves take a node out with `Detach`, which passes ownership to the caller, and
 * put it into the list that `SiblingList` picks. Whether a node is active in the hierarchy is
 * cached, so a change of parent or of `active` ends in `RefreshActivity`, which updates the flags
 * below and then the components. `Notify` tells a node's own components of changes around it.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace pelmora {

Node& Node::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> all;
    all.reserve(children.size());
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

Node& Node::CreateChild(std::string childName) {
    // Plain `new`, because `std::make_unique` cannot reach the private constructor.
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    child.activeInHierarchy = activeInHierarchy;
    Notify(&Component::OnChildrenChanged);
    return child;
}

void Node::SetParent(Node* newParent, KeepPose keep) {
    if (newParent == parent) return;
    // `IsUnder` also holds for the node itself. Without this check the subtree would own itself
    // and be cut off from the roots.
    if (newParent && newParent->IsUnder(this)) throw std::logic_error("\"" + name + "\" cannot be put under itself.");
    // The world pose must be read while the old parent is still in place.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    // `Detach` finds the list through `parent`, so it has to run before that changes.
    std::unique_ptr<Node> self = Detach();
    parent = newParent;
    SiblingList().push_back(std::move(self));
    // With `KeepPose::Local` nothing else here marks the cached matrices as stale.
    MarkMoved();
    if (keep == KeepPose::World) {
        const Vector3 above = parent ? parent->WorldScale() : Vector3::one;
        // A world scale of 6 under a parent scale of 2 becomes 3 locally. Under a scale of 0 the
        // world value is kept, which avoids a division by zero.
        const auto ratio = [](float a, float b) { return b == 0 ? a : a / b; };
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale({ratio(scale.x, above.x), ratio(scale.y, above.y), ratio(scale.z, above.z)});
    }
    Notify(&Component::OnParentChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

Node::Siblings& Node::SiblingList() const {
    return parent ? parent->children : World::Get().roots;
}

int Node::SiblingIndex() const {
    const Siblings& siblings = SiblingList();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    Siblings& siblings = SiblingList();
    // The size is taken after the node has left: among three siblings the index is limited to
    // 0..2, and a huge one means last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// The caller must store the result in a list again, or the node is deleted with it. While the old
// parent is notified, the node is in no list although `parent` is still set.
std::unique_ptr<Node> Node::Detach() {
    Siblings& siblings = SiblingList();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return self;
}

bool Node::IsUnder(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsUnder(ancestor));
}

Node* Node::Find(std::string_view path) const {
    for (const auto& child : children) {
        // A matching prefix is not enough: for "ab/c", a child "a" leaves "b/c", which does not
        // start with a slash, so the search moves on. It also moves on when a child matches but
        // its subtree does not, since siblings may share a name or hold a slash.
        if (!path.starts_with(child->name)) continue;
        const std::string_view rest = path.substr(child->name.size());
        if (rest.empty()) return child.get();
        if (Node* found = rest.front() == '/' ? child->Find(rest.substr(1)) : nullptr) return found;
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    if (Node* found = Find(path)) return *found;
    throw std::logic_error("\"" + Path() + "\" has nothing at \"" + std::string(path) + "\".");
}

std::string Node::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

/// Sets every flag below before the first callback, so that each sees the whole new state.
void Node::RefreshActivity() {
    // Switching a node under an inactive parent stops here, as nothing below it changes either.
    if (activeInHierarchy == (active && (!parent || parent->activeInHierarchy))) return;
    SpreadActivity();
    std::vector<Component*> affected = ComponentsInSubtree(Inactive::Include);
    // The subtree was gathered node by node; sorting restores the order of making across nodes.
    std::ranges::sort(affected, {}, &Component::serial);
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity() {
    // Reads the parent's flag, so a node must be set before its children.
    activeInHierarchy = active && (!parent || parent->activeInHierarchy);
    for (const auto& child : children) child->SpreadActivity();
}

void Node::Destroy(float delaySeconds) {
    // Only queues the node: at time 10 with a delay of 2, the entry is due at 12.
    World::Get().doomedNodes.push_back({this, Time::now + delaySeconds});
}

// Empties the references to the whole subtree but frees no memory.
void Node::ExpireSubtree() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireSubtree();
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    World::Get().Register(added);
    return added;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = Adopt(std::move(component));
    // `OnAttached` comes before `Refresh`, so before any waking that it brings.
    added.OnAttached();
    added.Refresh();
    return added;
}

std::vector<Component*> Node::ComponentsInSubtree(Inactive inactive) const {
    std::vector<Component*> all;
    CollectComponents(inactive, all);
    return all;
}

void Node::CollectComponents(Inactive inactive, std::vector<Component*>& all) const {
    for (const auto& component : components) all.push_back(component.get());
    // Only children are tested, so the node on which the search starts counts even when it is
    // inactive itself.
    for (const auto& child : children)
        if (child->active || inactive == Inactive::Include) child->CollectComponents(inactive, all);
}

void Node::Notify(void (Component::*change)()) {
    // Goes by index because a callback may add components, which could invalidate iterators; those
    // added are notified too.
    for (std::size_t i = 0; i < components.size(); ++i) (*components[i].*change)();
}

} // namespace pelmora
