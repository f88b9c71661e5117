/*
 * Keeps track of attached canvases, fits the outermost ones to the screen and runs the layout step
 * of a frame. Scale and sorting out of roots both go by the nearest canvas above, so an inner
 * canvas takes over its root's scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/scene/Log.h"
#include "engine/ui/ShownGraphics.h"

namespace pelmora {
namespace {

// Entries can be null until the next canvas is attached, so readers must test them.
std::vector<Ref<Canvas>> canvases;

Canvas* CanvasAbove(const Canvas& canvas) {
    const Node* parent = canvas.node().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

} // namespace

float Canvas::ScaleFactor() const {
    const Canvas* above = CanvasAbove(*this);
    // A screen 1440 high gives 1440 / 1080, about 1.33. The lower bound of one pixel keeps the
    // scale above zero, as `CoverScreen` divides by it.
    return above ? above->ScaleFactor() : std::max(Screen::Size().y, 1.0f) / referenceHeight;
}

Canvas& Canvas::RootCanvas() {
    Canvas* above = CanvasAbove(*this);
    return above ? above->RootCanvas() : *this;
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases)
        if (canvas && !CanvasAbove(*canvas)) roots.push_back(canvas);
    return roots;
}

void Canvas::OnAttached() {
    std::erase(canvases, nullptr);
    canvases.emplace_back(this);
    RectOf(node());
    if (!CanvasAbove(*this)) CoverScreen();
}

void Canvas::CoverScreen() {
    const float scale = ScaleFactor();
    if (node().LocalScale().x != scale) node().SetLocalScale(Vector3::one * scale);
    RectOf(node()).Place({.position = Screen::Size() / 2, .size = {Screen::Size().x / scale, referenceHeight}});
}

void Canvas::UpdateLayout() {
    for (Canvas* root : Roots()) root->CoverScreen();
    UiRect::RunPendingLayouts();
}

void Canvas::PrepareToDraw() {
    UpdateLayout();
    try {
        OnBeforeDraw();
    } catch (const std::exception& failure) {
        Log::Error("[UI] A listener failed before the canvases were drawn: {}", failure.what());
    }
    // Listeners may have changed texts or sizes, so this second pass lets those changes show in
    // the same frame.
    UiRect::RunPendingLayouts();
}

Graphic* Canvas::GraphicAt(Vector2 point) {
    return ShownGraphics::Collect().At(point);
}

} // namespace pelmora
