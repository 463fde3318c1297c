#pragma once
// The chip store's display texts of one purchase session ("displayInfoMap"): the sale multiplier ("2X", "1.5X"),
// the sale banner's second text and its description.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

struct DisplayInfoMap : Record {
    std::optional<std::string> Arg0, Arg1, Arg2;
    static std::shared_ptr<DisplayInfoMap> Parse(const Json& node);
    static std::shared_ptr<DisplayInfoMap> Parse(std::string_view text);
};

} // namespace hv
