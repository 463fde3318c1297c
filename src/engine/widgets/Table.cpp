/*
 * Lays children out in rows and columns sized by their largest members. Measure derives the cell
 * sizes, which Preferred adds up into a wanted size and PlaceChildren walks to position each
 * child, so both agree on the grid.
 */
#include "engine/widgets/Table.h"
#include "engine/widgets/Geometry.h"
#include <numeric>

namespace hv {

void Table::Describe(Class<Table>& c) {
    c.Extends<ListLayout>();
    c.Field("columns", &Table::columns);
    c.Field("padding", &Table::padding);
    c.Field("direction", &Table::direction);
}

Table::Cells Table::Measure(const std::vector<Ref<Object>>& kids) const {
    Cells cells;
    // With no column count all children share one row; the minimum of 1 keeps the divisions below
    // valid for an empty table.
    size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(kids.size(), 1);
    cells.widths.assign(std::min(cols, kids.size()), 0);
    // Rounds up so that a part-filled row counts: 7 children in 3 columns make (7 + 2) / 3 = 3
    // rows. Child 5 then falls in column 2 of row 1.
    cells.heights.assign(kids.empty() ? 0 : (kids.size() + cols - 1) / cols, 0);
    for (size_t i = 0; i < kids.size(); ++i) {
        Rect r = geometry::RectInParent(*kids[i]);
        cells.widths[i % cols] = std::max(cells.widths[i % cols], r.w + 2 * padding.x);
        cells.heights[i / cols] = std::max(cells.heights[i / cols], r.h + 2 * padding.y);
    }
    return cells;
}

std::optional<Vec2> Table::Preferred() const {
    auto cells = Measure(Children());
    return Vec2{std::accumulate(cells.widths.begin(), cells.widths.end(), 0.f),
                std::accumulate(cells.heights.begin(), cells.heights.end(), 0.f)};
}

bool Table::PlaceChildren(const Rect& own, const std::vector<Ref<Object>>& kids) {
    auto cells = Measure(kids);
    size_t cols = std::max<size_t>(cells.widths.size(), 1);
    bool changed = false;
    // The edge where the next row starts: its top going Down, its bottom going Up. In a 300-high
    // object at y = 0, rows of 50 and 40 have their bottoms at 250 and 210 going Down, at 0 and 50
    // going Up.
    float rowEdge = direction == TableDirection::Down ? own.y + own.h : own.y;
    for (size_t row = 0, i = 0; row < cells.heights.size(); ++row) {
        float h = cells.heights[row];
        float bottom = direction == TableDirection::Down ? rowEdge - h : rowEdge;
        float x = own.x;
        for (size_t col = 0; col < cols && i < kids.size(); ++col, ++i) {
            Rect now = geometry::RectInParent(*kids[i], own);
            // Vertical padding is already part of `h`: a child of 40 with padding 5 gets a row of
            // 50 and sits 5 above its bottom.
            changed |= Place(*kids[i], own, {x + padding.x, bottom + (h - now.h) / 2, now.w, now.h});
            x += cells.widths[col];
        }
        rowEdge = direction == TableDirection::Down ? rowEdge - h : rowEdge + h;
    }
    return changed;
}

HV_COMPONENT(Table);

} // namespace hv
