/*
 * Answers where a node is, whether it can be seen and whether a touch would arrive at it, by
 * walking the node tree and comparing screen rectangles. Paths are relative to a root canvas:
 * NodeAt looks them up and PathOf writes them. WhyOutOfReach builds on WhyHidden, and both return
 * a reason to print or nothing on success. A list row that is scrolled away is not hidden but can
 * be out of reach, so ScrollIntoView comes before a test of reach.
 */
#include "Sight.h"

#include "Script.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace pelmora {
namespace {

/// The nearest one that scrolls this node.
ScrollView* ScrollerOf(const Node& node) {
    ScrollView* view = node.GetInParents<ScrollView>();
    // A node beside the content, though under the view, does not move with it and so has no
    // scroller.
    return view && view->content && node.IsUnder(&view->content->node()) ? view : nullptr;
}

const Node* PressTaker(const Node* node) {
    while (node && !node->Get<PressHandler>()) node = node->Parent();
    return node;
}

std::string DescribeMissing(std::string_view path) {
    // Drops one name at a time from the end, so "A/B/C" tries "A/B" and then "A", and lists the
    // children of the first that exists. Stopping at position 0 keeps end - 1 from wrapping round.
    for (std::size_t end = path.rfind('/'); end != std::string_view::npos && end > 0; end = path.rfind('/', end - 1)) {
        for (const Node* canvas : RootCanvases()) {
            const Node* nearest = canvas->Find(path.substr(0, end));
            if (!nearest) continue;
            std::string children;
            for (const Node* child : nearest->Children()) children += fmt::format(" \"{}\"", child->name);
            return fmt::format("; {} holds{}", PathOf(*nearest), children.empty() ? " nothing" : children);
        }
    }
    return "";
}

} // namespace

std::vector<Node*> RootCanvases() {
    std::vector<Node*> roots;
    for (Canvas* canvas : World::FindAll<Canvas>(Inactive::Include))
        if (&canvas->RootCanvas() == canvas) roots.push_back(&canvas->node());
    return roots;
}

Node& NodeAt(std::string_view path) {
    for (const Node* canvas : RootCanvases())
        if (Node* node = canvas->Find(path)) return *node;
    Fail("there is no {}{}", path, DescribeMissing(path));
}

std::string PathOf(const Node& node) {
    Canvas* canvas = node.GetInParents<Canvas>();
    const Node* root = canvas ? &canvas->RootCanvas().node() : &node;
    // The 1 added takes off the separator after the root's path as well. A root canvas itself, or
    // a node under no canvas, keeps its full path.
    return root == &node ? node.Path() : node.Path().substr(root->Path().size() + 1);
}

std::optional<std::string> WhyHidden(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (!above->IsActive()) return fmt::format("{} is switched off", PathOf(*above));
        const CanvasGroup* group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->alpha < 0.01f) return fmt::format("{} is faded out", PathOf(*above));
    }
    const ScrollView* view = ScrollerOf(node);
    // A scrolled node is judged by its list's viewport, so a row far down counts as visible as
    // long as the list is on the screen.
    const UiRect* frame = view ? &view->Viewport() : node.Get<UiRect>();
    if (!frame) return std::nullopt;
    const Rect rect = frame->ScreenRect();
    const Vector2 end = Screen::Size() - Vector2{1, 1};
    // At least about a pixel must lie inside: on a screen 1080 wide, a rectangle that starts at
    // 1079.5 is off it.
    if (rect.max.x < 1 || rect.max.y < 1 || rect.min.x > end.x || rect.min.y > end.y) return "it is off the screen";
    return std::nullopt;
}

std::optional<std::string> WhyOutOfReach(const Node& node, Vector2 point) {
    if (auto hidden = WhyHidden(node)) return hidden;
    if (!Rect{{}, Screen::Size()}.Contains(point)) return "the place to touch is off the screen";
    const Graphic* top = Canvas::GraphicAt(point);
    if (!top) return "nothing there takes presses";
    const Node& touched = top->node();
    // The touch arrives if it meets the node or something under it, such as a button's label, or
    // if the nearest press handler at or above both is the same.
    if (touched.IsUnder(&node) || (PressTaker(&node) && PressTaker(&node) == PressTaker(&touched))) return std::nullopt;
    if (node.IsUnder(&touched)) return fmt::format("the touch falls through it to {}", PathOf(touched));
    return fmt::format("{} covers it", PathOf(touched));
}

void ScrollIntoView(const Node& node) {
    ScrollView* view = ScrollerOf(node);
    const UiRect* own = node.Get<UiRect>();
    if (!view || !own || !node.IsActiveInHierarchy()) return;
    view->StopMovement();
    const Rect frame = view->Viewport().ScreenRect();
    const Rect rect = own->ScreenRect();
    const float range = view->content->ScreenRect().Height() - frame.Height();
    if (range <= 0 || (rect.min.y >= frame.min.y && rect.max.y <= frame.max.y)) return;
    // Moves the row's center towards the frame's, as a share of the hidden height. With content of
    // 1000 in a frame of 400, a row 150 below the center shifts the position by -150 / 600 =
    // -0.25. The return above rules out a range of 0, and the clamp stops at the list's ends.
    view->SetVerticalPosition(Clamp01(view->VerticalPosition() + (rect.Center().y - frame.Center().y) / range));
}

Vector2 CenterOf(const Node& node) {
    const UiRect* rect = node.Get<UiRect>();
    if (!rect) Fail("{} has no rectangle", PathOf(node));
    return rect->ScreenRect().Center();
}

Label& VisibleLabelAt(std::string_view path) {
    const Node& node = NodeAt(path);
    if (const auto hidden = WhyHidden(node)) Fail("{} is hidden: {}", path, *hidden);
    Label* label = node.GetInChildren<Label>();
    if (!label || !label->IsEnabled()) Fail("{} shows no label", path);
    return *label;
}

std::vector<Label*> VisibleLabels() {
    std::vector<Label*> labels;
    for (const Node* canvas : RootCanvases())
        for (Label* label : canvas->GetAllInChildren<Label>())
            if (label->IsEnabled() && !label->Text().empty() && !WhyHidden(label->node())) labels.push_back(label);
    return labels;
}

} // namespace pelmora
