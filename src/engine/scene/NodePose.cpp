/*
 * Stores the local pose and derives the world pose from it and the parents. The world matrix is
 * cached: setters mark it stale, and `LocalToWorld` rebuilds it when next asked. World setters
 * convert into the parent's space and then use the local ones.
 */
#include "engine/scene/Node.h"

namespace pelmora {

void Node::SetLocalPosition(Vector3 value) {
    localPosition = value;
    MarkMoved();
}

void Node::SetLocalRotation(Quaternion value) {
    localRotation = value.Normalized();
    MarkMoved();
}

void Node::SetLocalScale(Vector3 value) {
    localScale = value;
    MarkMoved();
}

void Node::MarkMoved() {
    // A stale node has only stale descendants, so the walk can end here.
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

const Matrix4& Node::LocalToWorld() const {
    if (std::exchange(moved, false)) {
        localToWorld = Matrix4::Compose(localPosition, localRotation, localScale);
        // This refreshes the ancestors too, so a fresh node never lies under a stale one, as
        // `MarkMoved` needs.
        if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
    }
    return localToWorld;
}

Quaternion Node::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Node::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

void Node::SetRotation(Quaternion value) {
    SetLocalRotation(parent ? parent->Rotation().Inverse() * value : value);
}

void Node::RotateLocal(Vector3 axis, float degrees) {
    SetLocalRotation(localRotation * Quaternion::AngleAxis(degrees, axis));
}

void Node::RotateWorld(Vector3 axis, float degrees) {
    RotateLocal(DirectionToLocal(axis), degrees);
}

} // namespace pelmora
