#include "engine/platform/Window.h"

#include "engine/input/Screen.h"
#include "engine/platform/InputEvents.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/core.h>
#include <stdexcept>

namespace pelmora {
namespace {

[[noreturn]] void ThrowNoGraphics(std::string_view reason) {
    throw std::runtime_error(fmt::format("OpenGL ES 3.1 is not available ({}). Update the graphics driver, or install "
                                         "libegl-mesa0, libgles2 and libgl1-mesa-dri.",
                                         reason));
}

Uint32 FlagsFor(Window::Mode mode) {
    constexpr Uint32 common = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == Window::Mode::Fullscreen ? common | SDL_WINDOW_FULLSCREEN_DESKTOP : common;
}

/// A touchpad moves the mouse, and reports its fingers besides.
bool IsFromTouchpad(const SDL_Event& event) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return false;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
    return device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

} // namespace

Window::Video::Video(Mode mode) {
    // A finger and the mouse are both read as touches, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Nobody would take the quit event that they post.
    }

    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (mode == Mode::Offscreen) {
        if (!started) ThrowNoGraphics(SDL_GetError());
        return;
    }
    // Without a display SDL quietly takes a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || driver == "offscreen" || driver == "dummy") {
        SDL_Quit();
        throw std::runtime_error("There is no display. Start the game from a desktop, or set DISPLAY.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Mode mode, int width, int height)
    : video(mode), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The window only ever gets a finished picture.

    window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, FlagsFor(mode)));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) ThrowNoGraphics(SDL_GetError());
    if (epoxy_gl_version() < 31) ThrowNoGraphics("the driver offers an older one");
    if (mode == Mode::Offscreen) return;

    SDL_SetWindowMinimumSize(window.get(), 480, 360);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput(); // Or an input method would take the letter keys.
}

bool Window::PollEvents() {
    SDL_PumpEvents();
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    SDL_GL_GetDrawableSize(window.get(), &pixelWidth, &pixelHeight);
    Screen::Resize(std::max(pixelWidth, 1), std::max(pixelHeight, 1));

    const Vector2 size{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (!IsFromTouchpad(event)) PassToInput(event, size);
    }
    return true;
}

void Window::WaitForEvent() {
    // With a limit, because a signal to quit does not always end the wait.
    SDL_WaitEventTimeout(nullptr, 250);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window.get());
}

int Window::GraphicsMemoryMb() {
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        glGetIntegerv(GL_GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX, &kilobytes);
        if (kilobytes > 0) return kilobytes / 1024;
    }
    // Much shared memory says nothing of a fast card.
    return std::min(SDL_GetSystemRAM() / 2, 4000);
}

} // namespace pelmora
