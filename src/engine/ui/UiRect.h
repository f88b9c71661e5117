#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Uncopied.h"

namespace pelmora {

/// Where a rectangle lies in its parent's, in canvas units with y up.
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f}; ///< Fractions of the parent.
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f}; ///< A fraction of itself; the node's origin.
    Vector2 position; ///< Of the pivot, from the same fraction of the anchors' box.
    Vector2 size{100, 100}; ///< Added to the size of the anchors' box.

    /// Of a fixed size, with its own `anchor` point at `position` from the parent's.
    static Placement At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    /// Over the whole parent, less a margin on each side.
    static Placement Fill(float left = 0, float top = 0, float right = 0, float bottom = 0) {
        return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
    }
    bool operator==(const Placement&) const = default;
};

/// The lengths that a node could take along one axis of a layout.
struct Extent {
    float min = 0;
    float preferred = 0;
    float flexible = -1; ///< Its share of spare room; negative leaves that to the layout.
};

/// The rectangle of a node of the interface. It sets the node's local position; rotation and scale are the node's own.
/// Under a canvas, world space is screen pixels.
class UiRect : public Cloneable<UiRect> {
public:
    const Placement& GetPlacement() const { return placement; }
    void Place(const Placement& value);
    Vector2 Position() const { return placement.position; }
    void SetPosition(Vector2 value);
    /// The real size, whatever the anchors.
    Vector2 Size() const { return LocalRect().Size(); }
    void SetSize(Vector2 value);
    /// The bottom-left corner from the lower anchor, and the top-right one from the upper.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the node's own space, round the pivot.
    Rect LocalRect() const { return localRect; }
    /// The box round its corners on the screen, and in another node's space.
    Rect ScreenRect() const;
    Rect RectIn(const Node& space) const;
    bool ContainsScreenPoint(Vector2 point) const;
    Vector2 ScreenToLocal(Vector2 point) const;
    /// Moves it so that its pivot lies there.
    void MoveToScreenPoint(Vector2 point);

    // The layouts' side.
    /// Marks it, and the layouts that depend on it, for the next `Canvas::UpdateLayout`.
    void InvalidateLayout();
    Extent WishedWidth();
    Extent WishedHeight(float width);
    /// Overrides the placement with a box measured right and down from the parent's top left; nothing frees it.
    void SetSlot(std::optional<Rect> box);
    static void RunPendingLayouts();

private:
    /// What the layout has worked out. A clone starts without it.
    struct LayoutState {
        std::optional<Rect> slot;
        std::optional<float> fittedWidth, fittedHeight;
        std::optional<Extent> width, height;
        float measuredAt = 0; ///< The width that `height` holds for.
        bool queued = false;
    };

    void OnAttached() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    UiRect* ParentRect() const;
    Rect AnchorBox() const;
    void Apply();
    void QueueLayout();
    void RunLayout();

    Placement placement;
    Rect localRect;
    Uncopied<LayoutState> layout;
};

/// The node's rectangle, which it gets now if it has none.
UiRect& RectOf(Node& node);
/// A new child with a rectangle.
Node& AddRect(Node& parent, std::string name, const Placement& placement = Placement::Fill());

} // namespace pelmora
