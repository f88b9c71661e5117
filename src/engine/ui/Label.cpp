/*
 * Keeps the work on a text in two stages: shaping, which needs the text and the font, and fitting
 * into lines, which also needs the style and the box. The setters drop the stages that they make
 * stale, and Shaped and Block rebuild them on demand. A change also invalidates the layout, since
 * the label's wishes come from the same text.
 */
#include "engine/ui/Label.h"

namespace pelmora {
namespace {

/// The part of its size that a text may shrink to.
float ShrinkLimit(const TextStyle& style) {
    // A minimum of 12 for a size of 24 gives 0.5; without a minimum the text may not shrink.
    return style.minSize > 0 ? std::min(style.minSize / style.size, 1.0f) : 1;
}

} // namespace

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    shaped.reset();
    Changed();
}

void Label::SetStyle(const TextStyle& value) {
    if (style == value) return;
    // Shaping takes nothing of the style but the font, so a new size or colour keeps it.
    if (style.font != value.font) shaped.reset();
    style = value;
    Changed();
}

void Label::Changed() {
    block.reset();
    RectOf(node()).InvalidateLayout();
}

bool Label::Overflows() {
    UiRect::RunPendingLayouts();
    return Block().overflows;
}

const ShapedText& Label::Shaped() {
    if (!shaped) shaped = ShapeText(text, style.font);
    return *shaped;
}

const TextBlock& Label::Block() {
    const Vector2 box = RectOf(node()).Size();
    // The box is compared as well, because a layout can resize the node without a call to Changed.
    if (!block || block->box != box) block = TextBlock::Fit(Shaped(), style, box);
    return *block;
}

Extent Label::WishedWidth() {
    const float unwrapped = TextBlock::Fit(Shaped(), style, {infinity, infinity}).width;
    const float narrowest = style.wrap ? LongestWord(Shaped()) * style.size : unwrapped;
    return {narrowest * ShrinkLimit(style), unwrapped};
}

Extent Label::WishedHeight(float width) {
    const float height = TextBlock::Fit(Shaped(), style, {width, infinity}).height;
    return {height * ShrinkLimit(style), height};
}

} // namespace pelmora
