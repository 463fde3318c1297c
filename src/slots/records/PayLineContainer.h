#pragma once
// One group of a game's payline table as the load answer sends it.
#include "base/Value.h"
#include "slots/records/PayLineInfo.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct PayLineContainer : Record {
    std::string plgrpid;
    std::string paystg;
    std::optional<std::vector<std::shared_ptr<PayLineInfo>>> payLineInfo;

    static std::shared_ptr<PayLineContainer> Parse(std::string_view text);
};

} // namespace hv
