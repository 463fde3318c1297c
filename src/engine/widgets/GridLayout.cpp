/*
 * Lays the active children out as one block of equal cells. Shape works out how many cells go
 * along a line and how many lines there are; Preferred turns that into a size, and Apply aligns
 * the block inside the padding and places each child. Both swap the two counts when vertical, so
 * columns and rows keep their meaning on screen.
 */
#include "engine/widgets/GridLayout.h"
#include <algorithm>
#include <cmath>

namespace hv {

void GridLayout::Describe(Class<GridLayout>& c) {
    c.Field("cellSize", &GridLayout::cellSize);
    c.Field("spacing", &GridLayout::spacing);
    c.Field("padding", &GridLayout::padding);
    c.Field("startCorner", &GridLayout::startCorner);
    c.Field("childAlignment", &GridLayout::childAlignment);
    c.Field("vertical", &GridLayout::vertical);
    c.Field("columns", &GridLayout::columns);
}

std::vector<Ref<Object>> GridLayout::Placed() const {
    std::vector<Ref<Object>> out;
    for (auto& ch : Obj().Children())
        if (ch->ActiveSelf() && !ch->IsDestroying()) out.push_back(ch);
    return out;
}

Vec2i GridLayout::Shape(size_t count) const {
    const Rect& own = Obj().LocalRect();
    int perLine = columns;
    if (perLine <= 0) {
        float room = vertical ? own.h - padding.Vertical() : own.w - padding.Horizontal();
        float step = vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x;
        float cell = vertical ? cellSize.y : cellSize.x;
        // The first cell needs no gap, so it is taken off before dividing: room 430 with cells of
        // 100 and gaps of 10 gives floor(330 / 110) + 1 = 4. The limits keep the step from being
        // zero or negative and leave at least one cell in a box too small for it.
        perLine = std::max(1, static_cast<int>(std::floor((room - cell) / std::max(step, 1.f))) + 1);
    }
    int n = static_cast<int>(count);
    int lines = n == 0 ? 0 : (n + perLine - 1) / perLine;
    // Cells in use, not the capacity, so a short single line is aligned by its real length. The
    // first number is at least 1, which Apply relies on when dividing by it.
    return {std::min(perLine, std::max(n, 1)), lines};
}

std::optional<Vec2> GridLayout::Preferred() const {
    Vec2i shape = Shape(Placed().size());
    auto extent = [](int cells, float cell, float gap) { return cells <= 0 ? 0.f : cells * cell + (cells - 1) * gap; };
    int cols = vertical ? shape.y : shape.x, rows = vertical ? shape.x : shape.y;
    return Vec2{extent(cols, cellSize.x, spacing.x) + padding.Horizontal(),
                extent(rows, cellSize.y, spacing.y) + padding.Vertical()};
}

bool GridLayout::Apply() {
    auto kids = Placed();
    if (kids.empty()) return false;
    const Rect own = Obj().LocalRect();
    Vec2i shape = Shape(kids.size());
    int cols = vertical ? shape.y : shape.x, rows = vertical ? shape.x : shape.y;
    Vec2 block{cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    Vec2 inner{own.w - padding.Horizontal(), own.h - padding.Vertical()};
    Vec2 align = AlignmentFactor(childAlignment);
    float left = own.x + padding.left + (inner.x - block.x) * align.x;
    // The slack goes above the block according to the alignment: 100 spare units at factor 0.5
    // lower the top by 50. A block larger than the room has negative slack and overhangs by the
    // same rule.
    float top = own.y + own.h - padding.top - (inner.y - block.y) * (1 - align.y);
    Vec2 corner = AlignmentFactor(startCorner);
    bool fromRight = corner.x > 0.5f, fromBottom = corner.y < 0.5f;
    bool changed = false;
    for (size_t i = 0; i < kids.size(); ++i) {
        int along = static_cast<int>(i) % shape.x, line = static_cast<int>(i) / shape.x;
        int col = vertical ? line : along, row = vertical ? along : line;
        // Mirroring the cell number changes the corner filling starts from without moving the
        // block: of 3 columns, column 0 becomes 2.
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        float x = left + col * (cellSize.x + spacing.x);
        // `top` is an upper edge and y points up, so the cell's height comes off to reach its
        // lower edge.
        float y = top - row * (cellSize.y + spacing.y) - cellSize.y;
        changed |= Place(*kids[i], own, {x, y, cellSize.x, cellSize.y});
    }
    return changed;
}

HV_COMPONENT(GridLayout);

} // namespace hv
