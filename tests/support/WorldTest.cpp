/*
 * Sets up a fresh device, log listener and engine for each test, and steps the world in frames of
 * fixed length.
 */
#include "support/WorldTest.h"

#include "engine/storage/Device.h"

#include <unistd.h>

namespace pelmora {

WorldTest::WorldTest() {
    Device& device = Device::Get() = {};
    // The process id keeps test processes that run side by side out of each other's folders.
    device.dataFolder = std::filesystem::temp_directory_path() / fmt::format("pelmora-test-{}", getpid());
    std::filesystem::remove_all(device.dataFolder);
    std::filesystem::create_directories(device.dataFolder);

    Log::verbose = true;
    Log::printed = false;
    Log::OnLine.Add(this, [this](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
    engine.emplace();
}

WorldTest::~WorldTest() {
    // The engine goes first, so that errors logged during its shutdown are still in `lines` when
    // they are counted.
    engine.reset();
    for (const Line& line : lines)
        if (line.level == LogLevel::Error) ADD_FAILURE() << "An error was logged: " << line.text;
    std::error_code ignored;
    std::filesystem::remove_all(Device::Get().dataFolder, ignored);
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world().RunFrame(frameSeconds);
}

void WorldTest::RunSeconds(float seconds) {
    // Time is rounded to whole frames: 0.6 seconds are 36.
    RunFrames(RoundToInt(seconds / frameSeconds));
}

bool WorldTest::Logged(std::string_view text) {
    // Matching lines are erased, so a claimed error no longer fails the test.
    return std::erase_if(lines, [text](const Line& line) { return line.text.find(text) != std::string::npos; }) > 0;
}

void PrintTo(Vector2 v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}

void PrintTo(Vector3 v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

} // namespace pelmora
