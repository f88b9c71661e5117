/*
 * Keeps the nodes and components of the current world and drives each frame: physics, updates,
 * routines, late updates, drawing, end-of-frame routines, destruction, and last a pending scene
 * switch. Destruction has two stages: doomed objects are shut down and moved into expired, and
 * Bury then takes them off the component lists and frees them. Until then the raw pointers in
 * those lists stay valid. Static members reach the world through Get, which throws when there is
 * none.
 */
#include "engine/scene/World.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

#include <stdexcept>

namespace pelmora {
namespace {

World* current = nullptr;

template <class Predicate>
void CollectNodes(const std::vector<Node*>& nodes, Inactive inactive, Predicate matches, std::vector<Node*>& found) {
    for (Node* node : nodes) {
        // Skipping an inactive node skips its whole subtree too. Matches are gathered depth first,
        // parent before children, and FindNode takes the first in that order.
        if (!node->IsActive() && inactive == Inactive::Skip) continue;
        if (matches(*node)) found.push_back(node);
        CollectNodes(node->Children(), inactive, matches, found);
    }
}

} // namespace

World::World() {
    if (current) throw std::logic_error("There is a world already.");
    current = this;
    Time::scale = 1;
    Time::delta = Time::realDelta = 0;
    Time::now = Time::realNow = 0;
    Time::frame = 0;
}

World::~World() {
    // The newest first, so that what outlived scene loads also outlives its users.
    while (!roots.empty()) DestroyNow({roots.back().get()});
    Bury();
    current = nullptr;
}

World& World::Get() {
    if (!current) throw std::logic_error("There is no world.");
    return *current;
}

void World::AddScene(std::string name, std::function<void()> build) {
    scenes.push_back({std::move(name), std::move(build)});
}

void World::Build(const std::function<void()>& build) {
    const std::size_t first = components.size();
    building = true;
    build();
    building = false;
    // What the build made starts at index first. The size is read again on each round, so
    // components added while others wake are refreshed as well.
    for (std::size_t i = first; i < components.size(); ++i) components[i]->Refresh();
}

void World::RunFrame(float realSeconds) {
    ++Time::frame;
    // A frame of 0.25 seconds gives a realDelta of 0.1 and, at a scale of 0.5, a delta of 0.05;
    // realNow still advances by the full 0.25.
    Time::realDelta = Clamp(realSeconds, 0, Time::maxDelta);
    Time::delta = Time::realDelta * Time::scale;
    Time::realNow += std::max(realSeconds, 0.0f);
    Time::now += Time::delta;

    OnFrameStart();
    RunPhysics();
    RunPhase(updatePhase);
    routines.Run(false);
    RunPhase(latePhase);
    OnLayout();
    OnDraw();
    routines.Run(true);
    DestroyDoomed();
    if (pendingScene) SwitchScene();
}

void World::RunStarts() {
    while (!pendingStarts.empty()) {
        // The queue is emptied before any Start runs, so whatever a Start adds lands in the next
        // round. Sorting by serial keeps the order of registration, and setting started before the
        // call keeps a component queued twice from starting twice.
        std::vector<Ref<Component>> starting = std::exchange(pendingStarts, {});
        std::erase(starting, nullptr);
        std::ranges::sort(starting, {}, [](const Ref<Component>& component) { return component->serial; });
        for (Component* component : starting)
            if (component->running && !std::exchange(component->started, true))
                component->Guarded([component] { component->Start(); });
    }
}

void World::RunPhysics() {
    RunStarts();
    // Phases run from here see the fixed step as delta. The debt carries over between frames: with
    // none owed, a delta of 0.05 makes two steps and leaves 0.01.
    const float frameDelta = std::exchange(Time::delta, Time::fixedDelta);
    for (physicsDebt += frameDelta; physicsDebt >= Time::fixedDelta; physicsDebt -= Time::fixedDelta) {
        RunPhase(fixedPhase);
        OnPhysicsStep();
    }
    Time::delta = frameDelta;
}

void World::RunPhase(PhaseList& list) {
    RunStarts();
    // The count is fixed beforehand, so a component registered during this phase first takes part
    // in a later run of it.
    for (std::size_t i = 0, count = list.members.size(); i < count; ++i) {
        Component& component = *list.members[i];
        if (component.running && component.started) component.Guarded([&] { (component.*list.callback)(); });
    }
    std::erase_if(list.members, [&list](const Component* component) { return component->idlePhases & list.phase; });
}

void World::Register(Component& component) {
    component.serial = nextSerial++;
    for (auto* list : {&components, &fixedPhase.members, &updatePhase.members, &latePhase.members})
        list->push_back(&component);
}

void World::DestroyDoomed() {
    // Shutting something down may doom more, so rounds go on until nothing is due. Nodes whose
    // time lies ahead stay queued.
    while (true) {
        std::vector<Ref<Node>> due;
        std::erase_if(doomedNodes, [&due](const DoomedNode& doomed) {
            if (doomed.when <= Time::now) due.push_back(doomed.node);
            return doomed.when <= Time::now;
        });
        if (due.empty() && doomedComponents.empty()) break;
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            Component* component = doomed;
            if (!component) continue;
            component->Shutdown();
            component->Expire();
            auto& owned = component->owner->components;
            const auto place = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
            // Ownership moves to expired instead of ending here, because the component lists hold
            // raw pointers until Bury prunes them.
            expired.push_back(std::move(*place));
            owned.erase(place);
        }
        DestroyNow(due);
    }
    Bury();
}

/// Shuts all of them down before any expires, so that they can still reach each other while they do.
void World::DestroyNow(const std::vector<Ref<Node>>& nodes) {
    for (bool again = true; again;) { // A component that shuts down may add another.
        again = false;
        for (const Node* node : nodes) {
            if (!node) continue;
            for (Component* component : node->ComponentsInSubtree(Inactive::Include)) {
                // The loop ends after a pass in which every component was already ending, so
                // Shutdown can be called more than once on the same component.
                again |= !component->ending;
                component->Shutdown();
            }
        }
    }
    for (Node* node : nodes) {
        if (!node) continue;
        for (Component* component : node->ComponentsInSubtree(Inactive::Include)) component->StopAllRoutines();
        expired.push_back(node->Detach());
        node->ExpireSubtree();
    }
}

void World::Bury() {
    if (expired.empty()) return;
    // IsAlive reads the components, so the lists must be pruned while expired still holds their
    // memory.
    for (auto* list : {&components, &fixedPhase.members, &updatePhase.members, &latePhase.members})
        std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
    expired.clear();
}

void World::LoadScene(std::string_view name) {
    World& world = Get();
    const auto scene = std::ranges::find(world.scenes, name, &Scene::name);
    if (scene == world.scenes.end()) return Log::Error("[Scene] There is no scene \"{}\".", name);
    // Only the index is noted here, so a later request in the same frame replaces this one.
    world.pendingScene = scene - world.scenes.begin();
}

void World::LoadScene(int index) {
    LoadScene(Get().scenes.at(static_cast<std::size_t>(index)).name);
}

void World::SwitchScene() {
    // Clearing pendingScene first lets a LoadScene made during the build stand for the next frame.
    const Scene& scene = scenes[*std::exchange(pendingScene, std::nullopt)];
    std::vector<Ref<Node>> leaving;
    for (const auto& root : roots)
        if (!root->persistent) leaving.emplace_back(root.get());
    DestroyNow(leaving);
    DestroyDoomed();
    sceneName = scene.name;
    ++sceneLoads;
    Build(scene.build);
    DestroyDoomed(); // The new copies of whatever was kept remove themselves as they wake.
}

Node& World::Create(std::string name) {
    return *Get().roots.emplace_back(new Node(std::move(name)));
}

std::vector<Node*> World::Roots() {
    std::vector<Node*> all;
    for (const auto& root : Get().roots) all.push_back(root.get());
    return all;
}

Node* World::FindNode(std::string_view name, Inactive inactive) {
    std::vector<Node*> found;
    const auto named = [name](const Node& node) { return node.name == name; };
    CollectNodes(Roots(), inactive, named, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> World::FindTagged(std::string_view tag) {
    std::vector<Node*> found;
    const auto tagged = [tag](const Node& node) { return node.tag == tag; };
    CollectNodes(Roots(), Inactive::Skip, tagged, found);
    return found;
}

std::vector<Component*> World::Components(Inactive inactive) {
    std::vector<Component*> all;
    for (Component* component : Get().components)
        if (component->IsAlive() && (inactive == Inactive::Include || component->node().IsActiveInHierarchy()))
            all.push_back(component);
    return all;
}

} // namespace pelmora
