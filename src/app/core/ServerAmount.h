#pragma once
// Chip and coin amounts as answers and pushes carry them. Every listener that takes a balance reads it here, so
// that one rule holds for all of them: an amount is a plain number (an optional sign, digits with optional ","
// between groups, optional places; coins may carry an exponent) whose whole part fits in 64 signed bits, the most
// any ledger of ours holds. Anything else ("9223372036854775808", "1e999", "inf") is refused and logged once per
// refusal with the listener's name, and the listener keeps the last good value it had. Blank text is refused without a
// log line: it is the usual "nothing to say".
#include "base/Decimal.h"

#include <optional>
#include <string_view>

namespace hv {

class ServerAmount {
public:
    /// A chip amount in text. No exponent: no answer writes one, and none of the screens' own readers took one.
    static std::optional<Decimal> Chips(std::string_view text, std::string_view listener);
    /// A chip amount that an answer carried as a JSON number.
    static std::optional<Decimal> Chips(double value, std::string_view listener);
    /// A loyalty-coin amount (kept as a double): in text, which may carry an exponent, or as a number.
    static std::optional<double> Coins(std::string_view text, std::string_view listener);
    static std::optional<double> Coins(double value, std::string_view listener);
};

} // namespace hv
