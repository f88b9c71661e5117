/*
 * Draws the test world into an offscreen window and reads single pixels back from the captured
 * picture.
 */
#include "support/PictureTest.h"

#include "engine/input/Screen.h"

namespace pelmora {

PictureTest::PictureTest() {
    RestartGraphics();
}

void PictureTest::RestartGraphics() {
    // The renderer goes before the window whose graphics context it uses, and the new one needs
    // the new window.
    renderer.reset();
    window.emplace("Test", Window::Mode::Offscreen, side, side);
    renderer.emplace();
    Screen::Resize(side, side);
}

void PictureTest::Draw(const Overlay& overlay) {
    renderer->Draw(overlay);
    picture = renderer->Capture();
}

Color PictureTest::PixelAt(Vector2 point) const {
    // Rows are stored from the top while points count from the bottom: in 128 rows, y = 0 is row
    // 127.
    const int row = picture.height - 1 - FloorToInt(point.y);
    const auto at = static_cast<std::size_t>(4 * (row * picture.width + FloorToInt(point.x)));
    const auto channel = [&](std::size_t index) { return picture.pixels.at(at + index) / 255.0f; };
    return {channel(0), channel(1), channel(2)};
}

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

} // namespace pelmora
