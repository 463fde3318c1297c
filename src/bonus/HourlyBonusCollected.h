#pragma once
// The bus message of a collected hourly bonus (BroadcastKeys::HourlyBonus): the chip balance after it, and the
// canvas point its chips fly from when the collector knows one.
#include "base/Value.h"
#include "engine/Math.h"
#include <optional>
#include <string>

namespace hv {

struct HourlyBonusCollected : Record {
    std::string balance;
    std::optional<Vec2> from;
};

} // namespace hv
