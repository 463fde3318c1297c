#pragma once
/// Puts the object's active children in cells of `cellSize`, `spacing` apart inside `padding`, filling rows from
/// `startCorner` (columns first, or rows first with `vertical`). `columns` > 0 fixes the number of columns (or rows
/// when vertical); otherwise as many fit as the width allows. The block is aligned by `childAlignment`.
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/WidgetFields.h"

namespace hv {

class GridLayout final : public LayoutElement {
public:
    static void Describe(Class<GridLayout>& c);

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Insets padding;
    Alignment startCorner = Alignment::TopLeft;
    Alignment childAlignment = Alignment::TopLeft;
    bool vertical = false;
    int columns = 0;

    bool Apply() override;
    std::optional<Vec2> Preferred() const override;
    /// Cells along a line and the number of lines for `count` children in a box of `width` (or height).
    Vec2i Shape(size_t count) const;

private:
    std::vector<Ref<Object>> Placed() const;
};

} // namespace hv
