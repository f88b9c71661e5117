#pragma once

#include "engine/Engine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pelmora {

/// An empty world on a made-up device with a data folder of its own. An error line that the test does not claim with
/// `Logged` fails it.
class WorldTest : public testing::Test, public Referable {
protected:
    static constexpr float frameSeconds = 1.0f / 60;

    WorldTest();
    ~WorldTest() override;

    World& world() { return engine->world(); }
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Whether a line that holds `text` was logged since the last time that this was asked.
    bool Logged(std::string_view text);

    /// A component on a new root, which wakes after `setUp` has had it.
    template <class T>
    T& Make(const std::function<void(T&)>& setUp = [](T&) {}) {
        Node& node = World::Create("Test object");
        node.SetActive(false);
        T& component = node.Add<T>();
        setUp(component);
        node.SetActive(true);
        return component;
    }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    std::vector<Line> lines;
    std::optional<Engine> engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

void PrintTo(Vector2 v, std::ostream* out);
void PrintTo(Vector3 v, std::ostream* out);

} // namespace pelmora
