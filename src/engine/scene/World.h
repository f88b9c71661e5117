#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/RoutineScheduler.h"

namespace pelmora {

/// Owns every node and runs the frame. One exists at a time, and game code reaches it through the static members.
class World : public Referable {
public:
    /// Where the other parts of the engine join the frame.
    Event<> OnFrameStart; ///< Input, before anything else.
    Event<> OnPhysicsStep; ///< After each round of `FixedUpdate`.
    Event<> OnLayout; ///< After `LateUpdate`.
    Event<> OnDraw;

    World();
    ~World() override;
    static World& Get();

    /// Scenes are numbered in the order in which they are added.
    void AddScene(std::string name, std::function<void()> build);
    /// Runs `build`, and only then wakes what it made, so that every reference is set first.
    void Build(const std::function<void()>& build);
    void RunFrame(float realSeconds);
    const std::string& SceneName() const { return sceneName; }
    int SceneLoadCount() const { return sceneLoads; }

    /// At the end of the frame, replaces every root that is not kept across scenes.
    static void LoadScene(std::string_view name);
    static void LoadScene(int index);

    static Node& Create(std::string name);
    static std::vector<Node*> Roots();
    /// The first node of that name at any depth.
    static Node* FindNode(std::string_view name, Inactive inactive = Inactive::Skip);
    /// The active nodes with that tag.
    static std::vector<Node*> FindTagged(std::string_view tag);
    /// In the order of making. These walk the whole scene: look up once, not every frame.
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        for (Component* component : Components(inactive))
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }
    template <class T>
    static T* Find(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> all = FindAll<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Component;
    friend class Node;
    struct Scene {
        std::string name;
        std::function<void()> build;
    };
    struct DoomedNode {
        Ref<Node> node;
        double when;
    };
    struct PhaseList {
        Component::Phase phase;
        void (Component::*callback)();
        std::vector<Component*> members;
    };

    static std::vector<Component*> Components(Inactive inactive);
    void Register(Component& component);
    void RunStarts();
    void RunPhysics();
    void RunPhase(PhaseList& list);
    void DestroyDoomed();
    void DestroyNow(const std::vector<Ref<Node>>& nodes);
    void Bury();
    void SwitchScene();

    Node::Siblings roots;
    std::vector<Component*> components; ///< In the order of making.
    PhaseList fixedPhase{Component::Fixed, &Component::FixedUpdate};
    PhaseList updatePhase{Component::Normal, &Component::Update};
    PhaseList latePhase{Component::Late, &Component::LateUpdate};
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<DoomedNode> doomedNodes;
    std::vector<std::unique_ptr<Referable>> expired; ///< Freed by `Bury`, once no list points at them.
    RoutineScheduler routines;
    std::vector<Scene> scenes;
    std::optional<std::size_t> pendingScene;
    std::string sceneName;
    std::uint64_t nextSerial = 0;
    double physicsDebt = 0; ///< Seconds not yet stepped.
    int sceneLoads = 0;
    bool building = false;
};

} // namespace pelmora
