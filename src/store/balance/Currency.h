#pragma once
// A currency as purchase answers, transactions and offers carry it: {"code", "symbol"}.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

struct Currency : Record {
    std::optional<std::string> CurrencyCode;   // "code"
    std::optional<std::string> CurrencySymbol; // "symbol"

    /// Nothing for a node that is not an object with members; an empty code or symbol stays nothing.
    static std::shared_ptr<Currency> Parse(const Json& node);
    /// Nothing for empty text.
    static std::shared_ptr<Currency> Parse(std::string_view text);
    /// A new object with the members that are set.
    Json ToJson() const;
};

} // namespace hv
