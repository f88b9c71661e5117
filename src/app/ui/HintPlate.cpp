/*
 * Keeps a hint's text clear of listed panels and of bodies seen through the camera, and fits a
 * backing plate to it. Each LateUpdate starts again from the hint's remembered home, gathers the
 * obstacles as boxes in the parent's space, and turns them into free horizontal stretches from
 * which a place is chosen. The plate is laid last, since it is measured from the labels where they
 * then stand.
 */
#include "app/ui/HintPlate.h"

#include "app/ui/Theme.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace pelmora {
namespace {

constexpr Vector2 padding{theme::inset, 4};

// A horizontal span in the parent's local space.
struct Stretch {
    float left = 0, right = 0;

    float Width() const { return right - left; }
};

/// The stretches of [left, right] that the boxes leave free, each kept `gap` from them.
std::vector<Stretch> FreeStretches(std::vector<Rect> boxes, float left, float right, float gap) {
    std::ranges::sort(boxes, {}, [](const Rect& box) { return box.min.x; });
    std::vector<Stretch> free;
    // The boxes come sorted by left edge, and left only ever moves right, so overlapping or nested
    // boxes merge. With 0 to 100 free, a gap of 5 and boxes 20..40 and 30..60, the result is 0..15
    // and 65..100.
    for (const Rect& box : boxes) {
        if (box.min.x - gap > left) free.push_back({left, std::min(box.min.x - gap, right)});
        left = std::max(left, box.max.x + gap);
    }
    if (right > left) free.push_back({left, right});
    return free;
}

/// Whether the box stands in the band of the hint's row, within the room.
bool Beside(const Rect& box, const Rect& band, const Node& parent) {
    const Rect room = parent.Get<UiRect>()->LocalRect();
    // The comparisons are strict, so a box that merely touches the band or the room's side does
    // not count.
    return band.min.y < box.max.y && box.min.y < band.max.y && box.min.x < room.max.x && box.max.x > room.min.x;
}

} // namespace

// The plate is a node of its own, and LateUpdate no longer fits it while this component is
// disabled, so it is switched on and off here.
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
    // The first run stores the placement and later ones return to it, so shifts never add up from
    // frame to frame. A placement set from elsewhere after that is overwritten.
    if (!home) home = rect.GetPlacement();
    rect.Place(*home);
    const Rect own = rect.RectIn(parent);
    const Rect room = parent.Get<UiRect>()->LocalRect();
    // The width that the widest non-empty line wants. With no text it stays 0, and any stretch
    // will do.
    float needed = 0;
    for (Label* line : node().GetAllInChildren<Label>())
        if (!line->Text().empty()) needed = std::max(needed, line->WishedWidth().preferred);

    // The plate reaches beyond the lines by its padding, and stops a margin short of what it keeps clear of.
    constexpr float gap = theme::margin + padding.x;
    // Gives the width and centre the hint would have in a stretch, moved as little as possible. A
    // hint 300 wide centred on 0 gets centre 200 in the stretch 50..450; in 50..250 it narrows to
    // 200 and gets centre 150. The inner max keeps the upper bound from rounding below the lower
    // one, which std::clamp does not allow.
    const auto placeIn = [&](const Stretch& stretch) {
        const float width = std::min(own.Width(), std::max(stretch.Width(), 0.0f));
        const float centre = std::clamp(own.Center().x, stretch.left + width / 2,
                                        std::max(stretch.right - width / 2, stretch.left + width / 2));
        return std::pair{width, centre};
    };
    const auto stretches = [&](const Rect& band, bool withBodies) {
        std::vector<Rect> boxes = Panels(parent, band);
        if (withBodies) std::ranges::copy(Bodies(parent, band), std::back_inserter(boxes));
        return FreeStretches(std::move(boxes), room.min.x + gap, room.max.x - gap, gap);
    };
    // The stretch that holds the lines whole nearest the hint's own place, if there is one.
    const auto nearest = [&](const Rect& band, bool withBodies) {
        std::optional<Stretch> chosen;
        for (const Stretch& stretch : stretches(band, withBodies)) {
            const float shift = std::abs(placeIn(stretch).second - own.Center().x);
            // A tie keeps the earlier stretch, which is the one further left.
            if (stretch.Width() >= needed && (!chosen || shift < std::abs(placeIn(*chosen).second - own.Center().x)))
                chosen = stretch;
        }
        return chosen;
    };

    // In its own row; else just below the Moon where it stands in the way; else over it, on the plate; and where the
    // panels leave no room for the lines whole, they narrow in the widest stretch.
    float drop = 0;
    std::optional<Stretch> chosen = nearest(own, true);
    if (!chosen) {
        float bottom = own.max.y;
        for (const Rect& body : Bodies(parent, own)) bottom = std::min(bottom, body.min.y);
        // Brings the hint's top to a padding and a margin below the lowest body. With the hint at
        // 100..140, a body's lower edge at 120 and a margin of 10, the top goes to 106, so drop is
        // 34 and the row becomes 66..106.
        drop = own.max.y - (bottom - padding.y - theme::margin);
        const Rect lower{own.min - Vector2{0, drop}, own.max - Vector2{0, drop}};
        // The lower row must lie inside the room and is checked against the panels and bodies in
        // it afresh.
        if (drop > 0 && lower.min.y > room.min.y) chosen = nearest(lower, true);
        // The later choices are made for the hint's own row, so a failed drop must not move them.
        if (!chosen) drop = 0;
    }
    if (!chosen) chosen = nearest(own, false);
    if (!chosen)
        for (const Stretch& stretch : stretches(own, false))
            if (!chosen || stretch.Width() > chosen->Width()) chosen = stretch;

    // If the panels leave no stretch at all, an empty one at the hint's own centre brings its
    // width to 0.
    const auto [width, centre] = placeIn(chosen.value_or(Stretch{own.Center().x, own.Center().x}));
    Placement placed = *home;
    placed.position += Vector2{centre - own.Center().x, -drop};
    placed.size.x = width;
    rect.Place(placed);
}

std::vector<Rect> HintPlate::Panels(const Node& parent, const Rect& band) const {
    std::vector<Rect> boxes;
    const Canvas* canvas = node().GetInParents<Canvas>();
    // Paths are looked up on each call, so a panel that is absent or inactive is passed over until
    // it appears.
    for (const std::string& path : keepClearOf) {
        const Node* other = canvas ? canvas->node().Find(path) : nullptr;
        const UiRect* panel = other && other->IsActiveInHierarchy() ? other->Get<UiRect>() : nullptr;
        if (panel && Beside(panel->RectIn(parent), band, parent)) boxes.push_back(panel->RectIn(parent));
    }
    return boxes;
}

std::vector<Rect> HintPlate::Bodies(const Node& parent, const Rect& band) {
    std::vector<Rect> boxes;
    const std::optional<Disc> front = OnScreen(occluder);
    for (Body& body : keepClearOfBodies) {
        const std::optional<Disc> disc = OnScreen(body);
        if (!disc) continue;
        // A body counts as hidden only when it is farther than the occluder and its whole disc
        // lies within the occluder's. With an occluder of radius 100, a disc of radius 20 is
        // hidden at distance 70 but not at 90, where it still keeps its full box.
        const bool hidden = front && disc->depth > front->depth &&
                            Distance(disc->centre, front->centre) + disc->radius <= front->radius;
        if (hidden) continue;
        const UiRect& space = *parent.Get<UiRect>();
        const Vector2 a = space.ScreenToLocal(disc->centre - Vector2{1, 1} * disc->radius);
        const Vector2 b = space.ScreenToLocal(disc->centre + Vector2{1, 1} * disc->radius);
        // Sorting the converted corners gives a valid box whichever way the screen's axes run
        // against the local ones.
        const Rect box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        if (Beside(box, band, parent)) boxes.push_back(box);
    }
    return boxes;
}

std::optional<HintPlate::Disc> HintPlate::OnScreen(Body& body) {
    // The node is remembered once found; until then each call searches again. Inactive nodes are
    // found too, and the check below leaves them out while they stay inactive.
    if (!body.found && !body.name.empty()) body.found = World::FindNode(body.name, Inactive::Include);
    const Camera* camera = Camera::Main();
    if (!body.found || !body.found->IsActiveInHierarchy() || !camera) return std::nullopt;
    const Vector3 centre = camera->WorldToScreen(body.found->Position());
    // A body at or behind the camera's plane has no usable place on the screen.
    if (centre.z <= 0) return std::nullopt;
    // Projecting a point one radius to the camera's right gives the disc's radius in screen units
    // at that depth.
    const Vector3 rim = camera->WorldToScreen(body.found->Position() + camera->node().Right() * body.radius);
    const Vector2 middle{centre.x, centre.y};
    return Disc{middle, Distance(Vector2{rim.x, rim.y}, middle), centre.z};
}

void HintPlate::LayPlate(const Node& parent) {
    if (!plate) return;
    std::optional<Rect> covered;
    float alpha = 0;
    for (Label* line : node().GetAllInChildren<Label>()) {
        if (line->Text().empty()) continue;
        const Rect box = line->node().Get<UiRect>()->RectIn(parent);
        // The plate follows the text and not the label's box: a line that wants 200 in a box of
        // 300 gets a half-width of 100 plus padding. Measuring from the box's centre suits centred
        // text.
        const float half = std::min(line->WishedWidth().preferred, box.Width()) / 2 + padding.x;
        const Rect text{{box.Center().x - half, box.min.y - padding.y}, {box.Center().x + half, box.max.y + padding.y}};
        covered = covered ? covered->Union(text) : text;
        // The plate takes the alpha of the most opaque line, so it fades along with the text.
        alpha = std::max(alpha, line->color.a);
    }
    plate->color = color.WithAlpha(color.a * alpha);
    UiRect& box = *plate->node().Get<UiRect>();
    // With no text the plate shrinks to nothing, and its alpha is already 0.
    if (!covered) return box.SetSize({});
    const Rect room = parent.Get<UiRect>()->LocalRect();
    // The placement is an offset from the parent's centre, while covered is in the parent's local
    // space, so the room's centre is subtracted. This lines up when the plate shares the hint's
    // parent.
    box.Place(Placement::At(anchor::center, covered->Center() - room.Center(), covered->Size()));
}

} // namespace pelmora
