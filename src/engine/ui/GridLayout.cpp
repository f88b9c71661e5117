/*
 * Sizes and places children in equal cells, with one column count shared by the wishes and the
 * arrangement, so that the height asked for matches the rows later filled.
 */
#include "engine/ui/GridLayout.h"

namespace pelmora {
namespace {

// At least one, because it is used as a divisor.
std::size_t Columns(const GridSettings& grid) {
    return static_cast<std::size_t>(std::max(grid.columns, 1));
}

Extent Cells(std::size_t count, const GridSettings& grid, float Vector2::*axis) {
    const float pitch = grid.cellSize.*axis + grid.spacing.*axis;
    // There is one spacing fewer than cells: 3 cells of 100 with a spacing of 10 give 3 * 110 - 10
    // = 320 before padding. The maximum keeps zero cells from coming out as minus one spacing.
    const float length =
        std::max(static_cast<float>(count) * pitch - grid.spacing.*axis, 0.0f) + grid.padding.Size().*axis;
    return {length, length};
}

} // namespace

Extent GridLayout::WishedWidth(Children) const {
    return Cells(Columns(Get()), Get(), &Vector2::x);
}

Extent GridLayout::WishedHeight(Children children, float) const {
    // Rounds up to whole rows: 7 children in 3 columns give (7 + 2) / 3 = 3.
    return Cells((children.size() + Columns(Get()) - 1) / Columns(Get()), Get(), &Vector2::y);
}

std::vector<Rect> GridLayout::Arrange(Children children, Vector2) const {
    const GridSettings& grid = Get();
    std::vector<Rect> boxes;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t column = i % Columns(grid), row = i / Columns(grid);
        const Vector2 cell{static_cast<float>(column), static_cast<float>(row)};
        const Vector2 corner = Vector2{grid.padding.left, grid.padding.top} + cell * (grid.cellSize + grid.spacing);
        boxes.push_back({corner, corner + grid.cellSize});
    }
    return boxes;
}

} // namespace pelmora
