#pragma once
// One cell of a payline: its row and its reel (the wire's "col"), both counted from 1.
#include "base/Value.h"
#include <memory>
#include <string_view>

namespace hv {

struct PayLine : Record {
    int row = 0;
    int reel = 0;
    /// Nothing for blank text or an object without members.
    static std::shared_ptr<PayLine> Parse(std::string_view text);
};

} // namespace hv
