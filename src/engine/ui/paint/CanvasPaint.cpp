/*
 * Paints the graphics on show into one overlay with a brush shared by all canvases. A pass first
 * works out which graphics are tinted by the state of a control, then goes through the collected
 * items in order, sets the brush's frame and clip for each, and draws it as a label or an image.
 * If the mask atlas fills up on the way, the pass is incomplete and the whole painting is repeated
 * with more room.
 */
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Device.h"
#include "engine/text/Icons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ShownGraphics.h"
#include "engine/ui/paint/Brush.h"

namespace pelmora {
namespace {

/// What the state of a control, and the groups above, do to a graphic's colours.
struct Tint {
    float lighten = 0;
    float brightness = 1;
    float alpha = 1;

    Color operator()(Color color) const {
        // Lightening comes before scaling, because scaling alone leaves black as it is. Hovered, a
        // channel of 0.5 becomes 0.52 and then 0.598. Alpha is taken from the original colour,
        // untouched by both steps.
        return Lerp(color, Color::white, lighten).Scaled(brightness).WithAlpha(color.a * alpha);
    }
};

constexpr Tint hoveredTint{.lighten = 0.04f, .brightness = 1.15f};
constexpr Tint pressedTint{.brightness = 0.75f};
constexpr Tint disabledTint{.alpha = 0.4f};

/// Asked at each draw, since a control may also slide away from under a mouse that lies still.
const Control* HoveredControl(const ShownGraphics& shown) {
    // Nothing counts as hovered on mobile devices or while the primary input is held.
    if (Device::Get().isMobile || Input::Primary()) return nullptr;
    const Graphic* graphic = shown.At(Input::PointerPosition());
    return graphic ? graphic->node().GetInParents<Control>() : nullptr;
}

std::unordered_map<const Graphic*, Tint> StateTints(const ShownGraphics& shown) {
    std::unordered_map<const Graphic*, Tint> tints;
    const Control* hovered = HoveredControl(shown);
    for (const Control* control : shown.controls) {
        if (!control->showsState) continue;
        const bool disabled = !control->IsInteractable();
        // Controls at rest get no entry, and PaintAll gives their graphics a plain tint.
        if (!disabled && !control->IsPressed() && control != hovered) continue;
        const Graphic* target = control->target ? control->target.Get() : control->node().Get<Graphic>();
        // Disabled goes before pressed, and pressed before hovered.
        tints[target] = disabled ? disabledTint : control->IsPressed() ? pressedTint : hoveredTint;
    }
    return tints;
}

bool Touches(Rect a, Rect b) {
    // Strict comparisons: boxes that merely share an edge do not touch.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void PaintImage(Brush& brush, const Image& image, Tint tint) {
    const PixelFrame& frame = brush.frame;
    // Quad divides by the frame's size, so an empty frame must not get further.
    if (frame.size.x <= 0 || frame.size.y <= 0) return;
    const Color color = tint(image.color);
    const float radius = image.cornerRadius * frame.LeastScale();
    // A custom material replaces icon, texture, fill and border alike. Its alpha is tested here
    // because Custom draws whatever it gets.
    if (image.material) {
        if (color.a > 0) brush.Custom(image.material, color);
        return;
    }
    if (!image.sprite.icon.empty()) {
        // An icon fills the square of one em that stands on the baseline.
        const float aspect = frame.scale.x / frame.scale.y;
        // Size counts in vertical pixels, and the width follows from the aspect. A frame of 60 by
        // 40 with equal scales gets an icon of 40 with its pen at (10, 0), which centres it.
        const float size = std::min(frame.size.x / aspect, frame.size.y);
        const Vector2 pen = (frame.size - Vector2{size * aspect, size}) / 2;
        if (const auto glyph = IconGlyph(image.sprite.icon)) brush.Glyph(Typeface::Icons(), glyph, size, pen, color);
    } else if (image.sprite.texture) {
        brush.Picture(image.sprite.texture, color, radius);
    } else {
        brush.Box(color, radius);
    }
    // Drawn after the fill so that it lies on top, with the same radius so that the curves match.
    if (image.borderWidth > 0) brush.Box(tint(image.borderColor), radius, image.borderWidth * frame.LeastScale());
}

/// Line by line, so that the fade at the edge of a list takes the lines one after another.
void PaintLabel(Brush& brush, Label& label, Tint tint, const ShownGraphics::Fade& fade) {
    const PixelFrame& frame = brush.frame;
    const TextBlock& block = label.Block();
    const ShapedText& glyphs = label.Shaped();
    const Vector2 em = frame.scale * block.size;
    // Down and to the right by whole pixels, at least one: an em of 40 gives 2.4, rounded to 2.
    const Vector2 shadowShift = Vector2{1, -1} * std::max(1.0f, std::round(0.06f * em.y));
    for (std::size_t row = 0; row < block.lines.size(); ++row) {
        const TextBlock::Line& line = block.lines[row];
        const Vector2 start = block.LineStart(row, label.Style()) * frame.scale;
        const Vector2 screenStart = frame.ToScreen(start);
        // An em is added on all sides, as letters reach above, below and beside the line's start
        // and end.
        const Rect reach{screenStart - em, screenStart + Vector2{line.width * frame.scale.x, 0} + em};
        // This box is upright on the screen and would not cover a turned line, so turned text is
        // not skipped here.
        if (frame.upright && !Touches(reach, brush.clip)) continue;
        Tint lineTint = tint;
        // Measured at the middle of a small letter.
        lineTint.alpha *= fade.At(frame.ToScreen(start + Vector2{0, 0.35f * em.y}).y);
        if (lineTint.alpha <= 0) continue;
        // Multiplied by the label's own alpha, so that the shadow fades along with the text.
        const Color shade = lineTint(label.shadow.WithAlpha(label.shadow.a * label.color.a));

        // The pen is a copy, so shadow and letters each begin at their own start.
        const auto ink = [&](Vector2 pen, const auto& colorOf) {
            for (const ShapedGlyph& glyph : std::span(glyphs).subspan(line.first, line.end - line.first)) {
                if (glyph.HasInk())
                    brush.Glyph(*glyph.face, glyph.index, em.y, pen + glyph.offset * em, colorOf(glyph));
                // Glyphs without ink, such as spaces, still move the pen.
                pen.x += glyph.advance * em.x;
            }
        };
        // The whole line's shadow comes first, or it would fall across letters already drawn.
        if (label.shadow.a > 0) ink(start + shadowShift, [shade](const ShapedGlyph&) { return shade; });
        ink(start, [&](const ShapedGlyph& glyph) {
            return lineTint(glyph.color ? glyph.color->WithAlpha(glyph.color->a * label.color.a) : label.color);
        });
    }
}

/// False when the atlas had no room for all of it.
bool PaintAll(Brush& brush, const ShownGraphics& shown) {
    // A repeated pass must start from an empty mesh and pick up the atlas's current texture.
    brush.Begin();
    const auto tints = StateTints(shown);
    for (const auto& [graphic, rect, setting] : shown.items) {
        const auto state = tints.find(graphic);
        Tint tint = state == tints.end() ? Tint{} : state->second;
        tint.alpha *= setting.alpha;
        brush.frame = PixelFrame::Of(*rect);
        brush.clip = setting.clip;
        // Invisible graphics, and those scaled to almost nothing, are skipped before any mask is
        // made for them.
        if (tint.alpha <= 0 || brush.frame.LeastScale() <= directionEpsilon) continue;

        // Labels do their own clipping and fading for each line, while an image fades as a whole,
        // by the height of its centre.
        if (auto* label = dynamic_cast<Label*>(graphic)) {
            PaintLabel(brush, *label, tint, setting.fade);
        } else if (auto* image = dynamic_cast<Image*>(graphic); image && Touches(rect->ScreenRect(), setting.clip)) {
            tint.alpha *= setting.fade.At(rect->ScreenRect().Center().y);
            if (tint.alpha > 0) PaintImage(brush, *image, tint);
        }
    }
    return !brush.atlas.IsFull();
}

/// A resource, so that its atlas and mesh go with the engine.
Brush& SharedBrush() {
    const std::string name = "Canvas brush";
    if (!Resources::Load<Brush>(name)) Resources::Register<Brush>(name, [] { return std::make_shared<Brush>(); });
    return *Resources::Load<Brush>(name);
}

} // namespace

const Overlay& Canvas::Paint() {
    Brush& brush = SharedBrush();
    const ShownGraphics shown = ShownGraphics::Collect();
    if (!PaintAll(brush, shown)) {
        // First drop what earlier frames left there; grow only when one frame alone needs more.
        brush.atlas.Clear();
        // Paints before it grows, so the loop ends either with a complete pass or, at the largest
        // atlas, with a result that lacks some masks.
        while (!PaintAll(brush, shown) && brush.atlas.Grow()) {
        }
    }
    return brush.Result();
}

} // namespace pelmora
