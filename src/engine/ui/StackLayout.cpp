/*
 * Lays children out in a row or a column by treating each axis alone, with the same code for both.
 * Along the stack InTurn places them one after another; across it SideBySide offers each the whole
 * room. Widths are settled before heights, since a child's height may depend on its width, as with
 * wrapped text. WishedHeight shares out the width just as Arrange does, so that the height it asks
 * for suits the columns that are made later.
 */
#include "engine/ui/StackLayout.h"

#include "engine/text/TextBlock.h"

namespace pelmora {
namespace {

struct Span {
    float start = 0, length = 0;
};

/// The settings as they bear on one axis.
struct AxisRules {
    bool stacked; ///< The children follow each other along it.
    float before, after, spacing;
    Align align;
    bool expand;

    // Three children have two gaps. The test also keeps count - 1 from wrapping round at zero, as
    // the count is unsigned.
    float Gaps(std::size_t count) const { return stacked && count > 1 ? spacing * static_cast<float>(count - 1) : 0; }
};

AxisRules Across(const StackSettings& s) {
    return {s.axis == StackSettings::Axis::Horizontal,
            s.padding.left,
            s.padding.right,
            s.spacing,
            s.horizontal,
            s.expandWidth};
}

AxisRules Down(const StackSettings& s) {
    return {s.axis == StackSettings::Axis::Vertical,
            s.padding.top,
            s.padding.bottom,
            s.spacing,
            s.vertical,
            s.expandHeight};
}

Extent Total(const std::vector<Extent>& wishes, const AxisRules& rules) {
    // Along the stack the lengths add up; across it the longest decides.
    const auto join = [&rules](float a, float b) { return rules.stacked ? a + b : std::max(a, b); };
    Extent total;
    for (const Extent& wish : wishes) total = {join(total.min, wish.min), join(total.preferred, wish.preferred)};
    const float fixed = rules.before + rules.after + rules.Gaps(wishes.size());
    return {total.min + fixed, total.preferred + fixed};
}

std::vector<Span> SideBySide(const std::vector<Extent>& wishes, const AxisRules& rules, float length) {
    const float room = std::max(length - rules.before - rules.after, 0.0f);
    std::vector<Span> spans;
    for (const Extent& wish : wishes) {
        // A negative share leaves the choice to the expand setting, while an explicit 0 keeps the
        // child from filling even then.
        const bool fills = wish.flexible > 0 || (rules.expand && wish.flexible < 0);
        // In a room of 100, a wish of 40 to 60 gets 60, and one of 120 to 150 gets its minimum of
        // 120 and sticks out.
        const float size = fills ? room : Clamp(room, wish.min, wish.preferred);
        spans.push_back({rules.before + (room - size) * ShareBefore(rules.align), size});
    }
    return spans;
}

/// Short of room, all shrink alike towards their minimum; spare room goes to those that take a share of it.
std::vector<Span> InTurn(const std::vector<Extent>& wishes, const AxisRules& rules, float length) {
    // Expanding shares the room equally only if no child asks for a share. Once one does, the
    // children without a wish of their own get nothing extra.
    const bool allGrow = rules.expand && std::ranges::none_of(wishes, [](Extent wish) { return wish.flexible > 0; });
    const auto shareOf = [allGrow](Extent wish) { return wish.flexible >= 0 ? wish.flexible : allGrow ? 1.0f : 0; };
    float shares = 0;
    for (const Extent& wish : wishes) shares += shareOf(wish);
    const Extent total = Total(wishes, rules);
    const float spare = std::max(length - total.preferred, 0.0f);
    // The totals include padding and gaps, so they compare directly with the length. Minimums of
    // 100 and preferences of 200 in a length of 150 give 0.5, and each child lands midway between
    // its own two.
    const float ease = InverseLerp(total.min, total.preferred, length);

    std::vector<Span> spans;
    // Alignment has a say only if nobody grows, as otherwise the spare room is used up.
    float pen = rules.before + (shares > 0 ? 0 : spare * ShareBefore(rules.align));
    for (const Extent& wish : wishes) {
        // A spare of 60 with shares of 1 and 2 adds 20 and 40.
        const float size = Lerp(wish.min, wish.preferred, ease) + (shares > 0 ? spare * shareOf(wish) / shares : 0);
        spans.push_back({pen, size});
        pen += size + rules.spacing;
    }
    return spans;
}

std::vector<Span> Share(const std::vector<Extent>& wishes, const AxisRules& rules, float length) {
    return rules.stacked ? InTurn(wishes, rules, length) : SideBySide(wishes, rules, length);
}

std::vector<Extent> Widths(Arranger::Children children) {
    std::vector<Extent> wishes;
    for (UiRect* child : children) wishes.push_back(child->WishedWidth());
    return wishes;
}

std::vector<Extent> Heights(Arranger::Children children, const std::vector<Span>& columns) {
    std::vector<Extent> wishes;
    // Asks at the width that the child will get. The index pairs the two lists, so the columns
    // must come from the same children in the same order.
    for (std::size_t i = 0; i < children.size(); ++i) wishes.push_back(children[i]->WishedHeight(columns[i].length));
    return wishes;
}

} // namespace

Extent StackLayout::WishedWidth(Children children) const {
    return Total(Widths(children), Across(Get()));
}

Extent StackLayout::WishedHeight(Children children, float width) const {
    return Total(Heights(children, Share(Widths(children), Across(Get()), width)), Down(Get()));
}

std::vector<Rect> StackLayout::Arrange(Children children, Vector2 size) const {
    const std::vector<Span> columns = Share(Widths(children), Across(Get()), size.x);
    const std::vector<Span> rows = Share(Heights(children, columns), Down(Get()), size.y);
    std::vector<Rect> boxes;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Rows are measured from the top edge, because the padding before them is the top one.
        const Vector2 corner{columns[i].start, rows[i].start};
        boxes.push_back({corner, corner + Vector2{columns[i].length, rows[i].length}});
    }
    return boxes;
}

} // namespace pelmora
