#pragma once
// The number of gifts waiting ("count", as the server sends it), when given.
#include "base/Json.h"
#include "base/Value.h"

#include <optional>
#include <string>

namespace hv {

struct GiftCountData : Record {
    std::optional<std::string> giftCount; // "count"
    explicit GiftCountData(const Json& data);
};

} // namespace hv
