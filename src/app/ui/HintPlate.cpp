#include "app/scene/celestial/HintPlate.h"

#include "app/ui/Theme.h"
#include "engine/ui/Label.h"

namespace pelmora {
namespace {

constexpr Vector2 padding{theme::inset, 4};

} // namespace

void HintPlate::OnEnable() {
    if (plate) plate->node().SetActive(true);
}

void HintPlate::OnDisable() {
    if (plate) plate->node().SetActive(false);
}

void HintPlate::LateUpdate() {
    auto* rect = node().Get<UiRect>();
    const Node* parent = node().Parent();
    if (!rect || !parent) return;
    KeepClear(*rect, *parent);
    LayPlate(*parent);
}

void HintPlate::KeepClear(UiRect& rect, const Node& parent) {
    if (!home) home = rect.GetPlacement();
    rect.Place(*home);
    const Rect own = rect.RectIn(parent);
    const Rect room = parent.Get<UiRect>()->LocalRect();
    // The plate reaches beyond the lines by its padding, and stops a margin short of what it keeps clear of.
    constexpr float gap = theme::margin + padding.x;
    float left = room.min.x + gap, right = room.max.x - gap;
    for (const std::string& path : keepClearOf) {
        const Node* other = parent.Find(path);
        const UiRect* panel = other && other->IsActiveInHierarchy() ? other->Get<UiRect>() : nullptr;
        if (!panel) continue;
        const Rect box = panel->RectIn(parent);
        const bool besideIt =
            own.min.y < box.max.y && box.min.y < own.max.y && box.min.x < room.max.x && box.max.x > room.min.x;
        if (!besideIt) continue;
        if (box.Center().x > own.Center().x)
            right = std::min(right, box.min.x - gap);
        else
            left = std::max(left, box.max.x + gap);
    }
    const float width = std::min(own.Width(), std::max(right - left, 0.0f));
    const float centre = std::clamp(own.Center().x, left + width / 2, std::max(right - width / 2, left + width / 2));
    Placement placed = *home;
    placed.position.x += centre - own.Center().x;
    placed.size.x = width;
    rect.Place(placed);
}

void HintPlate::LayPlate(const Node& parent) {
    if (!plate) return;
    std::optional<Rect> covered;
    float alpha = 0;
    for (Label* line : node().GetAllInChildren<Label>()) {
        if (line->Text().empty()) continue;
        const Rect box = line->node().Get<UiRect>()->RectIn(parent);
        const float half = std::min(line->WishedWidth().preferred, box.Width()) / 2 + padding.x;
        const Rect text{{box.Center().x - half, box.min.y - padding.y}, {box.Center().x + half, box.max.y + padding.y}};
        covered = covered ? covered->Union(text) : text;
        alpha = std::max(alpha, line->color.a);
    }
    plate->color = color.WithAlpha(color.a * alpha);
    UiRect& box = *plate->node().Get<UiRect>();
    if (!covered) return box.SetSize({});
    const Rect room = parent.Get<UiRect>()->LocalRect();
    box.Place(Placement::At(anchor::center, covered->Center() - room.Center(), covered->Size()));
}

} // namespace pelmora
