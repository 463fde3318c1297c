#pragma once
// One payline as the server names it: in a spin answer, a winning line with its cells, amounts and the cells whose
// symbols are animated; in a game's payline table, just the cells.
#include "base/Value.h"
#include "slots/records/PayLine.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct PayLineInfo : Record {
    int plId = 0; // counted from 1
    /// Amounts travel as single-precision numbers: they are read as float, then widened.
    double betAmt = 0;
    double totAmt = 0;
    std::optional<std::vector<std::shared_ptr<PayLine>>> payLineList;
    /// One character a cell of payLineList; "1" marks a cell whose symbol is animated. Empty when not sent.
    std::string hl;

    static std::shared_ptr<PayLineInfo> Parse(std::string_view text);
    /// Whether cell k is marked; cells past the end of the highlight are not.
    bool IsHighlighted(size_t k) const { return k < hl.size() && hl[k] == '1'; }
};

} // namespace hv
