#pragma once

#include "Timings.h"
#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace pelmora {

struct RunOptions {
    std::filesystem::path shotFolder = ".";
    std::filesystem::path dataFolder;
    int width = 1280, height = 720;
    std::string locale = "en";
    std::uint32_t seed = 1;
    std::string deviceId = "scenario-device";
    bool timings = false;
};

/// The real game, offscreen at a fixed 60 Hz, on a made-up device whose clock moves only with the frames. A worker
/// thread's job is done by the end of the frame that started it, so that a run is the same on a quiet or a busy
/// machine.
class GameRun {
public:
    static constexpr int framesPerSecond = 60;

    explicit GameRun(RunOptions options);

    /// Runs `edit` in an empty world on the game's stored data. The game must not be running.
    void EditStoredData(const std::function<void()>& edit);
    /// Starts the game, after quitting it if it runs, and returns when the main scene has come to stay.
    void Start();
    void Quit() { engine.reset(); }
    bool IsRunning() const { return engine.has_value(); }

    /// These are drawn only for the timings.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    void RunDrawnFrame();
    /// Runs a frame and writes it as NAME.png, within the folder for shots.
    void SaveShot(const std::string& name);

    const Timings& MeasuredTimings() const { return timings; }

private:
    void OpenEngine();
    void RunFrame(bool drawn);
    void Draw();

    RunOptions options;
    Timings timings;
    DataFolder data;
    Window window;
    Renderer renderer;
    std::optional<Engine> engine;
    std::int64_t framesRun = 0;
    bool drawsFrame = false;
    Timings::Milliseconds drawing{0}; ///< Of this frame.
    int untimedFrames = 0; ///< Still to come.
};

} // namespace pelmora
