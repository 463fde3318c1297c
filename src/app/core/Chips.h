#pragma once
// The {balance} block that many answers carry.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

struct Chips : Record {
    std::optional<std::string> balance;

    const std::optional<std::string>& Balance() const { return balance; }
    void Balance(std::string value) { balance = std::move(value); }

    /// Nothing for empty text, text that is not JSON, or a node without members.
    static std::shared_ptr<Chips> Parse(std::string_view jsonData);
    /// Nothing for an absent node or one without members; "balance" as text when the key is there.
    static std::shared_ptr<Chips> Parse(const Json& jsonData);
};

} // namespace hv
