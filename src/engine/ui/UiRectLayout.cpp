/*
 * Finds out how much room rectangles wish for and hands out the boxes that layouts compute.
 * Invalidating a rectangle drops its remembered wishes and queues it in a list shared by all
 * rectangles; nothing is arranged until RunPendingLayouts empties that list. Each run first fits
 * the rectangle to its content, then arranges its children, whose changed sizes may queue further
 * layouts.
 */
#include "engine/ui/Layout.h"

// A change marks the path from its rectangle up through the layouts that hold it. Only that path is measured and
// arranged again, with whatever changes its size as a result; everything beside it answers from what it remembers.
namespace pelmora {
namespace {

std::vector<Ref<UiRect>> pending;

// Takes the first enabled component of the type and passes over disabled ones. The dynamic cast
// lets T be an interface such as Arranger.
template <class T>
T* Enabled(const Node& node) {
    for (const auto& component : node.Components())
        if (T* found = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) return found;
    return nullptr;
}

SizeWish WishOf(const Node& node) {
    const auto* element = Enabled<LayoutElement>(node);
    return element ? element->Get() : SizeWish{};
}

// Keeps the order of the node's children, which RunLayout relies on when it pairs them with boxes.
std::vector<UiRect*> ArrangedChildren(const Node& node) {
    std::vector<UiRect*> children;
    for (const Node* child : node.Children())
        if (auto* rect = child->Get<UiRect>(); rect && child->IsActive() && !WishOf(*child).ignored)
            children.push_back(rect);
    return children;
}

/// Along one axis: what the layout element says, and for the rest what the content or else the placement does.
template <class MeasureContent>
Extent Measure(const UiRect& rect, float Vector2::*axis, MeasureContent measureContent) {
    const SizeWish wish = WishOf(rect.node());
    const float min = wish.min.*axis, preferred = wish.preferred.*axis, flexible = wish.flexible.*axis;
    // With both lengths set, the content is not measured at all. A minimum of 80 lifts a preferred
    // 50 to 80.
    if (min >= 0 && preferred >= 0) return {min, std::max(min, preferred), flexible};

    const Placement& placement = rect.GetPlacement();
    // Between separate anchors the placement's size is only a difference from the parent's, so it
    // says nothing about a wished length and counts as 0.
    const bool stretched = placement.anchorMin.*axis != placement.anchorMax.*axis;
    const float placed = stretched ? 0 : std::max(placement.size.*axis, 0.0f);
    const Extent own = measureContent().value_or(Extent{flexible > 0 ? 0 : placed, placed});
    // Only an unset minimum gets here, so the content's is used, but never above the preferred
    // length: content that needs 120 under a preferred 80 gives 80 for both.
    if (preferred >= 0) return {std::min(own.min, preferred), preferred, flexible};
    return {min >= 0 ? min : own.min, std::max(min, own.preferred), flexible};
}

int Depth(const Node& node) {
    return node.Parent() ? Depth(*node.Parent()) + 1 : 0;
}

} // namespace

Extent UiRect::WishedWidth() {
    if (layout.width) return *layout.width;
    return layout.width.emplace(Measure(*this, &Vector2::x, [this]() -> std::optional<Extent> {
        if (const auto* arranger = Enabled<Arranger>(node())) return arranger->WishedWidth(ArrangedChildren(node()));
        if (auto* label = node().Get<Label>()) return label->WishedWidth();
        return std::nullopt;
    }));
}

Extent UiRect::WishedHeight(float width) {
    // One height is remembered, for one width. Another width measures again and replaces it.
    if (layout.height && std::abs(layout.measuredAt - width) < 0.001f) return *layout.height;
    layout.measuredAt = width;
    return layout.height.emplace(Measure(*this, &Vector2::y, [this, width]() -> std::optional<Extent> {
        if (const auto* arranger = Enabled<Arranger>(node()))
            return arranger->WishedHeight(ArrangedChildren(node()), width);
        if (auto* label = node().Get<Label>()) return label->WishedHeight(width);
        return std::nullopt;
    }));
}

void UiRect::SetSlot(std::optional<Rect> box) {
    // The exchange stores the new box and compares the old one, so an unchanged slot costs no
    // Apply.
    if (std::exchange(layout.slot, box) != box) Apply();
}

void UiRect::InvalidateLayout() {
    layout.width.reset();
    layout.height.reset();
    QueueLayout();
    // An inactive node is left out of its parent's arrangement, so its changes stop here. The
    // climb also ends at the first parent without an enabled arranger.
    UiRect* parent = node().IsActive() ? ParentRect() : nullptr;
    if (parent && Enabled<Arranger>(parent->node())) parent->InvalidateLayout();
}

void UiRect::OnChildrenChanged() {
    if (Enabled<Arranger>(node())) InvalidateLayout();
}

void UiRect::QueueLayout() {
    // Asks for the components even if disabled: a layout that was switched off must still run once
    // to release its children's slots or its own fitted size.
    if (layout.queued || !(node().Get<Arranger>() || node().Get<ContentFitter>())) return;
    layout.queued = true;
    pending.emplace_back(this);
}

void UiRect::RunPendingLayouts() {
    while (!pending.empty()) {
        std::vector<std::pair<int, UiRect*>> round;
        // The list is emptied before the round starts, so layouts queued by this round wait for
        // the next one.
        for (UiRect* rect : std::exchange(pending, {}))
            if (rect) round.emplace_back(Depth(rect->node()), rect);
        // Parents go first, so that a child is laid out in the size its parent has just given it.
        std::ranges::stable_sort(round, {}, &std::pair<int, UiRect*>::first);
        for (const auto& [depth, rect] : round) rect->RunLayout();
    }
}

void UiRect::RunLayout() {
    const auto* fitter = Enabled<ContentFitter>(node());
    const FitSettings fit = fitter ? fitter->Get() : FitSettings{false, false};
    layout.fittedWidth = fit.width ? std::optional(WishedWidth().preferred) : std::nullopt;
    // The width must be in force before the height is asked for, since the height depends on
    // Size().x.
    Apply();
    layout.fittedHeight = fit.height ? std::optional(WishedHeight(Size().x).preferred) : std::nullopt;
    Apply();
    // Cleared only after both calls of Apply, whose change of size would otherwise queue this same
    // layout again.
    layout.queued = false;

    const auto* arranger = Enabled<Arranger>(node());
    const std::vector<UiRect*> arranged = arranger ? ArrangedChildren(node()) : std::vector<UiRect*>{};
    const std::vector<Rect> boxes = arranger ? arranger->Arrange(arranged, Size()) : std::vector<Rect>{};
    std::size_t next = 0;
    for (const Node* child : node().Children()) {
        auto* rect = child->Get<UiRect>();
        // Both lists follow the children's order, so one index is enough. Arrange has to return
        // one box for each child it was given.
        if (next < arranged.size() && rect == arranged[next])
            rect->SetSlot(boxes[next++]);
        else if (rect && (child->IsActive() || !arranger)) // A hidden one keeps its box, ready to be shown again.
            rect->SetSlot(std::nullopt);
    }
}

} // namespace pelmora
