#pragma once

#include "engine/render/Overlay.h"

namespace pelmora {

/// Draws the world through OpenGL ES 3.1, whose context must be current for as long as this lives. One at a time.
class Renderer {
public:
    /// 8-bit RGBA, the top row first.
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
    };

    Renderer();
    ~Renderer();

    /// Runs what was asked of `Gpu`. `Draw` does so too.
    void RunPendingWork();
    /// Draws the main camera's view and then `overlay` into a picture of the screen's size, and waits for nothing.
    void Draw(const Overlay& overlay);
    /// Copies that picture to the window.
    void Present();
    /// Returns when the picture is really finished.
    void Finish();
    Picture Capture();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace pelmora
