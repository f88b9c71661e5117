#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/WorldTest.h"

namespace pelmora {

/// A world with a camera at the origin and a renderer that draws it offscreen.
class PictureTest : public WorldTest {
protected:
    static constexpr int side = 128; ///< Of the square picture, in pixels.

    PictureTest();

    /// Replaces the graphics context and the renderer, and leaves the world as it is.
    void RestartGraphics();
    void Draw(const Overlay& overlay = {});
    /// Of the last picture, in sRGB and from the bottom left.
    Color PixelAt(Vector2 point) const;
    Color CentrePixel() const { return PixelAt({side / 2.0f, side / 2.0f}); }

    Camera& camera = Make<Camera>();

private:
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    Renderer::Picture picture;
};

/// How bright a colour looks, by the sRGB weights of its channels.
inline float Luminance(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

void PrintTo(Color color, std::ostream* out);

} // namespace pelmora
