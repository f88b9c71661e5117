#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace pelmora {

class World;

/// The enabled colliders and bodies, and their steps. One exists at a time, and it must outlive its world's nodes.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    PhysicsWorld(const PhysicsWorld&) = delete;
    ~PhysicsWorld();
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(const RigidBody& body) { std::erase(bodies, &body); }

    /// In the order in which they were enabled.
    const std::vector<Collider*>& Colliders() const { return colliders; }

private:
    /// A sphere on its way through the step.
    struct Sweep {
        SphereCollider* collider;
        std::uint64_t number; ///< Rises with every enabling, so that one which comes back makes its contacts anew.
        const RigidBody* body = nullptr;
        Vector3 center;
        Vector3 travel; ///< Since the last step.
        float radius = 0;
        float reach = 0; ///< From `center` to the farthest point that it covered.
        int steps = 0; ///< Counts to 2: in its first step it comes from nowhere.
    };
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        Ref<Collider> first, second;
    };
    struct Pose {
        Vector3 position;
        Quaternion rotation;

        bool operator==(const Pose&) const = default;
    };
    struct LeadingNode {
        Ref<Node> node;
        Pose stepped, shown;
    };

    void Step();
    void MoveBodies();
    void MeasureSweeps();
    std::vector<Contact> FindNewContacts();
    static bool Meet(const Sweep& a, const Sweep& b);
    static void Notify(Collider& collider, Collider& other);
    void LeadForDrawing();
    void TakeLeadBack();

    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    std::vector<Sweep> sweeps;
    std::vector<Pair> touching; ///< Sorted.
    std::vector<LeadingNode> leading;
    std::uint64_t nextNumber = 0;
    double steppedSeconds = 0;
};

} // namespace pelmora
