#pragma once
// Rows for the list and grid tests: labelled records, and the label a shown cell's handler holds.
#include "ui/lists/ListItemHandler.h"
#include "ui/lists/ListViewManager.h"
#include <memory>
#include <string>

namespace hv::test {

/// `count` rows labelled `prefix` and their number, numbered from `from`.
inline ListItemsPtr LabelledRows(int from, int count, const std::string& prefix) {
    auto rows = std::make_shared<ListItems>();
    for (int i = from; i < from + count; ++i) {
        auto row = std::make_shared<CaptionRow>();
        row->label = prefix + std::to_string(i);
        rows->push_back(row);
    }
    return rows;
}

/// The label of the row a cell shows, "?" when it shows none.
inline std::string ShownLabel(const ListViewInfo& cell) {
    auto h = cell.rectTx->Get<ListItemHandler>();
    return h && h->Row() ? h->Row()->label : "?";
}

} // namespace hv::test
