#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Label.h"

// The interface is a quiet instrument panel. Sizes are canvas units on an 8-unit grid, 1080 to the screen's height.
namespace pelmora::theme {

constexpr Color panel = Color::Hex(0x0B1422, 0.88f);
constexpr Color popup = Color::Hex(0x0E1A2B, 0.97f); ///< Lies over other text, so it lets less through.
constexpr Color card = Color::Hex(0x1A2A41, 0.8f);
constexpr Color key = Color::Hex(0x263B58);
constexpr Color well = Color::Hex(0x060C16, 0.7f);
constexpr Color line = Color::Hex(0xA7BBCA, 0.16f);
constexpr Color scrim = Color::Hex(0x02050A, 0.6f);
constexpr Color text = Color::Hex(0xE6EEF7);
constexpr Color muted = Color::Hex(0xA7BBCA);
constexpr Color ink = Color::Hex(0x07111D); ///< Text on a bright fill.
constexpr Color shadow = Color::Hex(0x02050A, 0.85f); ///< Under text that stands over the scene itself.
constexpr Color accent = Color::Hex(0x4FC3F7);
constexpr Color coin = Color::Hex(0xFFB74D);
constexpr Color danger = Color::Hex(0xEF5350);

constexpr float corner = 16;
constexpr float margin = 16; ///< From the screen's edge, and between panels.
constexpr float inset = 24; ///< Inside a panel.
constexpr float touch = 80; ///< The least size of anything that is pressed.
constexpr float topBarHeight = 88;
constexpr float belowTopBar = margin + topBarHeight + margin;
constexpr float menuWidth = 560;

/// One line that shrinks rather than overflow.
constexpr TextStyle Line(float size, Align align = Align::Start, Font font = Font::Regular) {
    return {.size = size, .minSize = size * 0.6f, .font = font, .horizontal = align, .wrap = false};
}

/// Wraps, and asks a layout for the height that it needs.
constexpr TextStyle Paragraph(float size = 26, Align align = Align::Start, Font font = Font::Regular) {
    return {.size = size, .font = font, .horizontal = align, .vertical = Align::Start, .lineSpacing = 1.3f};
}

} // namespace pelmora::theme

// What is drawn over the main canvas's own panels and popups, from the bottom up.
namespace pelmora::order {

constexpr int attendance = 10, shop = 20, page = 30, tutorial = 40, toast = 50, adCard = 60, adOverlay = 70;

} // namespace pelmora::order

// Anchors for `Placement::At`.
namespace pelmora::anchor {

constexpr Vector2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
constexpr Vector2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
constexpr Vector2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};

} // namespace pelmora::anchor
