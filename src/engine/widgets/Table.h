#pragma once
/// The older table layout: children in `columns` columns (0: one row), each column as wide as its widest child
/// and each row as tall as its tallest, plus `padding` on every side of a cell; rows run Down or Up from the
/// object's top (or bottom) left. Children keep their size, at the left of their cell, centred vertically.
/// Placing is deferred (see ListLayout).
#include "engine/widgets/ListLayout.h"

namespace hv {

enum class TableDirection : uint8_t { Down, Up };
HV_ENUM_NAMES(TableDirection, Down, Up)

class Table final : public ListLayout {
public:
    static void Describe(Class<Table>& c);

    int columns = 0;
    Vec2 padding;
    TableDirection direction = TableDirection::Down;

    std::optional<Vec2> Preferred() const override;

private:
    bool PlaceChildren(const Rect& own, const std::vector<Ref<Object>>& kids) override;
    struct Cells {
        std::vector<float> widths, heights;
    };
    Cells Measure(const std::vector<Ref<Object>>& kids) const;
};

} // namespace hv
