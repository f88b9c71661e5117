/*
 * Walks the shown canvases from parent to child and lists their graphics, each with the clip,
 * fade, alpha and press setting that the nodes above hand down. A parent comes before its
 * children, and canvases with a higher sorting order come later. At searches the list from its
 * end, so that a press reaches what is in front. The items hold plain pointers, so a list must not
 * outlive the components in it.
 */
#include "engine/ui/ShownGraphics.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace pelmora {
namespace {

Rect WholeScreen() {
    return {{}, Screen::Size()};
}

Rect Overlap(Rect a, Rect b) {
    const Vector2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    // Rectangles that do not meet give an empty one, not a negative one: 0 to 10 with 20 to 30
    // gives a minimum of 20 and a maximum of Clamp(10, 20, 30) = 20.
    return {min, {Clamp(a.max.x, min.x, std::max(min.x, b.max.x)), Clamp(a.max.y, min.y, std::max(min.y, b.max.y))}};
}

// The setting is passed by value, so what a node changes reaches its children but not its
// siblings.
void Visit(Node& node, ShownGraphics::Setting setting, ShownGraphics& shown) {
    const std::size_t first = shown.items.size();
    const UiRect* rect = nullptr;
    const ClipRect* clips = nullptr;
    // This runs for every shown node at every draw, and comparing exact types is much cheaper than casting.
    for (const auto& owned : node.Components()) {
        Component& component = *owned;
        const std::type_info& type = typeid(component);
        if (type == typeid(UiRect)) {
            rect = &static_cast<UiRect&>(component);
        } else if (!component.IsEnabled()) {
            // A disabled canvas takes back the graphics already added for its node, and its
            // children are not visited.
            if (type == typeid(Canvas)) return shown.items.resize(first);
        } else if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            shown.items.push_back({graphic});
        } else if (auto* control = dynamic_cast<Control*>(&component)) {
            shown.controls.push_back(control);
        } else if (type == typeid(Canvas)) {
            // A canvas within another starts again from the whole screen, so its graphics escape
            // the clips above it, while alpha and the press setting still carry over.
            setting.sortingOrder = static_cast<Canvas&>(component).sortingOrder;
            setting.clip = WholeScreen();
        } else if (type == typeid(CanvasGroup)) {
            setting.alpha *= Clamp01(static_cast<CanvasGroup&>(component).alpha);
            setting.takesPresses &= static_cast<CanvasGroup&>(component).takesPresses;
        } else {
            if (type == typeid(ClipRect)) clips = &static_cast<ClipRect&>(component);
        }
    }
    // Waits for the end of the loop, because the rectangle, a canvas or a group may come after the
    // graphic among the components. The node's own clip is applied only below, so it cuts the
    // children and not this node's graphics.
    for (std::size_t i = first; i < shown.items.size(); ++i) shown.items[i] = {shown.items[i].graphic, rect, setting};
    if (clips && rect) {
        const Rect screen = rect->ScreenRect();
        setting.clip = Overlap(setting.clip, screen);
        // Pixels for a canvas unit: 400 units shown over 800 pixels give 2, and a fade of 30 units
        // then covers 60 pixels. A rectangle without height gives 0, which means no fade.
        const float pixels = rect->Size().y > 0 ? screen.Size().y / rect->Size().y : 0;
        if (clips->fadeBottom > 0)
            setting.fade.bottom = screen.min.y, setting.fade.bottomLength = clips->fadeBottom * pixels;
        if (clips->fadeTop > 0) setting.fade.top = screen.max.y, setting.fade.topLength = clips->fadeTop * pixels;
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i).IsActive()) Visit(node.Child(i), setting, shown);
}

bool FiltersAgree(const Node& node, Vector2 point) {
    // One enabled filter that refuses is enough to let the press through.
    return std::ranges::all_of(node.Components(), [point](const auto& component) {
        const auto* filter = dynamic_cast<const PressFilter*>(component.get());
        return !filter || !component->IsEnabled() || filter->TakesPressAt(point);
    });
}

} // namespace

float ShownGraphics::Fade::At(float y) const {
    float shown = 1;
    // With a fade of 60 pixels, a height 15 pixels above the edge shows a quarter. Where both
    // fades overlap, the lower share counts.
    if (bottomLength > 0) shown = std::min(shown, Clamp01((y - bottom) / bottomLength));
    if (topLength > 0) shown = std::min(shown, Clamp01((top - y) / topLength));
    return shown;
}

ShownGraphics ShownGraphics::Collect() {
    Canvas::UpdateLayout();
    ShownGraphics shown;
    for (const Canvas* canvas : Canvas::Roots())
        if (canvas->node().IsActiveInHierarchy()) Visit(canvas->node(), {}, shown);
    // A stable sort, so that graphics of equal order keep the order of the walk.
    std::ranges::stable_sort(shown.items, {}, [](const Item& item) { return item.setting.sortingOrder; });
    return shown;
}

Graphic* ShownGraphics::At(Vector2 point) const {
    const auto hit = std::find_if(items.rbegin(), items.rend(), [point](const Item& item) {
        // The filters come last, so they are asked only about a graphic that the point really
        // hits.
        return item.graphic->takesPresses && item.setting.takesPresses && item.setting.clip.Contains(point) &&
               item.rect->ContainsScreenPoint(point) && FiltersAgree(item.graphic->node(), point);
    });
    return hit == items.rend() ? nullptr : hit->graphic;
}

} // namespace pelmora
