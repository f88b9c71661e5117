#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>

namespace pelmora {

class CloneMap;
class Collider;
class Node;

/// One behaviour of a node. Within a phase of the frame, components run in the order in which they were made.
class Component : public Referable {
public:
    Component() = default;
    /// For `Clone`: the copy keeps the enabled flag and starts its life afresh.
    Component(const Component& original) : Referable(original), enabled(original.enabled) {}

    Node& node() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    /// Enabled, awake, and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }
    void SetEnabled(bool value);
    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs the first step before it returns. The routine goes on while this is disabled, pauses while the node is
    /// inactive, and ends with this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls `action` once, in scaled seconds.
    RoutineHandle After(float seconds, std::function<void()> action);
    /// Calls `action` after `delay` (in the next frame for 0) and then at every `interval`, in scaled seconds.
    RoutineHandle Every(float delay, float interval, std::function<void()> action);

    /// Logs what `action` throws instead of letting it end the frame.
    template <class Action>
    void Guarded(Action&& action) {
        try {
            action();
        } catch (const std::exception& failure) {
            Report(failure);
        }
    }

protected:
    /// Once, when the node is first active in the hierarchy, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    // A component that does not override a phase drops out of it at the first call, so overrides never call these.
    virtual void FixedUpdate() { idlePhases |= Fixed; }
    virtual void Update() { idlePhases |= Normal; }
    virtual void LateUpdate() { idlePhases |= Late; }
    virtual void OnDisable() {}
    /// Only after `Awake`. References to this, and to the rest of a node that is going, still hold.
    virtual void OnDestroy() {}

    /// When a collider of this node begins to touch `other`, one of the two being a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// These three also reach components that are not awake.
    virtual void OnAttached() {}
    virtual void OnParentChanged() {}
    /// A child came, went, changed its place among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// Null for a component that clones of its node do without. See `Cloneable`.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// Called on a clone, to point its references into the cloned subtree.
    virtual void Remap(const CloneMap& /*map*/) {}

private:
    friend class CloneMap;
    friend class Node;
    friend class PhysicsWorld;
    friend class World;
    enum Phase : std::uint8_t { Fixed = 1, Normal = 2, Late = 4 };

    void Refresh();
    void Shutdown();
    void Report(const std::exception& failure) const;

    Node* owner = nullptr;
    std::uint64_t serial = 0; ///< Its place in the order of making.
    std::uint8_t idlePhases = 0;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool ending = false;
};

} // namespace pelmora
