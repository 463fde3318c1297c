#pragma once
// A tournament won: the new balance, when given.
#include "base/Json.h"
#include "base/Value.h"

#include <optional>
#include <string>

namespace hv {

struct SlotTournamentEndData : Record {
    std::optional<std::string> balance; // "balance"
    explicit SlotTournamentEndData(const Json& data);
};

} // namespace hv
