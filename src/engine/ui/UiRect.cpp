/*
 * Turns a placement, given relative to the parent, into a rectangle round the pivot and a local
 * position for the node. The setters build a new placement and hand it to Place, which stores it
 * and calls Apply. Apply reads the parent's finished rectangle, so a change runs from parent to
 * child and stops at a child whose own rectangle stays the same. A slot set by the parent's layout
 * goes before the placement.
 */
#include "engine/ui/UiRect.h"

namespace pelmora {
namespace {

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

Rect BoxRound(Rect rect, const Matrix4& transform) {
    const auto corner = [&transform](float x, float y) {
        const Vector2 point = Flat(transform.MultiplyPoint({x, y, 0}));
        return Rect{point, point};
    };
    const auto [min, max] = rect;
    return corner(min.x, min.y).Union(corner(max.x, min.y)).Union(corner(min.x, max.y)).Union(corner(max.x, max.y));
}

} // namespace

void UiRect::Place(const Placement& value) {
    if (placement == value) return;
    // Compared before the old placement is overwritten. A new position or pivot alone does not
    // alter the wished sizes, so it leaves the layouts be.
    const bool resized = placement.size != value.size || placement.anchorMin != value.anchorMin ||
                         placement.anchorMax != value.anchorMax;
    placement = value;
    Apply();
    if (resized) InvalidateLayout();
}

void UiRect::SetPosition(Vector2 value) {
    Placement moved = placement;
    moved.position = value;
    Place(moved);
}

void UiRect::SetSize(Vector2 value) {
    Placement resized = placement;
    // The placement stores only what is added to the anchors' box: a width of 300 over a box of
    // 400 becomes -100.
    resized.size = value - AnchorBox().Size();
    Place(resized);
}

Vector2 UiRect::OffsetMin() const {
    return placement.position - placement.size * placement.pivot;
}

Vector2 UiRect::OffsetMax() const {
    return OffsetMin() + placement.size;
}

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
    // Inverse of OffsetMin and OffsetMax: offsets of 10 and 110 with a pivot of 0.5 give position
    // 60 and size 100.
    Place({placement.anchorMin, placement.anchorMax, placement.pivot, min + (max - min) * placement.pivot, max - min});
}

Rect UiRect::ScreenRect() const {
    return BoxRound(localRect, node().LocalToWorld());
}

Rect UiRect::RectIn(const Node& space) const {
    return BoxRound(localRect, space.WorldToLocal() * node().LocalToWorld());
}

bool UiRect::ContainsScreenPoint(Vector2 point) const {
    // The first test is the cheap one, and also turns away a rectangle that is scaled to nothing.
    return ScreenRect().Contains(point) && localRect.Contains(ScreenToLocal(point));
}

Vector2 UiRect::ScreenToLocal(Vector2 point) const {
    return Flat(node().PointToLocal({point.x, point.y, 0}));
}

void UiRect::MoveToScreenPoint(Vector2 point) {
    const Node* parent = node().Parent();
    const Vector2 goal = parent ? Flat(parent->PointToLocal({point.x, point.y, 0})) : point;
    // Local position and placement position differ by a fixed offset, so the same step moves both.
    SetPosition(placement.position + goal - Flat(node().LocalPosition()));
}

void UiRect::OnAttached() {
    Apply();
    InvalidateLayout();
}

void UiRect::OnParentChanged() {
    // The slot was measured from the old parent's corner, so it must go before Apply reads it.
    layout.slot.reset();
    Apply();
}

UiRect* UiRect::ParentRect() const {
    return node().Parent() ? node().Parent()->Get<UiRect>() : nullptr;
}

Rect UiRect::AnchorBox() const {
    const UiRect* parent = ParentRect();
    if (!parent) return {};
    const Vector2 corner = parent->localRect.min, size = parent->Size();
    return {corner + size * placement.anchorMin, corner + size * placement.anchorMax};
}

/// Works out the rectangle and the node's position, and passes a change on to the children.
void UiRect::Apply() {
    const Vector2 pivot = placement.pivot;
    Vector2 size, origin;
    if (const UiRect* parent = layout.slot ? ParentRect() : nullptr) {
        const Vector2 topLeft{parent->localRect.min.x, parent->localRect.max.y};
        size = layout.slot->Size();
        // Slots count y downwards, hence the minus. In a 200 by 100 parent with a centred pivot, a
        // slot from (10, 20) to (60, 50) has its bottom left at (-90, 0), and a centred pivot
        // lands on (-65, 15).
        origin = topLeft + Vector2{layout.slot->min.x, -layout.slot->max.y} + size * pivot;
    } else {
        const Rect anchors = AnchorBox();
        const Vector2 placed = anchors.Size() + placement.size;
        size = {layout.fittedWidth.value_or(placed.x), layout.fittedHeight.value_or(placed.y)};
        origin = anchors.min + anchors.Size() * pivot + placement.position;
    }
    if (Flat(node().LocalPosition()) != origin) node().SetLocalPosition({origin.x, origin.y, 0});

    const Rect rect{-size * pivot, size - size * pivot};
    // A row that only moves comes out a rounding error higher or lower, which must not lay it out again.
    if (Distance(rect.min, localRect.min) + Distance(rect.max, localRect.max) < 0.002f) return;
    // Stored before the loop, because each child reads it through its parent. The remembered
    // wishes stay valid here; only the arrangement has to run again.
    localRect = rect;
    QueueLayout();
    for (int i = 0; i < node().ChildCount(); ++i)
        if (auto* child = node().Child(i).Get<UiRect>()) child->Apply();
}

UiRect& RectOf(Node& node) {
    return node.GetOrAdd<UiRect>();
}

Node& AddRect(Node& parent, std::string name, const Placement& placement) {
    Node& child = parent.CreateChild(std::move(name));
    RectOf(child).Place(placement);
    return child;
}

} // namespace pelmora
