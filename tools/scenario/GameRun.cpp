#include "GameRun.h"

#include "Script.h"
#include "app/Game.h"
#include "engine/input/Screen.h"
#include "engine/scene/BackgroundPace.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"

#include <stb_image_write.h>

namespace pelmora {
namespace {

/// The start-up scene may ask for the main scene a second time, half a second after the first.
constexpr int settlingFrames = 40;
constexpr int longestStart = 30 * GameRun::framesPerSecond;

/// What changes in the frames that are no measure of play.
std::pair<int, int> SceneAndQuality() {
    return {World::Get().SceneLoadCount(), Preferences::GetInt("GraphicsQualityLevel", -1)};
}

} // namespace

GameRun::GameRun(RunOptions runOptions)
    : options(std::move(runOptions)), data(options.dataFolder),
      window("Scenario", Window::Mode::Offscreen, options.width, options.height) {
    if (options.timings) Assets::Verify(); // A part of the real program's start.

    Device& device = Device::Get();
    device.utcNow = [this, first = device.utcNow()] {
        return first + std::chrono::milliseconds(framesRun * 1000 / framesPerSecond);
    };
    device.language = options.locale;
    device.identifier = options.deviceId;
    device.dataFolder = data.Path();
    device.random = Random(options.seed);
    // The frames run faster or slower than real time with the machine's load: a worker thread must not outrun them.
    BackgroundPace::SetPaced(true);
}

void GameRun::OpenEngine() {
    engine.emplace();
    Screen::Resize(options.width, options.height);
    Preferences::Open(data.PreferencesFile());
}

void GameRun::EditStoredData(const std::function<void()>& edit) {
    OpenEngine();
    edit();
    Quit();
}

void GameRun::Start() {
    OpenEngine();
    World& world = engine->world();
    world.OnDraw.Add(&world, [this] { Draw(); });
    StartGame(world);

    for (int frame = 0, settled = 0; settled < settlingFrames; ++frame) {
        if (frame == longestStart) Fail("the main scene did not come; the game is in \"{}\"", world.SceneName());
        const int loads = world.SceneLoadCount();
        untimedFrames = 1;
        RunFrames();
        settled = world.SceneName() == "MainScene" && world.SceneLoadCount() == loads ? settled + 1 : 0;
        if (settled > 0) timings.MarkStarted();
    }
}

void GameRun::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(options.timings);
}

void GameRun::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * framesPerSecond));
}

void GameRun::RunDrawnFrame() {
    RunFrame(true);
}

void GameRun::RunFrame(bool drawn) {
    drawsFrame = drawn;
    ++framesRun;
    const std::pair before = SceneAndQuality();
    const auto began = Timings::Clock::now();
    engine->world().RunFrame(1.0f / framesPerSecond);
    const Timings::Milliseconds whole = Timings::Clock::now() - began;
    BackgroundPace::Settle(); // Out of the timings: on a phone the work goes on beside the frames.

    // What a frame loads at its end starts, and is uploaded, in the next.
    if (SceneAndQuality() != before) untimedFrames = 2;
    if (untimedFrames > 0)
        --untimedFrames;
    else if (options.timings)
        timings.AddFrame(whole, drawing);
}

void GameRun::Draw() {
    if (!drawsFrame) return renderer.RunPendingWork();
    const auto began = Timings::Clock::now();
    renderer.Draw(Canvas::Paint());
    renderer.Finish();
    drawing = Timings::Clock::now() - began;
}

void GameRun::SaveShot(const std::string& name) {
    RunDrawnFrame();
    const Renderer::Picture picture = renderer.Capture();
    const std::filesystem::path file = PathInside(options.shotFolder, name + ".png");
    std::filesystem::create_directories(file.parent_path());
    stbi_write_force_png_filter = 1; // Trying all five on every row takes longer than drawing.
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.pixels.data(), 0))
        Fail("{} cannot be written", file.string());
}

} // namespace pelmora
