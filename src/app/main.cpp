/*
 * Reads the command line, builds the window, renderer, audio and engine, and runs frames until the
 * window closes. Options pass from Run to Play, whose locals own everything and are destroyed in
 * reverse order when the loop ends. The exit code is 0 after a normal end, 2 for a bad command
 * line and 1 for an exception that reaches main.
 */
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Machine.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"

#include <CLI/CLI.hpp>

namespace pelmora {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    bool fullscreen = false;
    std::string locale;
    std::string dataFolder;
};

void RunUntilClosed(World& world, Window& window, const AudioOutput& audio) {
    bool resting = false;
    for (auto last = Clock::now(); window.PollEvents();) {
        // True only when the state changes, so the pause and the save run once for each switch and
        // not on every pass.
        if (resting != window.IsMinimised()) {
            resting = !resting;
            LOG_INFO("[Window] {}", resting ? "Minimised: resting." : "Restored.");
            audio.SetPaused(resting);
            Preferences::Save(); // A game that is out of sight may be ended without warning.
        }
        if (resting) {
            Window::WaitForEvent();
            // Moves the clock along during the rest. Otherwise the first frame after a minute out
            // of sight would be given a step of 60 s.
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        // The exchange stores the new time and yields the old one: passes at 10.000 s and 10.016 s
        // give a step of 0.016 s.
        world.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

void Play(const Options& options) {
    KeepFreedMemory();
    const DataFolder data(options.dataFolder);
    Assets::Verify();
    Window window("Earth Pelmora", options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    Device::Get() = DescribeMachine(data.Path());
    // Must follow the assignment of the whole Device above, which would overwrite it.
    if (!options.locale.empty()) Device::Get().language = options.locale;
    Renderer renderer;
    const AudioOutput audio;

    Engine engine;
    Preferences::Open(data.PreferencesFile());
    World& world = engine.world();
    // The handler holds the renderer and the window by reference. Both are declared before the
    // engine and therefore outlive it.
    world.OnDraw.Add(&world, [&] {
        renderer.Draw(Canvas::Paint());
        renderer.Present();
        window.Swap();
    });
    StartGame(world);
    RunUntilClosed(world, window, audio);
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App program("Earth Pelmora, a planet disaster simulator.", "pelmora");
    program.set_version_flag("--version", "Earth Pelmora " PELMORA_VERSION, "Print the version and exit");
    program.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    program.add_option("--locale", options.locale, "The language, instead of the system's")
        ->check(CLI::IsMember({"en", "ko"}));
    program.add_option("--data-dir", options.dataFolder, "Where to keep the coins and settings")->type_name("DIR");
    program.add_flag("--verbose", Log::verbose, "Also log information lines");
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive as exceptions too. Success derives from
        // ParseError, so it has to be caught first.
        return program.exit(request);
    } catch (const CLI::ParseError& failure) {
        fmt::print(stderr, "pelmora: {}. See pelmora --help.\n", failure.what());
        return 2;
    }
    Play(options);
    return 0;
}

} // namespace
} // namespace pelmora

int main(int argc, char** argv) {
    try {
        return pelmora::Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "pelmora: %s\n", failure.what());
        return 1;
    }
}
