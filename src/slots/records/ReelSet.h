#pragma once
// The reel results of a spin, one a reel in reel order.
#include "base/Value.h"
#include "slots/records/ReelInfo.h"
#include <memory>
#include <optional>
#include <vector>

namespace hv {

struct ReelSet : Record {
    int id = 0; // never sent
    std::optional<std::vector<std::shared_ptr<ReelInfo>>> reelInfo;

    /// Always a record, even for text that is no object ("rlInfo" then stays absent).
    static std::shared_ptr<ReelSet> Parse(std::string_view text);
};

} // namespace hv
