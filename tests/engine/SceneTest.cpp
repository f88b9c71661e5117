/*
 * Exercises the life of nodes and components, references, events, routines, resource loading and
 * background work. Lifecycle tests have components write their callbacks into one shared list,
 * which a test takes and empties between steps, so each expectation covers just what happened
 * since the last. Routine tests count passes instead. The last tests need no world and check work
 * spread over threads.
 */
#include "engine/scene/Background.h"
#include "engine/scene/Parallel.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace pelmora {
namespace {

using testing::ElementsAre;

/// Writes down its callbacks, as "a.Awake".
struct Witness : Component {
    // Note follows this pointer unchecked, so it must be set before the first callback. Build and
    // Instantiate make that possible by holding Awake back until the node is complete.
    std::vector<std::string>* calls = nullptr;

    void Note(const std::string& call) { calls->push_back(node().name + '.' + call); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

// Lives outside the fixture, so a callback made while the fixture is being torn down still finds
// it.
std::vector<std::string> calls;

struct SceneTest : WorldTest {
    SceneTest() { calls.clear(); }
    // Hands over the list and leaves an empty one behind.
    static std::vector<std::string> Taken() { return std::exchange(calls, {}); }
    static Node& Watched(Node& node) {
        node.Add<Witness>().calls = &calls;
        return node;
    }
};

TEST_F(SceneTest, ComponentsWakeAfterTheBuildAndRunInTheOrderOfMaking) {
    Node* hidden = nullptr;
    world().Build([&] {
        Node& parent = World::Create("b");
        // The child gets its component before the parent does, so "a" comes before "b" below: the
        // order of adding counts, not the hierarchy.
        Watched(parent.CreateChild("a"));
        Watched(parent);
        hidden = &Watched(parent.CreateChild("c"));
        hidden->SetActive(false);
    });
    EXPECT_THAT(Taken(), ElementsAre("a.Awake", "a.Enable", "b.Awake", "b.Enable"));
    RunFrames();
    // Every Start comes before the first Update. "c" is inactive and has not even woken.
    EXPECT_THAT(Taken(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));

    hidden->Parent()->SetActive(false);
    // Under an inactive parent this calls nothing. "c" wakes only when the parent returns, while
    // the others, awake already, are just enabled again.
    hidden->SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("a.Disable", "b.Disable"));
    hidden->Parent()->SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("a.Enable", "b.Enable", "c.Awake", "c.Enable"));
}

TEST_F(SceneTest, DestructionIsDeferredAndEmptiesReferences) {
    const Ref<Node> node = Instantiate({"a", Watched});
    const Ref<Witness> witness = node->Get<Witness>();
    const Ref<Node> child = node->CreateChild("child");
    node->Destroy(0.5f);
    // Asking twice, and for a child of a doomed node as well, must not destroy anything twice.
    node->Destroy(0.5f);
    child->Destroy(0.5f);
    RunSeconds(0.4f);
    EXPECT_TRUE(node && witness && child);
    RunSeconds(0.2f);
    EXPECT_FALSE(node || witness || child);
    EXPECT_EQ(std::ranges::count(calls, "a.Destroy"), 1);
    // An emptied reference throws when it is used instead of reaching into freed memory.
    EXPECT_THROW(node->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, AFailingComponentIsLoggedAndTheFrameGoesOn) {
    struct Failing : Component {
        void Update() override { throw std::runtime_error("broken"); }
    };
    // Made before the witness, so it throws first and the witness's Update shows that the frame
    // went on.
    Make<Failing>();
    Instantiate({"a", Watched});
    RunFrames();
    EXPECT_TRUE(Logged("broken"));
    EXPECT_EQ(calls.back(), "a.Update");
}

TEST_F(SceneTest, ASceneLoadKeepsOnlyWhatAskedToStay) {
    world().AddScene("Next", [] { World::Create("new"); });
    World::Create("old");
    World::Create("kept").KeepAcrossScenes();
    World::LoadScene("Next");
    // Loading waits for the next frame; until then the old scene is still there.
    EXPECT_TRUE(World::FindNode("old"));
    RunFrames();
    EXPECT_FALSE(World::FindNode("old"));
    EXPECT_TRUE(World::FindNode("kept") && World::FindNode("new"));
}

TEST_F(SceneTest, PathsSeeInactiveChildrenAndOddNames) {
    Node& root = World::Create("root");
    root.CreateChild("Tunami Result");
    // This name differs from its sibling's by a trailing space alone. Names are matched exactly,
    // and the dot in the child's has no special meaning.
    Node& odd = root.CreateChild("Tunami Result ").CreateChild("x0.1");
    odd.Parent()->SetActive(false);
    EXPECT_EQ(root.Find("Tunami Result /x0.1"), &odd);
    EXPECT_EQ(root.Find("Tunami Result/x0.1"), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    Node& parent = World::Create("parent");
    parent.SetLocalScale(Vector3::one * 10);
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    Node& node = World::Create("node");
    node.SetPosition({20, 0, 0});
    node.SetParent(&parent, KeepPose::World);
    // The parent turns its forward axis to world x and scales by 10, so 20 along x becomes 2 along
    // the local z.
    EXPECT_THAT(node.LocalPosition(), IsNear(Vector3{0, 0, 2}, 1e-4));
    EXPECT_THAT(node.WorldScale(), IsNear(Vector3::one, 1e-5));
    parent.SetPosition({0, 5, 0});
    EXPECT_THAT(node.Position(), IsNear(Vector3{20, 5, 0}, 1e-4));
    node.SetParent(nullptr, KeepPose::Local);
    // Without a parent the local numbers are the world ones, so the node jumps to (0, 0, 2).
    EXPECT_THAT(node.Position(), IsNear(Vector3{0, 0, 2}, 1e-4));
}

TEST_F(SceneTest, EventsCallASnapshotButNoDestroyedOwner) {
    Event<> event;
    Referable first, second;
    auto third = std::make_unique<Referable>();
    event.Add(&first, [&] {
        calls.emplace_back("first");
        // The running call goes through a snapshot, so "second" is still called after its removal.
        // The third owner is destroyed here, and its handler is skipped.
        event.Remove(&second);
        third.reset();
    });
    event.Add(&second, [] { calls.emplace_back("second"); });
    event.Add(third.get(), [] { calls.emplace_back("third"); });
    event.Bind(&second, [] { calls.emplace_back("bound"); });
    event();
    EXPECT_THAT(Taken(), ElementsAre("first", "second", "bound"));
    event.RemoveAll();
    event();
    // RemoveAll drops what was added but leaves what was bound.
    EXPECT_THAT(Taken(), ElementsAre("bound"));
}

struct Counter : Component {
    int steps = 0;
    RoutineHandle handle;

    // Counts one pass a frame. A `stopAt` of 0 never matches, as the count begins at 1; 1 would
    // come too early, since the first pass runs before StartRoutine has returned the handle. The
    // shared pointer lives as long as the coroutine's frame, so its use count shows when that is
    // freed.
    Routine Count(int stopAt, std::shared_ptr<int> /*held*/ = {}) {
        while (true) {
            if (++steps == stopAt) handle.Stop();
            co_await Wait::NextFrame();
        }
    }
    Routine Inner() {
        co_await Wait::Seconds(1);
        throw std::runtime_error("inner");
    }
    Routine Outer() {
        try {
            co_await Inner();
        } catch (const std::runtime_error&) {
            steps = 1;
        }
        // The wait stands after the handler because C++ forbids co_await inside a catch block.
        co_await Wait::RealSeconds(1);
        steps = 2;
    }
};

TEST_F(SceneTest, ARoutineStartsAtOnceAndMayStopItself) {
    auto& counter = Make<Counter>();
    counter.handle = counter.StartRoutine(counter.Count(3));
    EXPECT_EQ(counter.steps, 1);
    RunFrames(10);
    EXPECT_EQ(counter.steps, 3);
}

TEST_F(SceneTest, ARoutinePausesWithItsNodeAndEndsWithItsComponent) {
    auto& counter = Make<Counter>();
    const auto held = std::make_shared<int>();
    const RoutineHandle handle = counter.StartRoutine(counter.Count(0, held));
    counter.SetEnabled(false);
    RunFrames(2);
    counter.node().SetActive(false);
    RunFrames(5);
    counter.node().SetActive(true);
    RunFrames(1);
    // One pass at the start, two while only the component is disabled, none while the node is
    // inactive and one after its return.
    EXPECT_EQ(counter.steps, 4);
    counter.Destroy();
    RunFrames(1);
    EXPECT_FALSE(handle);
    // Only the test's own pointer is left, so the coroutine's frame is gone and not just stopped.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(SceneTest, NestedRoutinesWaitInTheirOwnTimeAndPassExceptionsUp) {
    auto& counter = Make<Counter>();
    Time::scale = 2;
    counter.StartRoutine(counter.Outer());
    // At double speed the inner second of game time takes 0.5 s, so nothing has happened at 0.45.
    // The outer wait then runs in real time until about 1.5 s: still 1 at 1.4 s, and 2 at 1.6 s.
    RunSeconds(0.45f);
    EXPECT_EQ(counter.steps, 0);
    RunSeconds(0.95f);
    EXPECT_EQ(counter.steps, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(counter.steps, 2);
}

TEST_F(SceneTest, ResourcesLoadAsideOnAWorkerThreadAndPassTheirFailureOn) {
    const std::thread::id game = std::this_thread::get_id();
    std::atomic<std::thread::id> maker;
    // Refers to the local `maker`, so it may run only while this test does. It runs on a worker
    // thread, hence the atomic.
    Resources::Register<std::string>("Aside", [&] {
        maker = std::this_thread::get_id();
        return std::make_shared<std::string>("made");
    });
    Resources::Register<std::string>("Broken",
                                     []() -> std::shared_ptr<std::string> { throw std::runtime_error("no"); });

    auto request = Resources::LoadAsync<std::string>("Aside");
    while (!request.Ready()) std::this_thread::yield();
    EXPECT_EQ(*request.Take(), "made");
    EXPECT_TRUE(maker.load() != game);
    // A name asked for with the wrong type, like an unknown name, yields null and not an
    // exception.
    EXPECT_EQ(Resources::LoadAsync<int>("Aside").Take(), nullptr);
    EXPECT_EQ(Resources::LoadAsync<std::string>("Nothing").Take(), nullptr);
    EXPECT_THROW(Resources::LoadAsync<std::string>("Broken").Take(), std::runtime_error);

    // What a load in the game has kept is handed over as it is.
    const auto kept = Resources::Load<std::string>("Aside");
    // The maker builds a new string on every run, so the same pointer means that it was not run
    // again.
    EXPECT_EQ(Resources::LoadAsync<std::string>("Aside").Take(), kept);
    Resources::Clear();
}

// Where frames are counted rather than timed, how long a job takes must not change the run: each is ready from the
// frame after its start, neither sooner on a quiet machine nor later on a busy one.
TEST(BackgroundPace, APacedJobIsReadyJustWhenItsFrameHasEnded) {
    BackgroundPace::SetPaced(true);
    std::atomic<bool> slowDone = false;
    Background<int> quick([] { return 1; });
    Background<int> slow([&slowDone] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        slowDone = true;
        return 2;
    });
    Background<int> failing([]() -> int { throw std::runtime_error("no"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The job has most likely finished during the sleep, but a paced job reports ready only after
    // Settle.
    EXPECT_FALSE(quick.Ready());
    EXPECT_FALSE(failing.Ready());

    BackgroundPace::Settle();
    // Settle waited for the 200 ms job instead of leaving it for a later frame.
    EXPECT_TRUE(slowDone);
    EXPECT_TRUE(quick.Ready() && slow.Ready() && failing.Ready());
    EXPECT_EQ(quick.Take() + slow.Take(), 3);
    EXPECT_THROW(failing.Take(), std::runtime_error);
    // The pace is shared by all background jobs and must be put back for later tests. A failed
    // EXPECT still lets the run get here.
    BackgroundPace::SetPaced(false);
}

TEST(ForEachRange, EveryIndexIsVisitedOnceInRangesThatMeetEndToEnd) {
    for (const std::size_t count : std::initializer_list<std::size_t>{0, 1, 4095, 100'003}) {
        std::vector<std::atomic<int>> visits(count);
        std::mutex lock;
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        ForEachRange(count, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) ++visits[i];
            // Ranges may be handled on several threads at once. The counters are atomic, but the
            // list needs the lock.
            const std::scoped_lock locked(lock);
            ranges.emplace_back(begin, end);
        });
        EXPECT_TRUE(std::ranges::all_of(visits, [](const std::atomic<int>& n) { return n == 1; })) << count;
        // Ranges finish in any order. Once sorted, each must begin where the one before it ended,
        // without gap or overlap.
        std::ranges::sort(ranges);
        for (std::size_t i = 1; i < ranges.size(); ++i) EXPECT_EQ(ranges[i - 1].second, ranges[i].first) << count;
        // A single hardware thread, or an unknown number, reported as 0, gives no reason to split,
        // and small counts may stay in one range.
        if (std::thread::hardware_concurrency() > 1 && count > 10'000) {
            EXPECT_GT(ranges.size(), 1u);
        }
    }
}

} // namespace
} // namespace pelmora
