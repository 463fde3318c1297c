/*
 * Derives both the preferred size and the child positions from dividing a child's index by the
 * number per line, with the arrangement deciding which result is the column and which the row.
 */
#include "engine/widgets/Grid.h"
#include "engine/widgets/Geometry.h"

namespace hv {

void Grid::Describe(Class<Grid>& c) {
    c.Extends<ListLayout>();
    c.Field("arrangement", &Grid::arrangement);
    c.Field("cellWidth", &Grid::cellWidth);
    c.Field("cellHeight", &Grid::cellHeight);
    c.Field("maxPerLine", &Grid::maxPerLine);
}

std::optional<Vec2> Grid::Preferred() const {
    auto n = static_cast<int>(Children().size());
    int per = maxPerLine > 0 ? maxPerLine : std::max(n, 1);
    // The line count rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
    int along = std::min(per, n), lines = n == 0 ? 0 : (n + per - 1) / per;
    if (arrangement == Arrangement::Horizontal) return Vec2{along * cellWidth, lines * cellHeight};
    return Vec2{lines * cellWidth, along * cellHeight};
}

bool Grid::PlaceChildren(const Rect& own, const std::vector<Ref<Object>>& kids) {
    bool changed = false;
    int per = maxPerLine > 0 ? maxPerLine : 1 << 30;
    for (size_t i = 0; i < kids.size(); ++i) {
        int along = static_cast<int>(i) % per, line = static_cast<int>(i) / per;
        int col = arrangement == Arrangement::Horizontal ? along : line;
        int row = arrangement == Arrangement::Horizontal ? line : along;
        Rect now = geometry::RectInParent(*kids[i], own);
        float x = own.x + col * cellWidth + (cellWidth - now.w) / 2;
        // With y up, rows hang from the top edge: in a box 600 high at y 0, a child 100 high in a
        // 200 cell of row 0 gets y = 600 - 200 + 50 = 450.
        float y = own.y + own.h - (row + 1) * cellHeight + (cellHeight - now.h) / 2;
        changed |= Place(*kids[i], own, {x, y, now.w, now.h});
    }
    return changed;
}

HV_COMPONENT(Grid);

} // namespace hv
