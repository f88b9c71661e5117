#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace pelmora {

/// A window with a current OpenGL ES 3.1 context. It keeps `Screen` at its size and hands its events to `Input`.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        Offscreen, ///< Needs no display, shows nothing and has no events.
    };

    /// Throws one line that says what to do when there is no display or no such context.
    Window(const std::string& title, Mode mode, int width = 1280, int height = 720);

    /// Takes the events that are waiting, and tells whether the window is still open.
    bool PollEvents();
    /// Sleeps until there is an event to take, or for a short while.
    static void WaitForEvent();
    bool IsMinimised() const;
    /// Shows what was drawn, at the display's pace.
    void Swap();

    /// Of the graphics card, or the part of the machine's memory that may stand in for it.
    static int GraphicsMemoryMb();

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace pelmora
