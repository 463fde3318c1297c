#pragma once
// A chip count as the store's pop-ups show it: thousands separated, no decimals; the text as sent when it is no
// number.
#include "app/core/GorvikUtils.h"
#include "base/Decimal.h"
#include <string>
#include <string_view>

namespace hv {

inline std::string ChipText(std::string_view value) {
    auto amount = Decimal::Parse(value);
    return amount ? GorvikUtils::ConvertWesternFormat(*amount) : std::string(value);
}

} // namespace hv
