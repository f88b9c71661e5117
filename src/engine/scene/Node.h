#pragma once

#include "engine/math/Matrix4.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace pelmora {

enum class Inactive : bool { Skip, Include };
enum class KeepPose : bool { Local, World };

/// An object of the scene: a named pose that owns its children and components. Make one with `World::Create`,
/// `CreateChild` or `Instantiate`.
class Node final : public Referable {
public:
    std::string name;
    std::string tag;
    int layer = 0; ///< 0..31; see `Layers`.

    Node* Parent() const { return parent; }
    Node& Root();
    /// A snapshot, so that the loop over it may rearrange them.
    std::vector<Node*> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    Node& CreateChild(std::string childName);
    /// Null makes it a root.
    void SetParent(Node* newParent, KeepPose keep);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for `ancestor` itself, too.
    bool IsUnder(const Node* ancestor) const;
    /// The descendant at "a/b/c", active or not; null when there is none. A name may itself hold a slash.
    Node* Find(std::string_view path) const;
    /// As `Find`, for a path that must exist: throws otherwise.
    Node& At(std::string_view path) const;
    std::string Path() const;

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    /// Takes effect at the end of the frame in which the scaled delay runs out; asking twice does no harm.
    void Destroy(float delaySeconds = 0);
    /// Lets this root outlive scene loads.
    void KeepAcrossScenes() { persistent = true; }
    bool IsKeptAcrossScenes() const { return persistent; }

    /// On a live node the component wakes before this returns; while a scene or template is built, after that.
    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    /// `T` may also be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The `T` on the descendant at `path`; null when either is missing.
    template <class T>
    T* Find(std::string_view path) const {
        const Node* found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }
    /// The nearest `T` on this node or above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// Every `T` on this node and below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        for (Component* component : ComponentsInSubtree(inactive))
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        const std::vector<T*> all = GetAllInChildren<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return LocalToWorld().Translation(); }
    Quaternion Rotation() const;
    /// Exact unless a rotation lies under an uneven scale.
    Vector3 WorldScale() const;
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void RotateLocal(Vector3 axis, float degrees);
    void RotateWorld(Vector3 axis, float degrees);

    /// Take the matrices once when converting many points.
    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 PointToWorld(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 PointToLocal(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }
    /// Directions are only rotated.
    Vector3 DirectionToWorld(Vector3 local) const { return Rotation() * local; }
    Vector3 DirectionToLocal(Vector3 world) const { return Rotation().Inverse() * world; }

private:
    friend class CloneMap;
    friend class World;
    using Siblings = std::vector<std::unique_ptr<Node>>;

    explicit Node(std::string name) : name(std::move(name)) {}
    /// Takes a component in without telling it yet.
    Component& Adopt(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInSubtree(Inactive inactive) const;
    void CollectComponents(Inactive inactive, std::vector<Component*>& all) const;
    Siblings& SiblingList() const;
    std::unique_ptr<Node> Detach();
    void Notify(void (Component::*change)());
    void RefreshActivity();
    void SpreadActivity();
    void MarkMoved();
    void ExpireSubtree();

    Node* parent = nullptr;
    Siblings children;
    std::vector<std::unique_ptr<Component>> components;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one;
    mutable Matrix4 localToWorld;
    mutable bool moved = true; ///< `localToWorld` is stale, and then so are those of all descendants.
    bool active = true;
    bool activeInHierarchy = true;
    bool persistent = false;
};

/// For the many references that a scene may leave unset.
inline void SetActive(Node* node, bool value) {
    if (node) node->SetActive(value);
}

inline void Destroy(Node* node, float delaySeconds = 0) {
    if (node) node->Destroy(delaySeconds);
}

} // namespace pelmora
